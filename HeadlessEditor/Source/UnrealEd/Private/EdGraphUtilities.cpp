// Node text: copying graph nodes to text and pasting text into graphs, through the object text
// reader and writer that asset files use too.
#include "EdGraphUtilities.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"
#include "Engine/MemberReference.h"
#include "Headless/GraphText.h"
#include "Headless/NodeTextImportReport.h"
#include "Headless/ObjectText.h"
#include "UObject/CoreRedirects.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"
#include "UObject/UObjectHash.h"

DEFINE_LOG_CATEGORY_STATIC(LogEdGraphUtilities, Log, All);

using namespace UE::CoreUObject;

namespace
{
	/** Classes that moved to another module, as the engine's class redirects map them. */
	FString RedirectedClassPath(const FString& Path)
	{
		if (Path.IsEmpty() || Path[0] != TEXT('/'))
		{
			return Path;
		}
		return FCoreRedirects::GetRedirectedName(ECoreRedirectFlags::Type_Class, FCoreRedirectObjectName(Path)).ToString();
	}

	/** The class a Begin Object line names: a path, a short name, or a quoted or class-wrapped form. */
	UClass* ResolveNodeClass(const FString& ClassText)
	{
		const FString Path = RedirectedClassPath(UE::GraphText::ReferencePath(ClassText));
		if (Path.IsEmpty())
		{
			return nullptr;
		}
		if (Path[0] == TEXT('/'))
		{
			return FindObject<UClass>(nullptr, *Path);
		}
		return FindFirstObject<UClass>(*Path, EFindFirstObjectOptions::NativeFirst);
	}

	bool IsLegacyPinClass(const FString& ClassText)
	{
		const FString Path = UE::GraphText::ReferencePath(ClassText);
		const FString Name = UE::GraphText::ObjectNameOfPath(Path);
		return Name.Equals(TEXT("EdGraphPin"), ESearchCase::IgnoreCase) || Name.Equals(TEXT("EdGraphPin_Deprecated"), ESearchCase::IgnoreCase);
	}

