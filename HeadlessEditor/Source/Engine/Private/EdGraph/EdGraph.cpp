// UEdGraph, FGraphReference and UEdGraphSchema.
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphSchema.h"
#include "Engine/Blueprint.h"
#include "Headless/GraphText.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"

using namespace UE::GraphText;

// ---------------------------------------------------------------------------------------------
// FGraphReference
// ---------------------------------------------------------------------------------------------
void FGraphReference::SetGraph(UEdGraph* InGraph)
{
	// Storing a resolved graph drops any unresolved text. Passing null clears every member back to
	// its default.
	MacroGraph = InGraph;
	UnresolvedMacroGraph.Reset();
	UnresolvedGraphBlueprint.Reset();
	// Takes the blueprint from the graph's chain of outers. It stays null when the graph is not
	// inside a UBlueprint.
	GraphBlueprint = InGraph ? InGraph->GetTypedOuter<UBlueprint>() : nullptr;
	GraphGuid = InGraph ? InGraph->GraphGuid : FGuid();
}

// The name comes from the resolved graph first, then from the object name in the unresolved
// reference text, and is otherwise empty.
FString FGraphReference::GetGraphName() const
{
	if (MacroGraph)
	{
		return MacroGraph->GetName();
	}
	const FString Path = ReferencePath(UnresolvedMacroGraph);
	return Path.IsEmpty() ? FString() : ObjectNameOfPath(Path);
}

bool FGraphReference::operator==(const FGraphReference& Other) const
{
	// Compares resolved and unresolved members separately, so a resolved reference and one holding
	// the same target only as text are unequal.
	return MacroGraph == Other.MacroGraph && GraphBlueprint == Other.GraphBlueprint && GraphGuid == Other.GraphGuid && UnresolvedMacroGraph == Other.UnresolvedMacroGraph && UnresolvedGraphBlueprint == Other.UnresolvedGraphBlueprint;
}

// Writes only the members that differ from DefaultValue. If only GraphGuid differs the output is
// "(GraphGuid=...)", and with no difference at all it is "()".
bool FGraphReference::ExportTextItem(FString& ValueStr, const FGraphReference& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	TArray<FString> Members;
	if (MacroGraph != DefaultValue.MacroGraph || UnresolvedMacroGraph != DefaultValue.UnresolvedMacroGraph)
	{
		// Passes both the pointer and the unresolved text, so a reference that never resolved
		// still has its text to write.
		Members.Add(TEXT("MacroGraph=") + WriteObjectReference(MacroGraph, UnresolvedMacroGraph));
	}
	if (GraphBlueprint != DefaultValue.GraphBlueprint || UnresolvedGraphBlueprint != DefaultValue.UnresolvedGraphBlueprint)
	{
		Members.Add(TEXT("GraphBlueprint=") + WriteObjectReference(GraphBlueprint, UnresolvedGraphBlueprint));
	}
	if (GraphGuid != DefaultValue.GraphGuid)
	{
		Members.Add(TEXT("GraphGuid=") + GraphGuid.ToString());
	}
	ValueStr += TEXT("(") + FString::Join(Members, TEXT(",")) + TEXT(")");
	// Always succeeds, so callers never see an export failure.
	return true;
}

bool FGraphReference::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	TArray<TPair<FString, FString>> Pairs;
	// ReadKeyValueList returns null for a malformed list. In that case both Buffer and this
	// reference are left untouched.
	const TCHAR* End = ReadKeyValueList(Buffer, Pairs);
	if (!End)
	{
		return false;
	}
	*this = FGraphReference();
	// The reference was reset just before this loop, so members not named in the text stay at
	// their defaults. Keys are case-insensitive, unknown keys are skipped, and a repeated key
	// overwrites the earlier one.
	for (const TPair<FString, FString>& Pair : Pairs)
	{
		if (Pair.Key.Equals(TEXT("MacroGraph"), ESearchCase::IgnoreCase))
		{
			if (!IsNoneReference(Pair.Value))
			{
				// A "None" value leaves the member null. A reference that does not resolve to a
				// UEdGraph is kept as text, so the next export writes it back.
				MacroGraph = Cast<UEdGraph>(ResolveObjectReference(Pair.Value, UEdGraph::StaticClass()));
				if (!MacroGraph)
				{
					UnresolvedMacroGraph = Pair.Value;
				}
			}
		}
		else if (Pair.Key.Equals(TEXT("GraphBlueprint"), ESearchCase::IgnoreCase))
		{
			if (!IsNoneReference(Pair.Value))
			{
				// Same handling as MacroGraph, resolved against UBlueprint.
				GraphBlueprint = Cast<UBlueprint>(ResolveObjectReference(Pair.Value, UBlueprint::StaticClass()));
				if (!GraphBlueprint)
				{
					UnresolvedGraphBlueprint = Pair.Value;
				}
			}
		}
		else if (Pair.Key.Equals(TEXT("GraphGuid"), ESearchCase::IgnoreCase))
		{
			ParseGuid(Pair.Value, GraphGuid);
		}
	}
	// Buffer moves past the list only on success.
	Buffer = End;
	return true;
}

