// The corpus of real node text (Fixtures/t3d): every Blueprint-graph sample imports with all of its
// nodes, pins and links, matches what the text says (read here with a small independent reader),
// and survives export followed by import unchanged. Every engine type, function and member a
// Blueprint sample names resolves to the shape the editor has (pins name the parameters and
// members they stand for; calls and events rebuilt from the catalogue have the sample's pins).
// Material samples import the same way into a material graph (and make no node in a Blueprint
// graph); samples of other graph kinds (Niagara, PCG) are parsed without harm and make no node.
// What a paste cannot make or resolve is logged and counted.
// Boost first: the engine headers define a macro named check.
#include <boost/json.hpp>

#include "GraphTestSupport.h"

#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "EdGraph/EdGraphPin.h"
#include "GameFramework/Actor.h"
#include "Headless/NodeTextImportReport.h"
#include "Headless/ObjectText.h"
#include "K2Node_BaseAsyncTask.h"
#include "K2Node_BaseMCDelegate.h"
#include "K2Node_CallFunction.h"
#include "K2Node_CommutativeAssociativeBinaryOperator.h"
#include "K2Node_ConstructObjectFromClass.h"
#include "K2Node_Event.h"
#include "K2Node_FunctionTerminator.h"
#include "K2Node_PromotableOperator.h"
#include "K2Node_Switch.h"
#include "K2Node_SwitchEnum.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Comment.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "Materials/Material.h"
#include "UObject/CoreRedirects.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

using namespace GraphTest;

namespace
{
	/** What a sample's text says about one pin, read with regular expressions. */
	struct FTextPin
	{
		std::string Id;
		std::string Name;
		bool bOutput = false;
		std::string Category;
		std::string Default;
		bool bHidden = false;
		std::vector<std::string> LinkedNodes;
	};

	struct FTextNode
	{
		std::string ClassPath;
		std::string Name;
		std::vector<FTextPin> Pins;
		int LegacyPins = 0;
	};

	std::string Match(const std::string& Text, const std::regex& Pattern)
	{
		std::smatch Found;
		return std::regex_search(Text, Found, Pattern) ? Found[1].str() : std::string();
	}