	/** A top-level block that makes a node of this graph, or null. */
	UClass* PasteableNodeClass(const UEdGraph* Graph, const FObjectTextBlock& Block)
	{
		UClass* Class = ResolveNodeClass(Block.ClassPath);
		if (!Class || !Class->IsChildOf(UEdGraphNode::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			return nullptr;
		}
		const UEdGraphNode* Default = Cast<UEdGraphNode>(Class->GetDefaultObject());
		return (Default && Default->CanPasteHere(Graph)) ? Class : nullptr;
	}

	/** Whether text can be an object's name: not empty, none of the characters object paths and text forms use. */
	bool IsValidNodeObjectName(const FString& Name)
	{
		if (Name.IsEmpty())
		{
			return false;
		}
		static const FString Invalid = TEXT("\"' ,/.:|&!~\n\r\t@#(){}[]=;^%$`");
		for (const TCHAR Character : Name)
		{
			int32 Index;
			if (Invalid.FindChar(Character, Index) || Character < 0x20)
			{
				return false;
			}
		}
		return true;
	}

	/** False when the text ends inside a top-level Begin Object block (that block is cut off). */
	bool LastTopLevelBlockIsClosed(const FString& Text)
	{
		int32 Depth = 0;
		TArray<FString> Lines;
		Text.ParseIntoArrayLines(Lines, true);
		for (const FString& Line : Lines)
		{
			const FString Trimmed = Line.TrimStart();
			if (Trimmed.StartsWith(TEXT("Begin Object"), ESearchCase::IgnoreCase))
			{
				++Depth;
			}
			else if (Trimmed.StartsWith(TEXT("End Object"), ESearchCase::IgnoreCase) && Depth > 0)
			{
				--Depth;
			}
		}
		return Depth == 0;
	}

	/** The kind of object a reference text names, from its class part ("/Script/CoreUObject.Enum'...'" is an enum). */
	FString KindOfReference(const FString& Raw, const TCHAR* Fallback)
	{
		const FString Text = Raw.TrimStartAndEnd().TrimQuotes();
		int32 Quote = INDEX_NONE;
		if (!Text.FindChar(TEXT('\''), Quote) || Quote == 0)
		{
			return Fallback;
		}
		const FString ClassName = UE::GraphText::ObjectNameOfPath(Text.Left(Quote).TrimQuotes());
		if (ClassName.EndsWith(TEXT("Class")))
		{
			return TEXT("class");
		}
		if (ClassName.EndsWith(TEXT("Struct")))
		{
			return TEXT("struct");
		}
		if (ClassName.EndsWith(TEXT("Enum")))
		{
			return TEXT("enum");
		}
		if (ClassName == TEXT("Package"))
		{
			return TEXT("package");
		}
		if (ClassName.EndsWith(TEXT("Function")))
		{
			return TEXT("function");
		}
		return TEXT("object");
	}

	/** Records (and logs) the references of a pasted node that resolve to nothing this editor has. */
	class FUnresolvedReferenceScan
	{
	public:
		FUnresolvedReferenceScan(UE::EdGraph::FNodeTextImportReport& InReport, const UEdGraphNode* InNode) : Report(InReport), Node(InNode) {}

		void Scan()
		{
			for (TFieldIterator<FProperty> It(Node->GetClass()); It; ++It)
			{
				const FStructProperty* Struct = CastField<FStructProperty>(*It);
				if (Struct && Struct->Struct == FMemberReference::StaticStruct())
				{
					ScanMember(*Struct->ContainerPtrToValuePtr<FMemberReference>(Node), It->GetName());
				}
			}
			// Object references that did not read stay as the text of their property line.
			if (const UE::CoreUObject::FUnknownObjectText* Unknown = UE::CoreUObject::FindUnknownObjectText(Node))
			{
				for (const UE::CoreUObject::FObjectTextProperty& Line : Unknown->Properties)
				{
					const FObjectPropertyBase* Property = CastField<FObjectPropertyBase>(Node->GetClass()->FindPropertyByName(FName(*Line.Name)));
					if (Property && !UE::GraphText::IsNoneReference(Line.Value))
					{
						Add(KindOfReference(Line.Value, TEXT("object")), UE::GraphText::ReferencePath(Line.Value), Line.Name);
					}
				}
			}
			for (const UEdGraphPin* Pin : Node->Pins)
			{
				if (Pin)
				{
					ScanPin(*Pin);
				}
			}
		}

	private:
		void ScanPin(const UEdGraphPin& Pin)
		{
			const FString Where = TEXT("pin ") + Pin.PinName.ToString();
			const FEdGraphPinType& Type = Pin.PinType;
			if (!Type.UnresolvedSubCategoryObject.IsEmpty())
			{
				Add(KindOfReference(Type.UnresolvedSubCategoryObject, TEXT("object")), UE::GraphText::ReferencePath(Type.UnresolvedSubCategoryObject), Where);
			}
			if (!Type.PinValueType.UnresolvedTerminalSubCategoryObject.IsEmpty())
			{
				Add(KindOfReference(Type.PinValueType.UnresolvedTerminalSubCategoryObject, TEXT("object")), UE::GraphText::ReferencePath(Type.PinValueType.UnresolvedTerminalSubCategoryObject), Where);
			}
			const FSimpleMemberReference& Member = Type.PinSubCategoryMemberReference;
			if (!Member.UnresolvedMemberParent.IsEmpty())
			{
				Add(KindOfReference(Member.UnresolvedMemberParent, TEXT("object")), UE::GraphText::ReferencePath(Member.UnresolvedMemberParent), Where);
			}
			else
			{
				ScanMemberOf(Member.MemberParent, Member.MemberName, Where);
			}
			if (!Pin.GetUnresolvedDefaultObjectText().IsEmpty())
			{
				Add(TEXT("object"), UE::GraphText::ReferencePath(Pin.GetUnresolvedDefaultObjectText()), Where);
			}
		}

		void ScanMember(const FMemberReference& Member, const FString& Where)
		{
			if (!Member.UnresolvedMemberParent.IsEmpty())
			{
				Add(KindOfReference(Member.UnresolvedMemberParent, TEXT("class")), UE::GraphText::ReferencePath(Member.UnresolvedMemberParent), Where);
				return;
			}
			if (!Member.IsSelfContext())
			{
				ScanMemberOf(Member.MemberParent, Member.GetMemberName(), Where);
			}
		}

		/** A member of a package (a delegate signature) or of a native class must exist; Blueprints' members are not checked. */
		void ScanMemberOf(const UObject* Parent, FName Name, const FString& Where)
		{
			if (!Parent || Name.IsNone())
			{
				return;
			}
			if (const UPackage* Package = Cast<UPackage>(Parent))
			{
				if (!FindObject<UFunction>(const_cast<UPackage*>(Package), *Name.ToString()))
				{
					Add(TEXT("function"), Package->GetName() + TEXT(".") + Name.ToString(), Where);
				}
				return;
			}
			const UClass* Class = Cast<UClass>(Parent);
			if (Class && Class->HasAnyClassFlags(CLASS_Native) && !Class->FindFunctionByName(Name) && !Class->FindPropertyByName(Name))
			{
				Add(TEXT("function"), Class->GetPathName() + TEXT(":") + Name.ToString(), Where);
			}
		}

		void Add(const FString& Kind, const FString& Path, const FString& Where)
		{
			UE::EdGraph::FUnresolvedNodeTextReference& Entry = Report.UnresolvedReferences.AddDefaulted_GetRef();
			Entry.Kind = Kind;
			Entry.Path = Path;
			Entry.Node = Node->GetName();
			Entry.Where = Where;
			UE_LOG(LogEdGraphUtilities, Warning, TEXT("Node text: node '%s' refers to the %s '%s' (%s), which this editor does not have"), *Entry.Node, *Kind, *Path, *Where);
		}

		UE::EdGraph::FNodeTextImportReport& Report;
		const UEdGraphNode* Node;
	};

	struct FLegacyPin
	{
		FString ObjectName;
		TArray<TPair<FString, FString>> Properties;
	};

	/**
	 * A copy of a node block ready for the object reader: legacy pin objects are taken out (and
	 * returned) together with the node's "Pins(N)=" lines that listed them.
	 */
	TSharedPtr<FObjectTextBlock> SplitLegacyPins(const TSharedPtr<FObjectTextBlock>& Block, TArray<FLegacyPin>& OutLegacyPins)
	{
		bool bHasLegacy = false;
		for (const TSharedPtr<FObjectTextBlock>& Child : Block->Children)
		{
			bHasLegacy |= Child.IsValid() && IsLegacyPinClass(Child->ClassPath);
		}
		if (!bHasLegacy)
		{
			return Block;
		}
		TSharedPtr<FObjectTextBlock> Copy = MakeShared<FObjectTextBlock>(*Block);
		Copy->Children.Reset();
		for (const TSharedPtr<FObjectTextBlock>& Child : Block->Children)
		{
			if (!Child.IsValid() || !IsLegacyPinClass(Child->ClassPath))
			{
				Copy->Children.Add(Child);
				continue;
			}
			FLegacyPin& Pin = OutLegacyPins.AddDefaulted_GetRef();
			Pin.ObjectName = Child->Name;
			for (const FObjectTextProperty& Property : Child->Properties)
			{
				Pin.Properties.Add(TPair<FString, FString>(Property.Name, Property.Value));
			}
		}
		Copy->Properties.RemoveAll([](const FObjectTextProperty& Property)
		{
			return Property.Name.Equals(TEXT("Pins"), ESearchCase::IgnoreCase) || Property.Name.Equals(TEXT("DeprecatedPins"), ESearchCase::IgnoreCase);
		});
		return Copy;
	}
}

void FEdGraphUtilities::ExportNodesToText(TSet<UObject*> NodesToExport, FString& ExportedText)
{
	ExportedText.Reset();
	FObjectTextExportOptions Options;
	Options.PortFlags = PPF_Delimited | PPF_Copy;
	Options.LineTerminator = TEXT("\n");
	for (UObject* Object : NodesToExport)
	{
		if (!IsValid(Object))
		{
			continue;
		}
		if (UEdGraphNode* Node = Cast<UEdGraphNode>(Object))
		{
			Node->PrepareForCopying();
		}
		// References to the node's own sub-objects (a material node's expression) are written by
		// name, relative to the node, as the editor writes them.
		FObjectTextExportOptions NodeOptions = Options;
		NodeOptions.PortFlags |= PPF_ExportsNotFullyQualified;
		NodeOptions.ExportRootScope = Object;
		ExportObjectText(Object, ExportedText, NodeOptions);
	}
}

bool FEdGraphUtilities::CanImportNodesFromText(const UEdGraph* DestinationGraph, const FString& TextToImport)
{
	if (!DestinationGraph)
	{
		return false;
	}
	TArray<TSharedPtr<FObjectTextBlock>> Blocks;
	if (!ParseObjectText(*TextToImport, Blocks) && Blocks.Num() > 0 && !LastTopLevelBlockIsClosed(TextToImport))
	{
		Blocks.Pop();
	}
	for (const TSharedPtr<FObjectTextBlock>& Block : Blocks)
	{
		if (Block.IsValid() && PasteableNodeClass(DestinationGraph, *Block))
		{
			return true;
		}
	}
	return false;
}

void FEdGraphUtilities::ImportNodesFromText(UEdGraph* DestinationGraph, const FString& TextToImport, TSet<UEdGraphNode*>& ImportedNodeSet)
{
	UE::EdGraph::FNodeTextImportReport Ignored;
	UE::EdGraph::ImportNodesFromText(DestinationGraph, TextToImport, ImportedNodeSet, Ignored);
}

void UE::EdGraph::ImportNodesFromText(UEdGraph* DestinationGraph, const FString& TextToImport, TSet<UEdGraphNode*>& ImportedNodeSet, FNodeTextImportReport& OutReport)
{
	OutReport = FNodeTextImportReport();
	if (!DestinationGraph)
	{
		return;
	}
	TArray<TSharedPtr<FObjectTextBlock>> Blocks;
	FString ParseError;
	bool bRefused = false;
	if (!ParseObjectText(*TextToImport, Blocks, &ParseError, &bRefused))
	{
		if (bRefused)
		{
			UE_LOG(LogEdGraphUtilities, Warning, TEXT("Node text refused, nothing pasted: %s"), *ParseError);
			return;
		}
		UE_LOG(LogEdGraphUtilities, Verbose, TEXT("Node text: %s (the complete blocks are still pasted)"), *ParseError);
		if (Blocks.Num() > 0 && !LastTopLevelBlockIsClosed(TextToImport))
		{
			Blocks.Pop();
		}
	}

	// Which blocks become nodes; legacy pin objects are read by hand afterwards.
	TArray<TSharedPtr<FObjectTextBlock>> NodeBlocks;
	TArray<FString> TextNames;
	TArray<TArray<FLegacyPin>> LegacyPins;
	for (const TSharedPtr<FObjectTextBlock>& Block : Blocks)
	{
		if (!Block.IsValid())
		{
			continue;
		}
		if (!ResolveNodeClass(Block->ClassPath))
		{
			// Never dropped without a trace: the class is named and counted.
			OutReport.UnknownNodeClasses.Add(Block->ClassPath);
			UE_LOG(LogEdGraphUtilities, Warning, TEXT("Node text: unknown node class '%s' (object '%s'); the node was not pasted"), *Block->ClassPath, *Block->Name);
			continue;
		}
		if (!PasteableNodeClass(DestinationGraph, *Block))
		{
			UE_LOG(LogEdGraphUtilities, Verbose, TEXT("Node text: '%s' (%s) is not a node of this graph; skipped"), *Block->Name, *Block->ClassPath);
			continue;
		}
		TArray<FLegacyPin> Legacy;
		TSharedPtr<FObjectTextBlock> NodeBlock = SplitLegacyPins(Block, Legacy);
		// Links name nodes by the text's names; the object gets that name only when it is a valid
		// object name (no quotes, spaces, dots...), else a fresh one, so that copying it writes text
		// that reads again.
		TextNames.Add(NodeBlock->Name);
		if (!IsValidNodeObjectName(NodeBlock->Name))
		{
			NodeBlock = MakeShared<FObjectTextBlock>(*NodeBlock);
			NodeBlock->Name.Reset();
		}
		NodeBlocks.Add(NodeBlock);
		LegacyPins.Add(MoveTemp(Legacy));
	}
	if (NodeBlocks.Num() == 0)
	{
		return;
	}

	// Nodes whose GUIDs are taken already (a second paste of the same text gets new ones).
	TSet<FGuid> UsedGuids;
	for (const UEdGraphNode* Existing : DestinationGraph->Nodes)
	{
		if (Existing)
		{
			UsedGuids.Add(Existing->NodeGuid);
		}
	}

	// Which block each object came from (top-level objects only).
	TMap<const FObjectTextBlock*, UObject*> MadeFrom;
	FObjectTextImportOptions Options;
	Options.Outer = DestinationGraph;
	Options.ObjectFlags = RF_Transactional;
	Options.PortFlags = PPF_Delimited | PPF_Copy;
	Options.bRenameOnClash = true;
	Options.bKeepUnknown = true;
	Options.ResolveClass = [](const FString& ClassText) { return ResolveNodeClass(ClassText); };
	Options.OnObjectCreated = [&MadeFrom, DestinationGraph](UObject* Object, const FObjectTextBlock& Block)
	{
		if (Object && Object->GetOuter() == DestinationGraph)
		{
			MadeFrom.Add(&Block, Object);
		}
	};
	FObjectTextImportResult Result;
	ImportObjectTextBlocks(NodeBlocks, Options, Result);

	TMap<FString, UEdGraphNode*> NodesByTextName;
	TArray<UEdGraphNode*> Nodes;
	for (int32 Index = 0; Index < NodeBlocks.Num(); ++Index)
	{
		UObject* const* Made = MadeFrom.Find(NodeBlocks[Index].Get());
		UEdGraphNode* Node = Made ? Cast<UEdGraphNode>(*Made) : nullptr;
		if (!Node)
		{
			continue;
		}
		for (const FLegacyPin& Pin : LegacyPins[Index])
		{
			UE::EdGraph::CreatePinFromLegacyText(Node, Pin.ObjectName, Pin.Properties);
		}
		const FString& TextName = TextNames[Index];
		NodesByTextName.Add(TextName.IsEmpty() ? Node->GetName() : TextName, Node);
		Nodes.Add(Node);
	}

	// Links between the pasted nodes; links to nodes that were not copied are dropped.
	const int32 Dropped = UE::EdGraph::ResolvePendingPinReferences(NodesByTextName, Nodes);
	if (Dropped > 0)
	{
		UE_LOG(LogEdGraphUtilities, Verbose, TEXT("Node text: %d link(s) to nodes outside the text dropped"), Dropped);
	}

	for (UEdGraphNode* Node : Nodes)
	{
		if (!Node->NodeGuid.IsValid() || UsedGuids.Contains(Node->NodeGuid))
		{
			Node->CreateNewGuid();
		}
		UsedGuids.Add(Node->NodeGuid);
		DestinationGraph->AddNode(Node, false, false);
		ImportedNodeSet.Add(Node);
		FUnresolvedReferenceScan(OutReport, Node).Scan();
	}
	FEdGraphUtilities::PostProcessPastedNodes(ImportedNodeSet);
}

void FEdGraphUtilities::PostProcessPastedNodes(TSet<UEdGraphNode*>& SpawnedNodes)
{
	for (UEdGraphNode* Node : SpawnedNodes)
	{
		if (Node)
		{
			Node->PostPasteNode();
			Node->SetFlags(RF_Transactional);
		}
	}
}

FName FEdGraphUtilities::FindUniqueGraphName(UObject* Outer, const FString& DesiredName)
{
	FName Candidate(*DesiredName);
	for (int32 Counter = 1; Outer && StaticFindObjectFast(UObject::StaticClass(), Outer, Candidate); ++Counter)
	{
		Candidate = FName(*FString::Printf(TEXT("%s_%d"), *DesiredName, Counter));
	}
	return Candidate;
}