// ---------------------------------------------------------------------------------------------
// UEdGraph
// ---------------------------------------------------------------------------------------------
const UEdGraphSchema* UEdGraph::GetSchema() const
{
	UClass* SchemaClass = Schema.Get();
	// The schema is stored as a class, and the class default object is returned. Every graph with
	// that schema therefore shares one instance. The result is null when Schema is unset.
	return SchemaClass ? Cast<UEdGraphSchema>(SchemaClass->GetDefaultObject()) : nullptr;
}

void UEdGraph::AddNode(UEdGraphNode* NodeToAdd, bool bUserAction, bool bSelectNewNode)
{
	if (!NodeToAdd)
	{
		return;
	}
	// Moving the node under this graph makes it owned by the graph and saved with it. No
	// redirector is left at the old path.
	if (NodeToAdd->GetOuter() != this)
	{
		NodeToAdd->Rename(nullptr, this, REN_DontCreateRedirectors);
	}
	// Modify is called before the list changes, so the change is recorded for undo.
	Modify();
	// As the engine does: the node is listed (a node is added once; no search of the list, so that
	// adding many nodes stays linear).
	Nodes.Add(NodeToAdd);
	// Listeners are told after the node is already in Nodes. GraphChangedCount rises with each
	// add.
	NotifyGraphChanged(FEdGraphEditAction(GRAPHACTION_AddNode, this, NodeToAdd, bUserAction));
}

bool UEdGraph::RemoveNode(UEdGraphNode* NodeToRemove, bool bBreakAllLinks, bool bAlwaysMarkDirty)
{
	if (!NodeToRemove)
	{
		return false;
	}
	Modify(bAlwaysMarkDirty);
	// TArray::Remove removes every copy and returns how many there were, so a node added twice is
	// fully removed.
	const int32 Removed = Nodes.Remove(NodeToRemove);
	if (bBreakAllLinks)
	{
		// Links are broken before the notification, so listeners see the node already unlinked.
		NodeToRemove->BreakAllNodeLinks();
	}
	NotifyGraphChanged(FEdGraphEditAction(GRAPHACTION_RemoveNode, this, NodeToRemove, false));
	// A removed node is no longer part of the graph (nor written with it); it keeps living elsewhere.
	if (NodeToRemove->GetOuter() == this)
	{
		// Only a node still outered here is moved to the transient package, and the move does not
		// dirty anything.
		NodeToRemove->Rename(nullptr, GetTransientPackage(), REN_DontCreateRedirectors | REN_DoNotDirty);
	}
	// Returns false when the node was not listed. Its links are still broken and the notification
	// is still sent.
	return Removed > 0;
}

void UEdGraph::NotifyGraphChanged()
{
	// Sends an action in which only Graph is set and every other field is left at its default.
	FEdGraphEditAction Action;
	Action.Graph = this;
	NotifyGraphChanged(Action);
}

void UEdGraph::NotifyGraphChanged(const FEdGraphEditAction& Action)
{
	// The count rises before the broadcast, so handlers see the new value.
	++GraphChangedCount;
	OnGraphChanged.Broadcast(Action);
}

FDelegateHandle UEdGraph::AddOnGraphChangedHandler(const FOnGraphChanged::FDelegate& InHandler)
{
	// The returned handle is what RemoveOnGraphChangedHandler needs to remove this handler.
	return OnGraphChanged.Add(InHandler);
}

void UEdGraph::RemoveOnGraphChangedHandler(FDelegateHandle Handle)
{
	OnGraphChanged.Remove(Handle);
}

UEdGraphNode* UEdGraph::CreateNode(TSubclassOf<UEdGraphNode> NewNodeClass, bool bFromUI, bool bSelectNewNode)
{
	UClass* Class = NewNodeClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	// The node is created with this graph as its outer, so AddNode finds the outer already correct
	// and skips the rename.
	UEdGraphNode* Node = NewObject<UEdGraphNode>(this, Class, NAME_None, RF_Transactional);
	AddNode(Node, bFromUI, bSelectNewNode);
	return Node;
}

void UEdGraph::PostLoad()
{
	Super::PostLoad();
	// The pins of the graph's nodes name their links by node name and pin id; connect them now
	// that every node of the package exists.
	TMap<FString, UEdGraphNode*> ByName;
	TArray<UEdGraphNode*> AllNodes;
	TArray<UObject*> Children;
	// false means not recursive, so only objects whose direct outer is this graph are collected.
	// They are keyed by object name, which is how pin text names nodes.
	GetObjectsWithOuter(this, Children, false);
	for (UObject* Child : Children)
	{
		if (UEdGraphNode* Node = Cast<UEdGraphNode>(Child))
		{
			ByName.Add(Node->GetName(), Node);
			AllNodes.Add(Node);
		}
	}
	// Runs only after every node has been gathered, so a link may point to a node that was loaded
	// later.
	UE::EdGraph::ResolvePendingPinReferences(ByName, AllNodes);
	// Drops null entries, for example from nodes that did not load.
	Nodes.Remove(nullptr);
}