	/** Undoes the backslash escapes of a quoted value. */
	std::string Unescape(const std::string& Text)
	{
		std::string Out;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			if (Text[Index] == '\\' && Index + 1 < Text.size())
			{
				const char Next = Text[++Index];
				Out += Next == 'n' ? '\n' : (Next == 't' ? '\t' : (Next == 'r' ? '\r' : Next));
				continue;
			}
			Out += Text[Index];
		}
		return Out;
	}

	std::vector<FTextNode> ReadTextNodes(const std::string& Text)
	{
		static const std::regex BeginPattern(R"(^\s*Begin Object\b(.*)$)");
		static const std::regex ClassPattern(R"re(Class="?([^ "]+))re");
		static const std::regex NamePattern(R"re(Name="([^"]*)")re");
		static const std::regex EndPattern(R"(^\s*End Object\b)");
		static const std::regex IdPattern(R"(PinId=([0-9A-F]{32}))");
		static const std::regex PinNamePattern(R"re([,(]PinName="((?:[^"\\]|\\.)*)")re");
		static const std::regex CategoryPattern(R"re(PinType\.PinCategory="([^"]*)")re");
		static const std::regex DefaultPattern(R"re([,(]DefaultValue="((?:[^"\\]|\\.)*)")re");
		static const std::regex LinkedPattern(R"(LinkedTo=\(([^)]*)\))");
		std::vector<FTextNode> Nodes;
		int Depth = 0;
		std::istringstream Lines(Text);
		std::string Line;
		while (std::getline(Lines, Line))
		{
			if (!Line.empty() && Line.back() == '\r')
			{
				Line.pop_back();
			}
			std::smatch Found;
			if (std::regex_search(Line, Found, BeginPattern))
			{
				const std::string Attributes = Found[1].str();
				++Depth;
				if (Depth == 1)
				{
					FTextNode& Node = Nodes.emplace_back();
					Node.ClassPath = Match(Attributes, ClassPattern);
					Node.Name = Match(Attributes, NamePattern);
				}
				else if (Depth == 2 && Match(Attributes, ClassPattern) == "EdGraphPin")
				{
					++Nodes.back().LegacyPins;
				}
				continue;
			}
			if (std::regex_search(Line, EndPattern))
			{
				--Depth;
				continue;
			}
			const size_t Custom = Line.find("CustomProperties Pin ");
			if (Depth == 1 && Custom != std::string::npos)
			{
				FTextPin Pin;
				Pin.Id = Match(Line, IdPattern);
				Pin.Name = Unescape(Match(Line, PinNamePattern));
				Pin.bOutput = Line.find("Direction=\"EGPD_Output\"") != std::string::npos;
				Pin.Category = Match(Line, CategoryPattern);
				Pin.Default = Unescape(Match(Line, DefaultPattern));
				Pin.bHidden = Line.find(",bHidden=True") != std::string::npos;
				const std::string Links = Match(Line, LinkedPattern);
				std::istringstream Items(Links);
				std::string Item;
				while (std::getline(Items, Item, ','))
				{
					if (!Item.empty())
					{
						Pin.LinkedNodes.push_back(Item.substr(0, Item.find(' ')));
					}
				}
				Nodes.back().Pins.push_back(Pin);
			}
		}
		return Nodes;
	}

	bool IsBlueprintSample(const std::vector<FTextNode>& Nodes)
	{
		for (const FTextNode& Node : Nodes)
		{
			if (Node.ClassPath.find("K2Node") == std::string::npos)
			{
				return false;
			}
		}
		return !Nodes.empty();
	}

	/** Every node of the sample is a material graph node (expressions and comments). */
	bool IsMaterialSample(const std::vector<FTextNode>& Nodes)
	{
		for (const FTextNode& Node : Nodes)
		{
			if (Node.ClassPath.find("UnrealEd.MaterialGraphNode") == std::string::npos)
			{
				return false;
			}
		}
		return !Nodes.empty();
	}

	const boost::json::object& Manifest()
	{
		static const boost::json::value Parsed = boost::json::parse(ReadFile(CorpusDir() + "/manifest.json"));
		return Parsed.as_object();
	}

	class CorpusSample : public ::testing::TestWithParam<std::string>
	{
	};
}

TEST_P(CorpusSample, ImportsWithEveryNodePinAndLink)
{
	const FString Text = ReadCorpusSample(GetParam());
	const std::vector<FTextNode> Expected = ReadTextNodes(Utf8(Text));
	const boost::json::object& Entry = Manifest().at(GetParam()).as_object();
	ASSERT_EQ((int64_t)Expected.size(), Entry.at("objects").as_int64()) << "the reader of this test disagrees with the manifest";

	UBlueprint* Blueprint = MakeBlueprint(TEXT("Corpus"));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	ASSERT_NE(Graph, nullptr);
	TSet<UEdGraphNode*> Imported;
	FEdGraphUtilities::ImportNodesFromText(Graph, Text, Imported);

	if (IsMaterialSample(Expected))
	{
		// Not nodes of a Blueprint graph, but of a material graph: checked there below.
		EXPECT_EQ(Imported.Num(), 0);
		EXPECT_FALSE(FEdGraphUtilities::CanImportNodesFromText(Graph, Text));
		Graph = MakeMaterialGraph();
		FEdGraphUtilities::ImportNodesFromText(Graph, Text, Imported);
		// Every expression (and comment) the text declares inside a node is made, inside its node,
		// placed where the node is.
		static const std::regex InnerDeclaration(R"(\n[ \t]+Begin Object Class=/Script/[A-Za-z]+\.MaterialExpression)");
		const std::string Utf8Text = Utf8(Text);
		const int32 Declared = (int32)std::distance(std::sregex_iterator(Utf8Text.begin(), Utf8Text.end(), InnerDeclaration), std::sregex_iterator());
		int32 Made = 0;
		for (const UEdGraphNode* Node : Graph->Nodes)
		{
			const UMaterialGraphNode* MaterialNode = Cast<UMaterialGraphNode>(Node);
			const UMaterialGraphNode_Comment* CommentNode = Cast<UMaterialGraphNode_Comment>(Node);
			const UMaterialExpression* Expression = MaterialNode ? MaterialNode->MaterialExpression.Get() : (CommentNode ? (const UMaterialExpression*)CommentNode->MaterialExpressionComment.Get() : nullptr);
			if (Expression)
			{
				++Made;
				EXPECT_EQ(Expression->GetOuter(), Node);
				EXPECT_EQ(Expression->MaterialExpressionEditorX, Node->NodePosX);
				EXPECT_EQ(Expression->MaterialExpressionEditorY, Node->NodePosY);
			}
		}
		EXPECT_EQ(Made, Declared);
	}
	else if (!IsBlueprintSample(Expected))
	{
		// Niagara and PCG node text: not nodes of a Blueprint graph.
		EXPECT_EQ(Imported.Num(), 0);
		EXPECT_FALSE(FEdGraphUtilities::CanImportNodesFromText(Graph, Text));
		TArray<TSharedPtr<UE::CoreUObject::FObjectTextBlock>> Blocks;
		EXPECT_TRUE(UE::CoreUObject::ParseObjectText(*Text, Blocks));
		EXPECT_EQ((int64_t)Blocks.Num(), Entry.at("objects").as_int64());
		return;
	}

	EXPECT_TRUE(FEdGraphUtilities::CanImportNodesFromText(Graph, Text));
	ASSERT_EQ(Imported.Num(), (int32)Expected.size());
	ASSERT_EQ(Graph->Nodes.Num(), (int32)Expected.size());
	std::set<std::string> NamesInText;
	for (const FTextNode& Node : Expected)
	{
		NamesInText.insert(Node.Name);
	}

	int32 ExpectedLinkEnds = 0;
	for (int32 NodeIndex = 0; NodeIndex < Graph->Nodes.Num(); ++NodeIndex)
	{
		const UEdGraphNode* Node = Graph->Nodes[NodeIndex];
		const FTextNode& Want = Expected[NodeIndex];
		SCOPED_TRACE(Want.Name);
		EXPECT_NE(Node->GetClass()->GetPathName(), TEXT("")) ;
		EXPECT_TRUE(Utf8(Node->GetClass()->GetPathName()).find(Want.ClassPath.substr(Want.ClassPath.find_last_of("./") + 1)) != std::string::npos) << Utf8(Node->GetClass()->GetPathName());
		if (Want.LegacyPins > 0)
		{
			EXPECT_EQ(Node->Pins.Num(), Want.LegacyPins);
			continue;
		}
		ASSERT_EQ(Node->Pins.Num(), (int32)Want.Pins.size());
		for (int32 PinIndex = 0; PinIndex < Node->Pins.Num(); ++PinIndex)
		{
			const UEdGraphPin* Pin = Node->Pins[PinIndex];
			const FTextPin& WantPin = Want.Pins[PinIndex];
			SCOPED_TRACE(WantPin.Name);
			EXPECT_EQ(Utf8(Pin->PinId.ToString()), WantPin.Id);
			EXPECT_EQ(Pin->PinName.IsNone() ? std::string() : Utf8(Pin->PinName.ToString()), WantPin.Name);
			EXPECT_EQ(Pin->Direction == EGPD_Output, WantPin.bOutput);
			EXPECT_EQ(Pin->PinType.PinCategory.IsNone() ? std::string() : Utf8(Pin->PinType.PinCategory.ToString()), WantPin.Category);
			EXPECT_EQ(Utf8(Pin->DefaultValue), WantPin.Default);
			EXPECT_EQ(Pin->bHidden, WantPin.bHidden);
			for (const std::string& Linked : WantPin.LinkedNodes)
			{
				ExpectedLinkEnds += NamesInText.count(Linked) ? 1 : 0;
			}
		}
	}
	int32 LinkEnds = 0;
	for (const UEdGraphNode* Node : Graph->Nodes)
	{
		for (const UEdGraphPin* Pin : Node->Pins)
		{
			LinkEnds += Pin->LinkedTo.Num();
		}
	}
	EXPECT_EQ(LinkEnds, ExpectedLinkEnds);

	// What the manifest knows: visible pins and their names as the editor shows them.
	if (Entry.at("pins").is_int64() && Graph->Nodes.Num() == 1)
	{
		const UEdGraphNode* Node = Graph->Nodes[0];
		// The manifest lists the labels of the visible pins, inputs before outputs, empty ones left out.
		int32 Visible = 0;
		std::vector<std::string> Shown;
		for (const EEdGraphPinDirection Direction : {EGPD_Input, EGPD_Output})
		{
			for (const UEdGraphPin* Pin : Node->Pins)
			{
				if (!Pin->bHidden && Pin->Direction == Direction)
				{
					++Visible;
					// (Material outputs without a name are labelled with a blank.)
					const std::string Name = Utf8(Pin->GetDisplayName().ToString().TrimStartAndEnd());
					if (!Name.empty())
					{
						Shown.push_back(Name);
					}
				}
			}
		}
		EXPECT_EQ(Visible, Entry.at("pins").as_int64());
		// Where the manifest's viewer draws labels the editor does not have, only the count is compared.
		static const std::set<std::string> ViewerLabels = {
			"nodeTimeline",            // "from" captions beside the play pins
			"nodeMakeWeirdNameStruct", // the struct pin's name shown raw, underscore kept
		};
		if (Entry.at("pinNames").is_array() && !ViewerLabels.count(GetParam()))
		{
			std::vector<std::string> WantNames;
			for (const boost::json::value& Name : Entry.at("pinNames").as_array())
			{
				WantNames.push_back(std::string(Name.as_string()));
			}
			// The viewer also moves a switch's Default output to the end; the labels are what is compared.
			std::sort(WantNames.begin(), WantNames.end());
			std::sort(Shown.begin(), Shown.end());
			EXPECT_EQ(Shown, WantNames);
		}
	}
}

TEST_P(CorpusSample, SurvivesExportAndImportUnchanged)
{
	const FString Text = ReadCorpusSample(GetParam());
	const std::vector<FTextNode> Nodes = ReadTextNodes(Utf8(Text));
	const bool bMaterial = IsMaterialSample(Nodes);
	if (!bMaterial && !IsBlueprintSample(Nodes))
	{
		GTEST_SKIP() << "not a Blueprint or material graph sample";
	}
	UEdGraph* First = bMaterial ? MakeMaterialGraph() : MakeK2Graph();
	TSet<UEdGraphNode*> Imported;
	FEdGraphUtilities::ImportNodesFromText(First, Text, Imported);
	ASSERT_GT(Imported.Num(), 0);

	const FString Exported = ExportGraphText(First);
	UEdGraph* Second = bMaterial ? MakeMaterialGraph() : MakeK2Graph();
	TSet<UEdGraphNode*> Again;
	FEdGraphUtilities::ImportNodesFromText(Second, Exported, Again);
	ASSERT_EQ(Again.Num(), Imported.Num());

	// Same nodes, properties, kept text, pins (names, ids, types, defaults, flags) and links.
	EXPECT_EQ(Snapshot(Second), Snapshot(First));
	// And the text is a fixed point after one round.
	EXPECT_EQ(Utf8(ExportGraphText(Second)), Utf8(Exported));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CorpusSample, ::testing::ValuesIn(CorpusSamples()),
	[](const ::testing::TestParamInfo<std::string>& Info)
	{
		std::string Name = Info.param;
		for (char& C : Name)
		{
			if (!isalnum((unsigned char)C))
			{
				C = '_';
			}
		}
		return Name;
	});

// --- The catalogue behind the samples ----------------------------------------------------------
namespace
{
	/** The parameters of a function by name. */
	const FProperty* FindParam(const UFunction* Function, const FString& Name)
	{
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			if (It->GetName() == Name)
			{
				return *It;
			}
		}
		return nullptr;
	}

	/**
	 * The names the pins of a split struct parameter carry after "<Param>_": the outputs of the
	 * struct's native break function where it has one (HitResult), else its members.
	 */
	/** The function a struct names as its native break ("HasNativeBreak=/Script/Module.Class.Function"). */
	const UFunction* NativeBreakOf(const UScriptStruct* Struct)
	{
		const FString Break = Struct->GetMetaData(TEXT("HasNativeBreak"));
		FString ClassPath;
		FString FunctionName;
		if (!Break.Split(TEXT("."), &ClassPath, &FunctionName, ESearchCase::CaseSensitive, ESearchDir::FromEnd))
		{
			return nullptr;
		}
		const UClass* Library = FindObject<UClass>(nullptr, *ClassPath);
		return Library ? Library->FindFunctionByName(FName(*FunctionName)) : nullptr;
	}

	TSet<FString> SplitMemberNames(const UScriptStruct* Struct)
	{
		TSet<FString> Names;
		if (const UFunction* BreakFunction = NativeBreakOf(Struct))
		{
			for (TFieldIterator<FProperty> It(BreakFunction); It; ++It)
			{
				Names.Add(It->GetName());
			}
			return Names;
		}
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			Names.Add(It->GetName());
		}
		// Vectors and rotators split into their components.
		if (Struct == TBaseStructure<FRotator>::Get())
		{
			Names.Append({TEXT("Roll"), TEXT("Pitch"), TEXT("Yaw")});
		}
		return Names;
	}

	/** Whether a pin names a parameter of the function, or a member of a split struct parameter. */
	bool PinNamesParameter(const UFunction* Function, const UEdGraphPin* Pin)
	{
		const FString Name = Pin->PinName.ToString();
		if (FindParam(Function, Name))
		{
			return true;
		}
		int32 Split = INDEX_NONE;
		if (Pin->ParentPin && Name.FindChar(TEXT('_'), Split))
		{
			const FStructProperty* Struct = CastField<FStructProperty>(FindParam(Function, Pin->ParentPin->PinName.ToString()));
			return Struct && SplitMemberNames(Struct->Struct).Contains(Name.Mid(Pin->ParentPin->PinName.ToString().Len() + 1));
		}
		return false;
	}

	bool IsExecOrSelf(const UEdGraphPin* Pin)
	{
		return Pin->PinType.PinCategory == UEdGraphSchema_K2::PC_Exec || Pin->PinName == UEdGraphSchema_K2::PN_Self;
	}

	/** The shape checks of one pasted node: what its pins and members name must exist as named. */
	std::vector<std::string> ShapeProblems(const UEdGraphNode* Node)
	{
		std::vector<std::string> Problems;
		auto Problem = [&](const FString& Text) { Problems.push_back(Utf8(Node->GetName() + TEXT(": ") + Text)); };
		auto CheckPinsAreParams = [&](const UFunction* Function, int32 ExtraInputs)
		{
			for (const UEdGraphPin* Pin : Node->Pins)
			{
				if (!IsExecOrSelf(Pin) && Pin->PinName != UK2Node_Event::DelegateOutputName && !PinNamesParameter(Function, Pin)
					&& !(ExtraInputs && Pin->Direction == EGPD_Input && Pin->PinName.ToString().Len() == 1))
				{
					Problem(FString::Printf(TEXT("pin %s is no parameter of %s"), *Pin->PinName.ToString(), *Function->GetPathName()));
				}
			}
		};
		if (const UK2Node_CallFunction* Call = Cast<UK2Node_CallFunction>(Node))
		{
			// Self-context calls of the samples were copied from actor Blueprints.
			UFunction* Function = Call->FunctionReference.IsSelfContext() ? AActor::StaticClass()->FindFunctionByName(Call->FunctionReference.GetMemberName()) : Call->GetTargetFunction();
			if (!Function)
			{
				Problem(TEXT("calls ") + Call->FunctionReference.GetMemberName().ToString() + TEXT(", which is not there"));
			}
			else if (!Node->IsA(UK2Node_PromotableOperator::StaticClass()))
			{
				// (A promotable operator shows the pins of the operator it was promoted to.)
				CheckPinsAreParams(Function, Node->IsA(UK2Node_CommutativeAssociativeBinaryOperator::StaticClass()));
			}
		}
		else if (const UK2Node_Event* Event = Cast<UK2Node_Event>(Node))
		{
			UFunction* Signature = Event->FindEventSignatureFunction();
			if (!Signature && !Event->EventReference.GetMemberName().IsNone() && Event->CustomFunctionName.IsNone())
			{
				Problem(TEXT("implements ") + Event->EventReference.GetMemberName().ToString() + TEXT(", which is not there"));
			}
			if (Signature && Event->CustomFunctionName.IsNone())
			{
				CheckPinsAreParams(Signature, 0);
			}
			// Input events name their signature in the package of the engine.
			if (!Event->EventReference.GetMemberName().IsNone() && Cast<UPackage>(Event->EventReference.MemberParent.Get())
				&& !FindObject<UFunction>(Cast<UPackage>(Event->EventReference.MemberParent.Get()), *Event->EventReference.GetMemberName().ToString()))
			{
				Problem(TEXT("signature ") + Event->EventReference.GetMemberName().ToString() + TEXT(" is not there"));
			}
		}
		else if (const UK2Node_FunctionTerminator* Terminator = Cast<UK2Node_FunctionTerminator>(Node))
		{
			const UClass* Owner = Cast<UClass>(Terminator->FunctionReference.MemberParent.Get());
			const UFunction* Function = Owner ? Owner->FindFunctionByName(Terminator->FunctionReference.GetMemberName()) : nullptr;
			if (Owner && Owner->HasAnyClassFlags(CLASS_Native))
			{
				if (!Function)
				{
					Problem(TEXT("overrides ") + Terminator->FunctionReference.GetMemberName().ToString() + TEXT(", which is not there"));
				}
				else
				{
					CheckPinsAreParams(Function, 0);
				}
			}
		}
		else if (const UK2Node_BaseMCDelegate* Delegate = Cast<UK2Node_BaseMCDelegate>(Node))
		{
			const UClass* Owner = Delegate->DelegateReference.GetMemberParentClass();
			const FMulticastDelegateProperty* Property = Owner ? CastField<FMulticastDelegateProperty>(Owner->FindPropertyByName(Delegate->GetPropertyName())) : nullptr;
			if (Owner && Owner->HasAnyClassFlags(CLASS_Native) && (!Property || !Property->SignatureFunction))
			{
				Problem(TEXT("binds ") + Delegate->GetPropertyName().ToString() + TEXT(", which is no event dispatcher of ") + Owner->GetName());
			}
		}
		else if (const UK2Node_BaseAsyncTask* Async = Cast<UK2Node_BaseAsyncTask>(Node))
		{
			const UFunction* Factory = Async->ProxyFactoryClass ? Async->ProxyFactoryClass->FindFunctionByName(Async->ProxyFactoryFunctionName) : nullptr;
			if (!Factory)
			{
				Problem(TEXT("makes its action with ") + Async->ProxyFactoryFunctionName.ToString() + TEXT(", which is not there"));
			}
			for (const UEdGraphPin* Pin : Node->Pins)
			{
				// Exec outputs are the action's dispatchers; data pins the factory's parameters.
				const bool bDispatcher = Pin->PinType.PinCategory == UEdGraphSchema_K2::PC_Exec && Pin->Direction == EGPD_Output && Pin->PinName != UEdGraphSchema_K2::PN_Then;
				if (bDispatcher ? !(Async->ProxyClass && CastField<FMulticastDelegateProperty>(Async->ProxyClass->FindPropertyByName(Pin->PinName)))
								: (!IsExecOrSelf(Pin) && Factory && !FindParam(Factory, Pin->PinName.ToString())))
				{
					Problem(TEXT("pin ") + Pin->PinName.ToString() + TEXT(" names nothing of the action"));
				}
			}
		}
		else if (Node->IsA(UK2Node_SpawnActorFromClass::StaticClass()))
		{
			// The spawn function's parameters and the spawned class's properties exposed on spawn.
			const UFunction* Spawn = FindObject<UFunction>(nullptr, TEXT("/Script/Engine.GameplayStatics:BeginDeferredActorSpawnFromClass"));
			const UEdGraphPin* Result = Node->FindPin(UEdGraphSchema_K2::PN_ReturnValue);
			const UClass* Spawned = Result ? Cast<UClass>(Result->PinType.PinSubCategoryObject.Get()) : nullptr;
			for (const UEdGraphPin* Pin : Node->Pins)
			{
				const FProperty* Exposed = Spawned ? Spawned->FindPropertyByName(Pin->PinName) : nullptr;
				if (!IsExecOrSelf(Pin) && Pin->PinName != TEXT("Class") && Pin != Result && !(Spawn && FindParam(Spawn, Pin->PinName.ToString()))
					&& !(Exposed && Exposed->HasAnyPropertyFlags(CPF_ExposeOnSpawn)))
				{
					Problem(TEXT("pin ") + Pin->PinName.ToString() + TEXT(" is neither a spawn parameter nor exposed on spawn"));
				}
			}
		}
		if (const UK2Node_SwitchEnum* Switch = Cast<UK2Node_SwitchEnum>(Node))
		{
			for (const FName& Entry : Switch->EnumEntries)
			{
				if (Switch->Enum && Switch->Enum->GetIndexByName(Entry) == INDEX_NONE && Switch->Enum->GetIndexByNameString(Entry.ToString()) == INDEX_NONE)
				{
					Problem(TEXT("case ") + Entry.ToString() + TEXT(" is no entry of ") + Switch->Enum->GetName());
				}
			}
		}
		if (Node->IsA(UK2Node_Switch::StaticClass()))
		{
			// The hidden pin that names the comparison function of the switch.
			for (const UEdGraphPin* Pin : Node->Pins)
			{
				const UClass* Library = Cast<UClass>(Pin->PinType.PinSubCategoryObject.Get());
				if (Pin->bHidden && Library && !Library->FindFunctionByName(Pin->PinName))
				{
					Problem(TEXT("compares with ") + Pin->PinName.ToString() + TEXT(", which ") + Library->GetName() + TEXT(" does not have"));
				}
			}
		}
		return Problems;
	}

	/**
	 * The shape checks of one pasted material node: its input pins are the expression's inputs and
	 * its output pins the expression's outputs, one for one and in order.
	 */
	std::vector<std::string> MaterialShapeProblems(const UEdGraphNode* Node)
	{
		std::vector<std::string> Problems;
		const UMaterialGraphNode* MaterialNode = Cast<UMaterialGraphNode>(Node);
		UMaterialExpression* Expression = MaterialNode ? MaterialNode->MaterialExpression.Get() : nullptr;
		if (!Expression)
		{
			// (Comments; and nodes whose text declares no expression, which the import test counts.)
			return Problems;
		}
		auto Problem = [&](const FString& Text) { Problems.push_back(Utf8(Node->GetName() + TEXT(" (") + Expression->GetClass()->GetName() + TEXT("): ") + Text)); };
		const TArray<UEdGraphPin*> InputPins = MaterialNode->GetInputPins();
		const TArray<FExpressionInput*> Inputs = Expression->GetInputs();
		if (InputPins.Num() != Inputs.Num())
		{
			Problem(FString::Printf(TEXT("%d input pins for %d inputs"), InputPins.Num(), Inputs.Num()));
		}
		for (int32 Index = 0; Index < FMath::Min(InputPins.Num(), Inputs.Num()); ++Index)
		{
			// A call of a function that is not loaded knows its inputs' names, not their types ("R" of "R (S)").
			const FName Name = Expression->GetInputName(Index);
			const FString PinName = InputPins[Index]->PinName.ToString();
			const bool bTypeUnknown = Expression->IsA(UMaterialExpressionMaterialFunctionCall::StaticClass()) && PinName.StartsWith(Name.ToString() + TEXT(" (")) && PinName.EndsWith(TEXT(")"));
			if (InputPins[Index]->PinName != (Name.IsNone() ? FName(TEXT("Input")) : Name) && !bTypeUnknown)
			{
				Problem(TEXT("input pin ") + InputPins[Index]->PinName.ToString() + TEXT(" is not input ") + Name.ToString());
			}
			const bool bRequired = InputPins[Index]->PinType.PinCategory == UMaterialGraphSchema::PC_Required;
			if (bRequired != Expression->IsInputConnectionRequired(Index))
			{
				Problem(TEXT("input ") + Name.ToString() + (bRequired ? TEXT(" is required in the text only") : TEXT(" is required in the catalogue only")));
			}
		}
		const TArray<UEdGraphPin*> OutputPins = MaterialNode->GetOutputPins();
		const TArray<FExpressionOutput>& Outputs = Expression->GetOutputs();
		if (OutputPins.Num() != Outputs.Num())
		{
			Problem(FString::Printf(TEXT("%d output pins for %d outputs"), OutputPins.Num(), Outputs.Num()));
		}
		for (int32 Index = 0; Index < FMath::Min(OutputPins.Num(), Outputs.Num()); ++Index)
		{
			// Unnamed outputs show as "Output", "Output2", ... in the editor.
			const FString Name = OutputPins[Index]->PinName.ToString();
			if (!Outputs[Index].OutputName.IsNone() ? Name != Outputs[Index].OutputName.ToString() : !Name.StartsWith(TEXT("Output")))
			{
				Problem(TEXT("output pin ") + Name + TEXT(" is not output ") + Outputs[Index].OutputName.ToString());
			}
			const bool bMask = OutputPins[Index]->PinType.PinCategory == UMaterialGraphSchema::PC_Mask;
			if (bMask != (Outputs[Index].Mask != 0))
			{
				Problem(TEXT("output ") + Name + (bMask ? TEXT(" is a mask in the text only") : TEXT(" is a mask in the catalogue only")));
			}
		}
		return Problems;
	}

	/** Every "/Script/Module.Name" path the text writes (the object a Default__ path names is its class's default object). */
	std::vector<std::string> ScriptPathsOf(const std::string& Text)
	{
		static const std::regex Path(R"(/Script/[A-Za-z0-9_]+\.[A-Za-z0-9_:]+)");
		std::set<std::string> Found(std::sregex_token_iterator(Text.begin(), Text.end(), Path), std::sregex_token_iterator());
		return std::vector<std::string>(Found.begin(), Found.end());
	}
}

TEST_P(CorpusSample, EveryEngineReferenceResolves)
{
	const FString Text = ReadCorpusSample(GetParam());
	const std::vector<FTextNode> Nodes = ReadTextNodes(Utf8(Text));
	const bool bMaterial = IsMaterialSample(Nodes);
	if (!bMaterial && !IsBlueprintSample(Nodes))
	{
		GTEST_SKIP() << "not a Blueprint or material graph sample";
	}
	// Every path the text names, as the sample's author would list them with grep.
	for (const std::string& Path : ScriptPathsOf(Utf8(Text)))
	{
		// (A "Default__" path names the default object of its class; a class the engine redirects
		// resolves under its new path.)
		const FString Redirected = FCoreRedirects::GetRedirectedName(ECoreRedirectFlags::Type_Class, FCoreRedirectObjectName(FromUtf8(Path))).ToString();
		EXPECT_NE(FindObject<UObject>(nullptr, *Redirected), nullptr) << Path << " is not in the catalogue";
	}

	// What the paste met: no unknown node class, no unresolved engine reference.
	UEdGraph* Graph = bMaterial ? MakeMaterialGraph() : FindGraph(MakeBlueprint(TEXT("Corpus")), TEXT("EventGraph"));
	TSet<UEdGraphNode*> Imported;
	UE::EdGraph::FNodeTextImportReport Report;
	UE::EdGraph::ImportNodesFromText(Graph, Text, Imported, Report);
	EXPECT_EQ(Report.UnknownNodeClasses.Num(), 0) << Utf8(FString::Join(Report.UnknownNodeClasses, TEXT(", ")));
	for (const UE::EdGraph::FUnresolvedNodeTextReference& Reference : Report.UnresolvedReferences)
	{
		// Blueprints and assets of the sample's own project are not the engine's.
		EXPECT_FALSE(Reference.Path.StartsWith(TEXT("/Script/"))) << Utf8(Reference.Node + TEXT(" ") + Reference.Where + TEXT(": ") + Reference.Kind + TEXT(" ") + Reference.Path);
	}
	for (const UEdGraphNode* Node : Graph->Nodes)
	{
		for (const std::string& Problem : bMaterial ? MaterialShapeProblems(Node) : ShapeProblems(Node))
		{
			ADD_FAILURE() << Problem;
		}
	}
}

namespace
{
	/** A node of the same class and the same reflected references as Pasted, its pins made from the catalogue. */
	UEdGraphNode* RebuildFromCatalogue(const UEdGraphNode* Pasted, UEdGraph* Graph)
	{
		UEdGraphNode* Twin = NewObject<UEdGraphNode>(Graph, Pasted->GetClass());
		for (TFieldIterator<FProperty> It(Pasted->GetClass()); It; ++It)
		{
			if (It->GetOwnerClass() != UEdGraphNode::StaticClass())
			{
				It->CopyCompleteValue_InContainer(Twin, Pasted);
			}
		}
		Graph->AddNode(Twin);
		Twin->AllocateDefaultPins();
		return Twin;
	}

	/** The fields of a pin the editor derives from the function or event it stands for. */
	std::string PinShape(const UEdGraphPin* Pin, bool bHiddenByContext)
	{
		const FEdGraphPinType& Type = Pin->PinType;
		std::ostringstream Out;
		Out << (Pin->Direction == EGPD_Output ? "out " : "in ") << Utf8(Type.PinCategory.ToString()) << "/" << Utf8(Type.PinSubCategory.ToString()) << " "
			<< Utf8(Type.GetSubCategoryObjectPath()) << " container=" << int(Type.ContainerType) << (Type.bIsReference ? " ref" : "") << (Type.bIsConst ? " const" : "")
			<< ((Pin->bHidden && !bHiddenByContext) ? " hidden" : "") << (Pin->bAdvancedView ? " advanced" : "") << " auto=\"" << Utf8(Pin->AutogeneratedDefaultValue) << "\""
			<< " friendly=\"" << Utf8(Pin->PinFriendlyName.ToString()) << "\"";
		return Out.str();
	}
}

TEST_P(CorpusSample, CallsAndEventsRebuiltFromTheCatalogueHaveTheSamplesPins)
{
	const FString Text = ReadCorpusSample(GetParam());
	if (!IsBlueprintSample(ReadTextNodes(Utf8(Text))))
	{
		GTEST_SKIP() << "not a Blueprint graph sample";
	}
	UBlueprint* Blueprint = MakeBlueprint(TEXT("Corpus"));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	TSet<UEdGraphNode*> Imported;
	FEdGraphUtilities::ImportNodesFromText(Graph, Text, Imported);
	UEdGraph* Rebuilt = FindGraph(MakeBlueprint(TEXT("CorpusRebuilt")), TEXT("EventGraph"));
	for (const UEdGraphNode* Pasted : TArray<UEdGraphNode*>(Graph->Nodes))
	{
		const UK2Node_Event* Event = Cast<UK2Node_Event>(Pasted);
		const UK2Node_CallFunction* Call = Cast<UK2Node_CallFunction>(Pasted);
		// (A promotable operator shows the pins of the type it was promoted to, not its function's.)
		if (!(Call && Call->GetTargetFunction() && !Call->IsA(UK2Node_PromotableOperator::StaticClass()))
			&& !(Event && Event->CustomFunctionName.IsNone() && Event->FindEventSignatureFunction()))
		{
			continue;
		}
		// Whether the world context pin shows depends on the Blueprint the sample was copied from.
		const FString WorldContext = Call ? Call->GetTargetFunction()->GetMetaData(TEXT("WorldContext")) : FString();
		SCOPED_TRACE(Utf8(Pasted->GetName()));
		const UEdGraphNode* Twin = RebuildFromCatalogue(Pasted, Rebuilt);
		std::vector<std::string> Expected;
		for (const UEdGraphPin* Pin : Pasted->Pins)
		{
			if (!Pin->ParentPin)
			{
				Expected.push_back(Utf8(Pin->PinName.ToString()) + ": " + PinShape(Pin, Pin->SubPins.Num() > 0 || Pin->PinName.ToString() == WorldContext));
			}
		}
		std::vector<std::string> Made;
		for (const UEdGraphPin* Pin : Twin->Pins)
		{
			const UEdGraphPin* Same = Pasted->FindPin(Pin->PinName);
			Made.push_back(Utf8(Pin->PinName.ToString()) + ": " + PinShape(Pin, (Same && Same->SubPins.Num() > 0) || Pin->PinName.ToString() == WorldContext));
		}
		EXPECT_EQ(Made, Expected);
	}
}

TEST(CatalogueShapes, ClassesDeriveFromWhatTheEditorDerivesThemFrom)
{
	// Parent classes of the samples and of the demo, and what a Blueprint of each may assume.
	const std::pair<const TCHAR*, const TCHAR*> Cases[] = {
		{TEXT("/Script/Engine.Character"), TEXT("/Script/Engine.Pawn")},
		{TEXT("/Script/Engine.Pawn"), TEXT("/Script/Engine.Actor")},
		{TEXT("/Script/Engine.PlayerController"), TEXT("/Script/Engine.Controller")},
		{TEXT("/Script/Engine.Controller"), TEXT("/Script/Engine.Actor")},
		{TEXT("/Script/Engine.GameModeBase"), TEXT("/Script/Engine.Info")},
		{TEXT("/Script/Engine.GameStateBase"), TEXT("/Script/Engine.Info")},
		{TEXT("/Script/Engine.PlayerState"), TEXT("/Script/Engine.Info")},
		{TEXT("/Script/Engine.Info"), TEXT("/Script/Engine.Actor")},
		{TEXT("/Script/Engine.HUD"), TEXT("/Script/Engine.Actor")},
		{TEXT("/Script/Engine.PointLight"), TEXT("/Script/Engine.Light")},
		{TEXT("/Script/UMG.UserWidget"), TEXT("/Script/UMG.Widget")},
		{TEXT("/Script/UMG.ScrollBox"), TEXT("/Script/UMG.PanelWidget")},
		{TEXT("/Script/Blutility.EditorUtilityWidget"), TEXT("/Script/UMG.UserWidget")},
		{TEXT("/Script/ControlRig.ControlRig"), TEXT("/Script/RigVM.RigVMHost")},
		{TEXT("/Script/ControlRig.ControlRigComponent"), TEXT("/Script/Engine.PrimitiveComponent")},
		{TEXT("/Script/Engine.PrimitiveComponent"), TEXT("/Script/Engine.SceneComponent")},
		{TEXT("/Script/AIModule.BTTask_BlueprintBase"), TEXT("/Script/AIModule.BTNode")},
	};
	for (const auto& [Child, Ancestor] : Cases)
	{
		SCOPED_TRACE(Utf8(Child));
		const UClass* Class = FindObject<UClass>(nullptr, Child);
		const UClass* Parent = FindObject<UClass>(nullptr, Ancestor);
		ASSERT_NE(Class, nullptr);
		ASSERT_NE(Parent, nullptr);
		EXPECT_TRUE(Class->IsChildOf(Parent)) << Utf8(Class->GetSuperClass()->GetPathName());
		EXPECT_FALSE(Parent->IsChildOf(Class));
		EXPECT_TRUE(Class->IsChildOf(AActor::StaticClass()) == Parent->IsChildOf(AActor::StaticClass()));
	}
	// Blueprints may derive from the gameplay framework and widgets; a function library is no actor.
	EXPECT_TRUE(FindObject<UClass>(nullptr, TEXT("/Script/Engine.Character"))->IsChildOf(AActor::StaticClass()));
	EXPECT_FALSE(FindObject<UClass>(nullptr, TEXT("/Script/Engine.KismetSystemLibrary"))->IsChildOf(AActor::StaticClass()));
	// The interface a message is sent through is an interface.
	EXPECT_TRUE(FindObject<UClass>(nullptr, TEXT("/Script/GameplayTags.GameplayTagAssetInterface"))->HasAnyClassFlags(CLASS_Interface));
}

TEST(CatalogueShapes, ReflectedFunctionsHaveTheEnginesParametersAndDefaults)
{
	// Parameter, direction and the default the editor gives the pin (metadata named after the
	// parameter, else the C++ default argument; empty: none) of functions the samples call.
	struct FCase
	{
		const TCHAR* Function;
		std::vector<std::tuple<const char*, bool, const char*>> Params;
	};
	const FCase Cases[] = {
		{TEXT("/Script/Engine.KismetSystemLibrary:PrintString"),
			{{"WorldContextObject", false, ""}, {"InString", false, "Hello"}, {"bPrintToScreen", false, "true"}, {"bPrintToLog", false, "true"},
				{"TextColor", false, "(R=0.000000,G=0.660000,B=1.000000,A=1.000000)"}, {"Duration", false, "2.000000"}, {"Key", false, "None"}}},
		{TEXT("/Script/Engine.KismetSystemLibrary:Delay"), {{"WorldContextObject", false, ""}, {"Duration", false, "0.2"}, {"LatentInfo", false, "LatentInfo"}}},
		{TEXT("/Script/Engine.KismetSystemLibrary:LineTraceSingle"),
			{{"WorldContextObject", false, ""}, {"Start", false, ""}, {"End", false, ""}, {"TraceChannel", false, ""}, {"bTraceComplex", false, ""},
				{"ActorsToIgnore", false, ""}, {"DrawDebugType", false, ""}, {"OutHit", true, ""}, {"bIgnoreSelf", false, "true"},
				{"TraceColor", false, "(R=1.000000,G=0.000000,B=0.000000,A=1.000000)"}, {"TraceHitColor", false, "(R=0.000000,G=1.000000,B=0.000000,A=1.000000)"},
				{"DrawTime", false, "5.000000"}, {"ReturnValue", true, ""}}},
		{TEXT("/Script/Engine.GameplayStatics:BreakHitResult"),
			{{"Hit", false, ""}, {"bBlockingHit", true, ""}, {"bInitialOverlap", true, ""}, {"Time", true, ""}, {"Distance", true, ""}, {"Location", true, ""},
				{"ImpactPoint", true, ""}, {"Normal", true, ""}, {"ImpactNormal", true, ""}, {"PhysMat", true, ""}, {"HitActor", true, ""}, {"HitComponent", true, ""},
				{"HitBoneName", true, ""}, {"BoneName", true, ""}, {"HitItem", true, ""}, {"ElementIndex", true, ""}, {"FaceIndex", true, ""},
				{"TraceStart", true, ""}, {"TraceEnd", true, ""}}},
		{TEXT("/Script/Engine.Actor:UserConstructionScript"), {}},
		{TEXT("/Script/Engine.Actor:ReceiveEndPlay"), {{"EndPlayReason", false, ""}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Function));
		const UFunction* Function = FindObject<UFunction>(nullptr, Case.Function);
		ASSERT_NE(Function, nullptr);
		std::vector<std::tuple<std::string, bool, std::string>> Actual;
		for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			const bool bOut = It->HasAnyPropertyFlags(CPF_ReturnParm) || (It->HasAnyPropertyFlags(CPF_OutParm) && !It->HasAnyPropertyFlags(CPF_ReferenceParm | CPF_ConstParm));
			const FString Default = Function->HasMetaData(It->GetFName()) ? Function->GetMetaData(It->GetFName()) : Function->GetMetaData(FName(*(TEXT("CPP_Default_") + It->GetName())));
			Actual.emplace_back(Utf8(It->GetName()), bOut, Utf8(Default));
		}
		std::vector<std::tuple<std::string, bool, std::string>> Expected;
		for (const auto& [Name, bOut, Default] : Case.Params)
		{
			Expected.emplace_back(Name, bOut, Default);
		}
		EXPECT_EQ(Actual, Expected);
	}
	// The events the editor places in a new actor Blueprint are implementable, the construction script too.
	for (const TCHAR* Event : {TEXT("/Script/Engine.Actor:ReceiveBeginPlay"), TEXT("/Script/Engine.Actor:ReceiveTick"), TEXT("/Script/Engine.Actor:UserConstructionScript")})
	{
		const UFunction* Function = FindObject<UFunction>(nullptr, Event);
		ASSERT_NE(Function, nullptr) << Utf8(Event);
		EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintEvent)) << Utf8(Event);
		EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_Native)) << Utf8(Event);
	}
}

TEST(CatalogueShapes, SplitHitResultPinsAreTheBreakFunctionsOutputs)
{
	// The sample's split "Out Hit" shows one pin per output of the struct's native break, in its order
	// and of its types.
	UBlueprint* Blueprint = MakeBlueprint(TEXT("SplitHit"));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	TSet<UEdGraphNode*> Imported;
	FEdGraphUtilities::ImportNodesFromText(Graph, ReadCorpusSample("nodeLineTraceForObjects"), Imported);
	ASSERT_EQ(Graph->Nodes.Num(), 1);
	const UEdGraphPin* OutHit = Graph->Nodes[0]->FindPin(TEXT("OutHit"));
	ASSERT_NE(OutHit, nullptr);
	const UScriptStruct* HitResult = Cast<UScriptStruct>(OutHit->PinType.PinSubCategoryObject.Get());
	ASSERT_EQ(HitResult, FindObject<UScriptStruct>(nullptr, TEXT("/Script/Engine.HitResult")));
	const UFunction* Break = NativeBreakOf(HitResult);
	ASSERT_NE(Break, nullptr);
	EXPECT_EQ(Break->GetPathName(), TEXT("/Script/Engine.GameplayStatics:BreakHitResult"));
	std::vector<std::string> Expected;
	for (TFieldIterator<FProperty> It(Break); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
	{
		FEdGraphPinType Type;
		const bool bOutput = It->HasAnyPropertyFlags(CPF_OutParm) && !It->HasAnyPropertyFlags(CPF_ConstParm | CPF_ReferenceParm);
		if (bOutput && GetDefault<UEdGraphSchema_K2>()->ConvertPropertyToPinType(*It, Type))
		{
			Expected.push_back("OutHit_" + Utf8(It->GetName()) + " " + Utf8(Type.PinCategory.ToString()) + " " + Utf8(Type.GetSubCategoryObjectPath()));
		}
	}
	std::vector<std::string> Split;
	for (const UEdGraphPin* Pin : OutHit->SubPins)
	{
		Split.push_back(Utf8(Pin->PinName.ToString()) + " " + Utf8(Pin->PinType.PinCategory.ToString()) + " " + Utf8(Pin->PinType.GetSubCategoryObjectPath()));
	}
	EXPECT_EQ(Split, Expected);
	// Members of the struct that the break does not hand out stay out of the pins (and exist).
	EXPECT_NE(HitResult->FindPropertyByName(TEXT("ImpactPoint")), nullptr);
	EXPECT_NE(HitResult->FindPropertyByName(TEXT("Component")), nullptr);
}

namespace
{
	/** A call node of Function on the class at ClassPath, with one pin of the given type, as node text. */
	FString CallText(const TCHAR* ClassPath, const TCHAR* Function, const TCHAR* PinType = TEXT(""))
	{
		return FString::Printf(TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"K2Node_CallFunction_0\"\n")
							   TEXT("   FunctionReference=(MemberParent=/Script/CoreUObject.Class'\"%s\"',MemberName=\"%s\")\n")
							   TEXT("   NodeGuid=8CDD81286D894EBA8414B5DEBA780D9E\n")
							   TEXT("   CustomProperties Pin (PinId=B2476CF3411C6290BC6D97B714E207D4,PinName=\"Value\",%s)\n")
							   TEXT("End Object\n"),
			ClassPath, Function, PinType);
	}
}

TEST(NodeTextReport, UnknownClassesAndUnresolvedReferencesAreLoggedAndCounted)
{
	const FString Branch = ReadCorpusSample("nodeBranch");
	const FString Unknown = TEXT("Begin Object Class=/Script/NotLoadedPlugin.K2Node_Teleport Name=\"K2Node_Teleport_0\"\n   NodePosX=16\nEnd Object\n");
	struct FCase
	{
		const char* What;
		FString Text;
		int32 Nodes;
		std::vector<std::string> UnknownClasses;
		/** "kind path (where)" of each unresolved reference. */
		std::vector<std::string> Unresolved;
	};
	const FCase Cases[] = {
		{"a sample of the corpus", ReadCorpusSample("nodeDelay"), 1, {}, {}},
		{"a node of a class no module declares, beside a known one", Unknown + Branch, 1, {"/Script/NotLoadedPlugin.K2Node_Teleport"}, {}},
		{"only unknown nodes", Unknown + Unknown.Replace(TEXT("_0"), TEXT("_1")), 0, {"/Script/NotLoadedPlugin.K2Node_Teleport", "/Script/NotLoadedPlugin.K2Node_Teleport"}, {}},
		{"a function a native class does not have", CallText(TEXT("/Script/Engine.KismetSystemLibrary"), TEXT("PrintStrings")), 1, {},
			{"function /Script/Engine.KismetSystemLibrary:PrintStrings (FunctionReference)"}},
		{"a class of a plug-in that is not loaded", CallText(TEXT("/Script/NotLoadedPlugin.GridLibrary"), TEXT("AddGrid")), 1, {},
			{"class /Script/NotLoadedPlugin.GridLibrary (FunctionReference)"}},
		{"a pin of a struct no module declares", CallText(TEXT("/Script/Engine.KismetSystemLibrary"), TEXT("PrintString"), TEXT("PinType.PinCategory=\"struct\",PinType.PinSubCategoryObject=/Script/CoreUObject.ScriptStruct'\"/Script/Engine.NoSuchStruct\"'")), 1, {},
			{"struct /Script/Engine.NoSuchStruct (pin Value)"}},
		{"a pin of an enum no module declares", CallText(TEXT("/Script/Engine.KismetSystemLibrary"), TEXT("PrintString"), TEXT("PinType.PinCategory=\"byte\",PinType.PinSubCategoryObject=/Script/CoreUObject.Enum'\"/Script/Engine.ENoSuchEnum\"'")), 1, {},
			{"enum /Script/Engine.ENoSuchEnum (pin Value)"}},
		{"a delegate signature the engine does not declare", CallText(TEXT("/Script/Engine.KismetSystemLibrary"), TEXT("PrintString"), TEXT("PinType.PinCategory=\"delegate\",PinType.PinSubCategoryMemberReference=(MemberParent=/Script/CoreUObject.Package'\"/Script/Engine\"',MemberName=\"NoSuchSignature__DelegateSignature\")")), 1, {},
			{"function /Script/Engine.NoSuchSignature__DelegateSignature (pin Value)"}},
		{"a default object of a class no module declares", CallText(TEXT("/Script/Engine.KismetSystemLibrary"), TEXT("PrintString"), TEXT("PinType.PinCategory=\"object\",DefaultObject=\"/Script/NotLoadedPlugin.Default__GridLibrary\"")), 1, {},
			{"object /Script/NotLoadedPlugin.Default__GridLibrary (pin Value)"}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UEdGraph* Graph = FindGraph(MakeBlueprint(TEXT("Report")), TEXT("EventGraph"));
		FLogCapture Log(TEXT("LogEdGraphUtilities"));
		TSet<UEdGraphNode*> Imported;
		UE::EdGraph::FNodeTextImportReport Report;
		UE::EdGraph::ImportNodesFromText(Graph, Case.Text, Imported, Report);
		EXPECT_EQ(Imported.Num(), Case.Nodes);
		std::vector<std::string> Classes;
		for (const FString& Class : Report.UnknownNodeClasses)
		{
			Classes.push_back(Utf8(Class));
		}
		EXPECT_EQ(Classes, Case.UnknownClasses);
		std::vector<std::string> Unresolved;
		for (const UE::EdGraph::FUnresolvedNodeTextReference& Reference : Report.UnresolvedReferences)
		{
			Unresolved.push_back(Utf8(Reference.Kind + TEXT(" ") + Reference.Path + TEXT(" (") + Reference.Where + TEXT(")")));
		}
		EXPECT_EQ(Unresolved, Case.Unresolved);
		// One warning for each, naming what was not there.
		std::vector<std::string> Warnings;
		for (const std::string& Line : Log.Lines())
		{
			if (Line.rfind("Warning: ", 0) == 0)
			{
				Warnings.push_back(Line);
			}
		}
		ASSERT_EQ(Warnings.size(), Classes.size() + Unresolved.size());
		for (size_t Index = 0; Index < Classes.size(); ++Index)
		{
			EXPECT_NE(Warnings[Index].find("unknown node class '" + Classes[Index] + "'"), std::string::npos) << Warnings[Index];
		}
		for (size_t Index = 0; Index < Unresolved.size(); ++Index)
		{
			EXPECT_NE(Warnings[Classes.size() + Index].find(Utf8(Report.UnresolvedReferences[Index].Path)), std::string::npos) << Warnings[Classes.size() + Index];
		}
	}
}