// ---------------------------------------------------------------------------------------------
// UEdGraphSchema
// ---------------------------------------------------------------------------------------------
const FPinConnectionResponse UEdGraphSchema::CanCreateConnection(const UEdGraphPin* A, const UEdGraphPin* B) const
{
	if (!A || !B)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, TEXT("Missing pin"));
	}
	// Checks run in order: a missing pin, then a shared node, then the same direction. The first
	// failure is the reason returned.
	if (A->GetOwningNode() == B->GetOwningNode())
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, TEXT("Both are on the same node"));
	}
	if (A->Direction == B->Direction)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, TEXT("Directions are not compatible"));
	}
	// This base schema only ever answers MAKE or DISALLOW. The break responses below exist for
	// subclasses that return them.
	return FPinConnectionResponse(CONNECT_RESPONSE_MAKE, TEXT(""));
}

bool UEdGraphSchema::TryCreateConnection(UEdGraphPin* A, UEdGraphPin* B) const
{
	const FPinConnectionResponse Response = CanCreateConnection(A, B);
	// DISALLOW and any unknown response fall to default and return false without touching either
	// pin.
	switch (Response.Response.GetValue())
	{
	case CONNECT_RESPONSE_MAKE:
		break;
	case CONNECT_RESPONSE_BREAK_OTHERS_A:
		A->BreakAllPinLinks(true);
		break;
	case CONNECT_RESPONSE_BREAK_OTHERS_B:
		B->BreakAllPinLinks(true);
		break;
	case CONNECT_RESPONSE_BREAK_OTHERS_AB:
		A->BreakAllPinLinks(true);
		B->BreakAllPinLinks(true);
		break;
	default:
		return false;
	}
	// Both pins are marked modified before the link is made, so undo can restore both sides.
	A->Modify();
	B->Modify();
	A->MakeLinkTo(B);
	return true;
}

void UEdGraphSchema::BreakNodeLinks(UEdGraphNode& TargetNode) const
{
	TargetNode.BreakAllNodeLinks();
}

void UEdGraphSchema::BreakPinLinks(UEdGraphPin& TargetPin, bool bSendsNodeNotification) const
{
	TargetPin.BreakAllPinLinks(bSendsNodeNotification);
}

void UEdGraphSchema::BreakSinglePinLink(UEdGraphPin* SourcePin, UEdGraphPin* TargetPin) const
{
	// A null source pin does nothing. A null target is passed on to BreakLinkTo as it is.
	if (SourcePin)
	{
		SourcePin->BreakLinkTo(TargetPin);
	}
}

FText UEdGraphSchema::GetPinDisplayName(const UEdGraphPin* Pin) const
{
	if (!Pin)
	{
		return FText::GetEmpty();
	}
	// A friendly name wins. Otherwise the pin name is spaced for display, so "MyValue" becomes "My
	// Value".
	if (!Pin->PinFriendlyName.IsEmpty())
	{
		return Pin->PinFriendlyName;
	}
	return FText::FromString(FName::NameToDisplayString(Pin->PinName.ToString(), false));
}

void UEdGraphSchema::GetGraphDisplayInformation(const UEdGraph& Graph, FGraphDisplayInfo& DisplayInfo) const
{
	DisplayInfo.PlainName = FText::FromString(Graph.GetName());
	// PlainName keeps the object name as it is, and DisplayName is the spaced form of the same
	// name.
	DisplayInfo.DisplayName = FText::FromString(FName::NameToDisplayString(Graph.GetName(), false));
}

void UEdGraphSchema::TrySetDefaultValue(UEdGraphPin& Pin, const FString& NewDefaultValue, bool bMarkAsModified) const
{
	Pin.DefaultValue = NewDefaultValue;
	if (bMarkAsModified)
	{
		Pin.Modify();
	}
	// The owning node is told only after the value is stored, so PinDefaultValueChanged reads the
	// new value. A pin with no owning node only stores it.
	if (UEdGraphNode* Node = Pin.GetOwningNode())
	{
		Node->PinDefaultValueChanged(&Pin);
	}
}

void UEdGraphSchema::TrySetDefaultObject(UEdGraphPin& Pin, UObject* NewDefaultObject, bool bMarkAsModified) const
{
	// Same order as TrySetDefaultValue, applied to DefaultObject.
	Pin.DefaultObject = NewDefaultObject;
	if (bMarkAsModified)
	{
		Pin.Modify();
	}
	if (UEdGraphNode* Node = Pin.GetOwningNode())
	{
		Node->PinDefaultValueChanged(&Pin);
	}
}

void UEdGraphSchema::TrySetDefaultText(UEdGraphPin& InPin, const FText& InNewDefaultText, bool bMarkAsModified) const
{
	// Same order as TrySetDefaultValue, applied to DefaultTextValue.
	InPin.DefaultTextValue = InNewDefaultText;
	if (bMarkAsModified)
	{
		InPin.Modify();
	}
	if (UEdGraphNode* Node = InPin.GetOwningNode())
	{
		Node->PinDefaultValueChanged(&InPin);
	}
}
