// UEdGraphNode: pins, titles, reconstruction and the custom lines of node text.
#include "EdGraph/EdGraphNode.h"
#include "UObject/PropertyPortFlags.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraphPrivate.h"
#include "Headless/GraphText.h"
#include "Misc/OutputDevice.h"
#include "UObject/Package.h"

using namespace UE::GraphText;
using UE::EdGraph::Private::FPinTextAccess;

namespace
{
	// Used both to make a ghost node and to recognise one, so the exact text matters to
	// IsAutomaticallyPlacedGhostNode.
	const TCHAR* const GhostNodeComment = TEXT("This node is disabled and will not be called.\nDrag off pins to build functionality.");
}

// ---------------------------------------------------------------------------------------------
// Life cycle
// ---------------------------------------------------------------------------------------------
UEdGraphNode::~UEdGraphNode()
{
	// Pins and TrashedPins are merged into a set so that a pin listed in both, or listed twice, is
	// deleted only once.
	TSet<UEdGraphPin*> Owned;
	for (UEdGraphPin* Pin : Pins)
	{
		Owned.Add(Pin);
	}
	for (UEdGraphPin* Pin : TrashedPins)
	{
		Owned.Add(Pin);
	}
	for (UEdGraphPin* Pin : Owned)
	{
		delete Pin;
	}
}

void UEdGraphNode::BeginDestroy()
{
	// Links are broken without notification, so other nodes' pins stop holding this node's pins.
	// Trashed pins are not visited.
	for (UEdGraphPin* Pin : Pins)
	{
		if (Pin)
		{
			Pin->BreakAllPinLinks(false);
		}
	}
	UObject::BeginDestroy();
}

void UEdGraphNode::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(InThis, Collector);
	// Reports each live pin's DefaultObject and the objects in its PinType to the collector, so
	// those objects stay alive with the node. Trashed pins are not reported.
	UEdGraphNode* This = (UEdGraphNode*)InThis;
	for (UEdGraphPin* Pin : This->Pins)
	{
		if (Pin)
		{
			Collector.AddReferencedObject(Pin->DefaultObject, This);
			Collector.AddPropertyReferences(FEdGraphPinType::StaticStruct(), &Pin->PinType, This);
		}
	}
}

// ---------------------------------------------------------------------------------------------
// Pins
// ---------------------------------------------------------------------------------------------
UEdGraphPin* UEdGraphNode::CreatePin(EEdGraphPinDirection Dir, const FEdGraphPinType& InPinType, const FName PinName, int32 Index)
{
	UEdGraphPin* Pin = UEdGraphPin::CreatePin(this);
	Pin->PinName = PinName;
	Pin->Direction = Dir;
	Pin->PinType = InPinType;
	// An Index from 0 to Num inserts at that position, with Num meaning the end. A negative or
	// larger Index appends, so with 3 pins an Index of 5 puts the pin at 3.
	if (Index >= 0 && Index <= Pins.Num())
	{
		Pins.Insert(Pin, Index);
	}
	else
	{
		Pins.Add(Pin);
	}
	return Pin;
}

UEdGraphPin* UEdGraphNode::CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, const FName PinName, const FCreatePinParams& PinParams)
{
	// Forwards with no sub-category name and no sub-category object.
	return CreatePin(Dir, PinCategory, FName(), nullptr, PinName, PinParams);
}

UEdGraphPin* UEdGraphNode::CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, const FName PinSubCategory, const FName PinName, const FCreatePinParams& PinParams)
{
	return CreatePin(Dir, PinCategory, PinSubCategory, nullptr, PinName, PinParams);
}

UEdGraphPin* UEdGraphNode::CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, UObject* PinSubCategoryObject, const FName PinName, const FCreatePinParams& PinParams)
{
	return CreatePin(Dir, PinCategory, FName(), PinSubCategoryObject, PinName, PinParams);
}

UEdGraphPin* UEdGraphNode::CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, const FName PinSubCategory, UObject* PinSubCategoryObject, const FName PinName, const FCreatePinParams& PinParams)
{
	// bIsConst is not among the type constructor's arguments, so it is copied separately.
	FEdGraphPinType PinType(PinCategory, PinSubCategory, PinSubCategoryObject, PinParams.ContainerType, PinParams.bIsReference, PinParams.ValueTerminalType);
	PinType.bIsConst = PinParams.bIsConst;
	return CreatePin(Dir, PinType, PinName, PinParams.Index);
}

UEdGraphPin* UEdGraphNode::FindPin(const FName PinName, const EEdGraphPinDirection Direction) const
{
	for (UEdGraphPin* Pin : Pins)
	{
		// EGPD_MAX matches any direction. Names are compared as strings ignoring case, and the
		// first match in Pins order is returned.
		if (Pin && (Direction == EGPD_MAX || Pin->Direction == Direction) && Pin->PinName.ToString().Equals(PinName.ToString(), ESearchCase::IgnoreCase))
		{
			return Pin;
		}
	}
	return nullptr;
}

UEdGraphPin* UEdGraphNode::FindPinChecked(const FName PinName, const EEdGraphPinDirection Direction) const
{
	UEdGraphPin* Pin = FindPin(PinName, Direction);
	// Asserts that the pin exists instead of returning null.
	check(Pin);
	return Pin;
}

UEdGraphPin* UEdGraphNode::FindPinById(const FGuid PinId) const
{
	for (UEdGraphPin* Pin : Pins)
	{
		// Returns the first pin with that id. Null pins are skipped.
		if (Pin && Pin->PinId == PinId)
		{
			return Pin;
		}
	}
	return nullptr;
}

bool UEdGraphNode::RemovePin(UEdGraphPin* Pin)
{
	// Returns false, changing nothing, for a pin that does not belong to this node.
	if (!Pin || !Pins.Contains(Pin))
	{
		return false;
	}
	// Iterates over a copy, because removing each child takes it out of Pin->SubPins through the
	// child's ParentPin.
	const TArray<UEdGraphPin*> Children = Pin->SubPins;
	for (UEdGraphPin* Child : Children)
	{
		RemovePin(Child);
	}
	if (Pin->ParentPin)
	{
		Pin->ParentPin->SubPins.Remove(Pin);
	}
	Pins.Remove(Pin);
	// The pin is not freed here and its links are not broken. It moves to TrashedPins and is
	// deleted by the destructor.
	Pin->MarkAsGarbage();
	TrashedPins.Add(Pin);
	return true;
}

void UEdGraphNode::DestroyAllPins()
{
	// Pins is copied before it is emptied. Null entries are dropped, and links are left as they
	// are.
	const TArray<UEdGraphPin*> Old = Pins;
	Pins.Reset();
	for (UEdGraphPin* Pin : Old)
	{
		if (Pin)
		{
			Pin->MarkAsGarbage();
			TrashedPins.Add(Pin);
		}
	}
}

void UEdGraphNode::BreakAllNodeLinks()
{
	// The nodes on the other end are collected before the links are broken, since they cannot be
	// found afterwards. Each is notified once, and this node is notified last.
	TSet<UEdGraphNode*> Affected;
	for (UEdGraphPin* Pin : Pins)
	{
		if (!Pin)
		{
			continue;
		}
		for (UEdGraphPin* Other : Pin->LinkedTo)
		{
			if (Other && Other->GetOwningNode())
			{
				Affected.Add(Other->GetOwningNode());
			}
		}
		Pin->BreakAllPinLinks(false);
	}
	for (UEdGraphNode* Node : Affected)
	{
		Node->NodeConnectionListChanged();
	}
	NodeConnectionListChanged();
}

// ---------------------------------------------------------------------------------------------
// Identity and behaviour
// ---------------------------------------------------------------------------------------------
UEdGraph* UEdGraphNode::GetGraph() const
{
	// Null when the outer is not a UEdGraph, and then GetSchema is null too.
	return Cast<UEdGraph>(GetOuter());
}

const UEdGraphSchema* UEdGraphNode::GetSchema() const
{
	UEdGraph* Graph = GetGraph();
	return Graph ? Graph->GetSchema() : nullptr;
}

void UEdGraphNode::CreateNewGuid()
{
	NodeGuid = FGuid::NewGuid();
}

void UEdGraphNode::ReconstructNode()
{
	const TArray<UEdGraphPin*> OldPins = Pins;
	Pins.Reset();
	// PinsBeingReplaced points at the local copy only while AllocateDefaultPins runs, so overrides
	// can see the old pins. It is cleared before the copy goes out of scope.
	PinsBeingReplaced = &OldPins;
	AllocateDefaultPins();
	PinsBeingReplaced = nullptr;
	// No new pins from a node that had some means nothing could be rebuilt here.
	if (Pins.Num() == 0 && OldPins.Num() > 0)
	{
		// This kind cannot rebuild its pins here (an unknown function, a type not modelled): keep them.
		Pins = OldPins;
		return;
	}
	TSet<UEdGraphPin*> Used;
	for (UEdGraphPin* NewPin : Pins)
	{
		for (UEdGraphPin* OldPin : OldPins)
		{
			// Each new pin takes the first unused old pin that has the same direction and the same
			// name ignoring case. The Used set stops one old pin from feeding two new ones.
			if (OldPin && !Used.Contains(OldPin) && OldPin->Direction == NewPin->Direction && OldPin->PinName.ToString().Equals(NewPin->PinName.ToString(), ESearchCase::IgnoreCase))
			{
				NewPin->CopyPersistentDataFromOldPin(*OldPin);
				// Cleared after the copy, so the old pin that is about to be trashed no longer
				// lists links.
				OldPin->LinkedTo.Reset();
				Used.Add(OldPin);
				break;
			}
		}
	}
	for (UEdGraphPin* OldPin : OldPins)
	{
		// Matched old pins are trashed. Null old pins are just skipped.
		if (!OldPin || Used.Contains(OldPin))
		{
			if (OldPin)
			{
				OldPin->MarkAsGarbage();
				TrashedPins.Add(OldPin);
			}
			continue;
		}
		// Unmatched pins that have links, or that are inputs with a non-default value, are kept
		// after the new pins. For example, an input "Count" that is gone but set to 5 stays as an
		// orphan.
		if (OldPin->LinkedTo.Num() > 0 || (OldPin->Direction == EGPD_Input && !OldPin->DoesDefaultValueMatchAutogenerated()))
		{
			// A pin that is gone but still carries links becomes an orphan, as in the editor.
			OldPin->bOrphanedPin = true;
			OldPin->bNotConnectable = true;
			Pins.Add(OldPin);
		}
		else
		{
			// Any other unmatched pin is trashed.
			OldPin->MarkAsGarbage();
			TrashedPins.Add(OldPin);
		}
	}
}

bool UEdGraphNode::CanPasteHere(const UEdGraph* TargetGraph) const
{
	// A null target graph returns false, and the node's schema check decides the rest.
	return TargetGraph && CanCreateUnderSpecifiedSchema(TargetGraph->GetSchema());
}

void UEdGraphNode::DestroyNode()
{
	// The node leaves its graph before its own links are broken. A node that is in no graph is
	// still unlinked and marked garbage.
	if (UEdGraph* Graph = GetGraph())
	{
		Graph->RemoveNode(this);
	}
	BreakAllNodeLinks();
	MarkAsGarbage();
}

FText UEdGraphNode::GetPinDisplayName(const UEdGraphPin* Pin) const
{
	if (!Pin)
	{
		return FText::GetEmpty();
	}
	// A schema, when there is one, decides the pin name. Without one, the same rule as
	// UEdGraphSchema::GetPinDisplayName is used here.
	if (const UEdGraphSchema* Schema = GetSchema())
	{
		return Schema->GetPinDisplayName(Pin);
	}
	if (!Pin->PinFriendlyName.IsEmpty())
	{
		return Pin->PinFriendlyName;
	}
	return FText::FromString(FName::NameToDisplayString(Pin->PinName.ToString(), false));
}

FText UEdGraphNode::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// Returns the class display name whatever TitleType asks for.
	return GetClass()->GetDisplayNameText();
}

FText UEdGraphNode::GetTooltipText() const
{
	return GetClass()->GetToolTipText();
}

void UEdGraphNode::SetEnabledState(ENodeEnabledState NewState, bool bUserAction)
{
	// bUserSetEnabledState is only ever set to true here, so a user choice is remembered even
	// across later automatic changes.
	if (bUserAction)
	{
		bUserSetEnabledState = true;
	}
	EnabledState = NewState;
}

bool UEdGraphNode::IsAutomaticallyPlacedGhostNode() const
{
	// Every one of the three conditions must hold. For example, a user disabling the node gives no
	// ghost, because bUserSetEnabledState is set.
	return EnabledState == ENodeEnabledState::Disabled && !bUserSetEnabledState && NodeComment == GhostNodeComment;
}

void UEdGraphNode::MakeAutomaticallyPlacedGhostNode()
{
	EnabledState = ENodeEnabledState::Disabled;
	NodeComment = GhostNodeComment;
	bUserSetEnabledState = false;
	// Clearing bUserSetEnabledState above means IsAutomaticallyPlacedGhostNode returns true right
	// after this call.
	bCommentBubbleVisible = true;
	bCommentBubblePinned = true;
}

// ---------------------------------------------------------------------------------------------
// Node text
// ---------------------------------------------------------------------------------------------
void UEdGraphNode::ExportCustomProperties(FOutputDevice& Out, uint32 Indent)
{
	const FString Spaces = FString::ChrN((int32)Indent, TEXT(' '));
	for (const UEdGraphPin* Pin : Pins)
	{
		if (!Pin)
		{
			continue;
		}
		FString PinText;
		// Each pin becomes one line, "CustomProperties Pin (...)". Lines kept as unknown follow
		// verbatim, so text this node could not read is written back unchanged.
		Pin->ExportTextItem(PinText, PPF_Delimited);
		Out.Log(Spaces + TEXT("CustomProperties Pin ") + PinText + TEXT("\n"));
	}
	for (const FString& Line : UnknownCustomProperties)
	{
		Out.Log(Spaces + TEXT("CustomProperties ") + Line + TEXT("\n"));
	}
}

namespace
{
	/**
	 * The pins of the node whose pin lines are being read, by id (the index of the first pin of each
	 * id). A node's lines are read one after the other, so the index is kept from one line to the
	 * next; it is built again when another node reads or the node's pins changed in between. This
	 * keeps reading a node with many pins linear.
	 */
	struct FPinIdIndex
	{
		// Node, NumPins and LastPin together tell whether First still describes the node's current
		// pins.
		const UEdGraphNode* Node = nullptr;
		int32 NumPins = 0;
		const UEdGraphPin* LastPin = nullptr;
		// Maps a pin id to the index of the first pin with that id.
		TMap<FGuid, int32> First;

		void Remember(const UEdGraphNode* InNode)
		{
			Node = InNode;
			NumPins = InNode->Pins.Num();
			// Called after each change, so the next lookup finds the cache current and does not
			// rebuild it.
			LastPin = NumPins ? InNode->Pins.Last() : nullptr;
		}
	};

	FPinIdIndex& PinIdIndexOf(const UEdGraphNode* Node)
	{
		// One cache per thread, holding a single node at a time.
		thread_local FPinIdIndex Index;
		const TArray<UEdGraphPin*>& Pins = Node->Pins;
		// The cache counts as current only for the same node with the same pin count and the same
		// last pin. Any difference rebuilds it.
		const bool bCurrent = Index.Node == Node && Index.NumPins == Pins.Num() && Index.LastPin == (Pins.Num() ? Pins.Last() : nullptr);
		if (!bCurrent)
		{
			// Emptied to the size needed (a reset would keep, and clear, the room of the largest node read before).
			Index.First.Empty(Pins.Num());
			for (int32 PinIndex = 0; PinIndex < Pins.Num(); ++PinIndex)
			{
				// Null pins are skipped. For an id that appears twice, only the first index is
				// kept.
				if (Pins[PinIndex] && !Index.First.Contains(Pins[PinIndex]->PinId))
				{
					Index.First.Add(Pins[PinIndex]->PinId, PinIndex);
				}
			}
			Index.Remember(Node);
		}
		return Index;
	}
}

void UEdGraphNode::ImportCustomProperties(const TCHAR* SourceText, FFeedbackContext* Warn)
{
	const TCHAR* P = SkipSpaces(SourceText);
	// The line must start with "Pin", in any case, followed by a space, '(' or a tab. "Pin
	// (PinId=...)" matches and "Pins=..." does not.
	if (FCString::Strnicmp(P, TEXT("Pin"), 3) == 0 && (P[3] == TEXT(' ') || P[3] == TEXT('(') || P[3] == TEXT('\t')))
	{
		P = SkipSpaces(P + 3);
		// The pin is created before parsing because ImportTextItem fills it directly.
		UEdGraphPin* Pin = UEdGraphPin::CreatePin(this);
		if (Pin->ImportTextItem(P, PPF_Delimited, this, nullptr))
		{
			// A pin of the same id read again (the object was read before) replaces the earlier one.
			FPinIdIndex& Index = PinIdIndexOf(this);
			if (const int32* Existing = Index.First.Find(Pin->PinId))
			{
				// The pin is replaced in place, keeping its index, so the cached mapping stays
				// valid.
				Pins[*Existing]->MarkAsGarbage();
				TrashedPins.Add(Pins[*Existing]);
				Pins[*Existing] = Pin;
			}
			else
			{
				// Pins.Add returns the new index, and that index is recorded for the id.
				Index.First.Add(Pin->PinId, Pins.Add(Pin));
			}
			Index.Remember(this);
		}
		else
		{
			// A pin that failed to parse goes to TrashedPins and is freed by the destructor. The
			// whole line is kept as unknown.
			TrashedPins.Add(Pin);
			UnknownCustomProperties.Add(FString(SourceText));
		}
		return;
	}
	// Lines that are not pin lines are kept verbatim for export.
	UnknownCustomProperties.Add(FString(SourceText));
}

void UEdGraphNode::PostLoad()
{
	Super::PostLoad();
}

void UEdGraphNode::PostEditImport()
{
	Super::PostEditImport();
}

// ---------------------------------------------------------------------------------------------
// Resolution of pin references read from text
// ---------------------------------------------------------------------------------------------
namespace UE::EdGraph
{
	/**
	 * Finds the pins that pin text names, by node name and pin id (or legacy pin object name). Each
	 * node's pins are indexed the first time they are asked for, so resolving many references to
	 * nodes with many pins stays linear.
	 */
	class FReferencedPinFinder
	{
	public:
		// Only a reference to the map is kept, so the map must outlive the finder.
		explicit FReferencedPinFinder(const TMap<FString, UEdGraphNode*>& InNodesByTextName) : NodesByTextName(InNodesByTextName) {}

		template <typename TRef>
		UEdGraphPin* Find(const TRef& Ref)
		{
			// A node name that is missing or maps to null yields no pin.
			UEdGraphNode* const* Node = NodesByTextName.Find(Ref.NodeName);
			if (!Node || !*Node)
			{
				return nullptr;
			}
			// A legacy object name, when present, is used instead of the id. Both sides are
			// lowercased, so "Pin_3" finds "pin_3".
			if (!Ref.PinObjectName.IsEmpty())
			{
				UEdGraphPin* const* Pin = IndexOf(*Node, ByObjectName, [](UEdGraphPin* Pin) { const FString& Name = FPinTextAccess::LegacyObjectName(Pin); return Name.ToLower(); }).Find(Ref.PinObjectName.ToLower());
				return Pin ? *Pin : nullptr;
			}
			UEdGraphPin* const* Pin = IndexOf(*Node, ById, [](UEdGraphPin* Pin) { return Pin->PinId; }).Find(Ref.PinId);
			return Pin ? *Pin : nullptr;
		}

	private:
		/** The node's pins by key; the first pin of a key wins, as a search from the front would find it. */
		template <typename TKey, typename TKeyOf>
		static const TMap<TKey, UEdGraphPin*>& IndexOf(const UEdGraphNode* Node, TMap<const UEdGraphNode*, TMap<TKey, UEdGraphPin*>>& Indexes, TKeyOf&& KeyOf)
		{
			// Each node's index is built on first use and then reused. Pins added to the node
			// later are not seen by it.
			if (const TMap<TKey, UEdGraphPin*>* Index = Indexes.Find(Node))
			{
				return *Index;
			}
			TMap<TKey, UEdGraphPin*>& Index = Indexes.Add(Node);
			for (UEdGraphPin* Pin : Node->Pins)
			{
				if (Pin)
				{
					const TKey Key = KeyOf(Pin);
					// The first pin with a key is kept, as a search from the front would find it.
					if (!Index.Contains(Key))
					{
						Index.Add(Key, Pin);
					}
				}
			}
			return Index;
		}

		const TMap<FString, UEdGraphNode*>& NodesByTextName;
		TMap<const UEdGraphNode*, TMap<FGuid, UEdGraphPin*>> ById;
		TMap<const UEdGraphNode*, TMap<FString, UEdGraphPin*>> ByObjectName;
	};

	/** Appends to pin lists without repeats, without searching the lists (a pin may list thousands). */
	class FUniquePinLists
	{
	public:
		void Add(TArray<UEdGraphPin*>& List, UEdGraphPin* Pin)
		{
			// Lists are keyed by address. The first time a list is seen, its set is seeded with
			// the pins already in it, so those are never added again.
			TSet<UEdGraphPin*>* Listed = Seen.Find(&List);
			if (!Listed)
			{
				Listed = &Seen.Add(&List, TSet<UEdGraphPin*>(List));
			}
			bool bAlreadyListed = false;
			// bAlreadyListed tells whether the set already held the pin, so the pin is appended to
			// List only when it is new.
			Listed->Add(Pin, &bAlreadyListed);
			if (!bAlreadyListed)
			{
				List.Add(Pin);
			}
		}

	private:
		TMap<const TArray<UEdGraphPin*>*, TSet<UEdGraphPin*>> Seen;
	};

	/** Calls Visit for every pin of the nodes, passing over null nodes and pins. */
	template <typename TVisit>
	static void ForEachPinOf(const TArray<UEdGraphNode*>& Nodes, TVisit&& Visit)
	{
		for (UEdGraphNode* Node : Nodes)
		{
			if (!Node)
			{
				continue;
			}
			for (UEdGraphPin* Pin : Node->Pins)
			{
				if (Pin)
				{
					Visit(Pin);
				}
			}
		}
	}

	int32 ResolvePendingPinReferences(const TMap<FString, UEdGraphNode*>& NodesByTextName, const TArray<UEdGraphNode*>& Nodes)
	{
		FReferencedPinFinder Finder(NodesByTextName);
		auto Find = [&Finder](const auto& Ref) { return Finder.Find(Ref); };
		FUniquePinLists Lists;
		int32 Dropped = 0;
		// The first pass turns every pending reference into real pointers.
		ForEachPinOf(Nodes, [&](UEdGraphPin* Pin)
		{
			for (const auto& Ref : FPinTextAccess::Links(Pin))
			{
				UEdGraphPin* Other = Find(Ref);
				// Links are added on both pins, so if A lists B and B lists A each still appears
				// once. A reference that does not resolve, or that points back to the same pin,
				// counts as dropped.
				if (Other && Other != Pin)
				{
					Lists.Add(Pin->LinkedTo, Other);
					Lists.Add(Other->LinkedTo, Pin);
				}
				else
				{
					++Dropped;
				}
			}
			for (const auto& Ref : FPinTextAccess::SubPins(Pin))
			{
				// Sub-pin and parent references each set both sides. One that does not resolve is
				// skipped without being counted.
				if (UEdGraphPin* Sub = Find(Ref))
				{
					Lists.Add(Pin->SubPins, Sub);
					Sub->ParentPin = Pin;
				}
			}
			for (const auto& Ref : FPinTextAccess::Parent(Pin))
			{
				if (UEdGraphPin* Parent = Find(Ref))
				{
					Pin->ParentPin = Parent;
					Lists.Add(Parent->SubPins, Pin);
				}
			}
			for (const auto& Ref : FPinTextAccess::PassThrough(Pin))
			{
				if (UEdGraphPin* Through = Find(Ref))
				{
					// When several pass-through references resolve, the last one wins.
					Pin->ReferencePassThroughConnection = Through;
				}
			}
		});
		// Keep the sub-pin order of each parent as its text listed it, then clear what was pending.
		ForEachPinOf(Nodes, [&](UEdGraphPin* Pin)
		{
			// Sub-pins may have been added in the order other pins named them as parent. For
			// example, text listing C,B with SubPins [B,C,D] becomes [C,B,D].
			const auto& SubRefs = FPinTextAccess::SubPins(Pin);
			if (SubRefs.Num() > 0)
			{
				TArray<UEdGraphPin*> Ordered;
				FUniquePinLists OrderedLists;
				for (const auto& Ref : SubRefs)
				{
					if (UEdGraphPin* Sub = Find(Ref))
					{
						OrderedLists.Add(Ordered, Sub);
					}
				}
				for (UEdGraphPin* Sub : Pin->SubPins)
				{
					OrderedLists.Add(Ordered, Sub);
				}
				Pin->SubPins = MoveTemp(Ordered);
			}
		});
		// Pending references are cleared for every node, so a second call resolves nothing again.
		for (UEdGraphNode* Node : Nodes)
		{
			DiscardPendingPinReferences(Node);
		}
		// Only unresolved links are counted. Sub-pin, parent and pass-through misses are not.
		return Dropped;
	}

	void DiscardPendingPinReferences(UEdGraphNode* Node)
	{
		if (!Node)
		{
			return;
		}
		for (UEdGraphPin* Pin : Node->Pins)
		{
			if (Pin)
			{
				FPinTextAccess::Links(Pin).Reset();
				FPinTextAccess::SubPins(Pin).Reset();
				FPinTextAccess::Parent(Pin).Reset();
				FPinTextAccess::PassThrough(Pin).Reset();
			}
		}
	}

	UEdGraphPin* CreatePinFromLegacyText(UEdGraphNode* Node, const FString& PinObjectName, const TArray<TPair<FString, FString>>& Properties)
	{
		if (!Node)
		{
			return nullptr;
		}
		// The legacy properties use the same member names as the pin's text; LinkedTo and the pin
		// lists name pins as EdGraphPin'<Node>.<PinObject>'.
		FString Text = TEXT("(");
		TArray<TPair<FString, FString>> Refs;
		for (const TPair<FString, FString>& Property : Properties)
		{
			// Pin references are held back. Every other property goes into "(Key=Value,...,)",
			// which ends with a trailing comma before the ")".
			if (Property.Key.Equals(TEXT("LinkedTo"), ESearchCase::IgnoreCase) || Property.Key.Equals(TEXT("SubPins"), ESearchCase::IgnoreCase) || Property.Key.Equals(TEXT("ParentPin"), ESearchCase::IgnoreCase))
			{
				Refs.Add(Property);
				continue;
			}
			Text += Property.Key + TEXT("=") + Property.Value + TEXT(",");
		}
		Text += TEXT(")");
		UEdGraphPin* Pin = UEdGraphPin::CreatePin(Node);
		const TCHAR* P = *Text;
		// On a parse failure the pin goes to the node's trash list and Pins stays unchanged.
		if (!Pin->ImportTextItem(P, PPF_Delimited, Node, nullptr))
		{
			FPinTextAccess::Trashed(Node).Add(Pin);
			return nullptr;
		}
		// Stored so that FReferencedPinFinder can find this pin by its old object name.
		FPinTextAccess::LegacyObjectName(Pin) = PinObjectName;
		for (const TPair<FString, FString>& Ref : Refs)
		{
			const FString Path = ReferencePath(Ref.Value);
			int32 Dot = INDEX_NONE;
			// A reference whose path has no '.' names no pin and is skipped.
			if (Path.IsEmpty() || !Path.FindLastChar(TEXT('.'), Dot))
			{
				continue;
			}
			// LinkedTo and SubPins go to their own lists, and any other key, which can only be
			// ParentPin, goes to Parent.
			auto& Target = Ref.Key.Equals(TEXT("LinkedTo"), ESearchCase::IgnoreCase) ? FPinTextAccess::Links(Pin) : (Ref.Key.Equals(TEXT("SubPins"), ESearchCase::IgnoreCase) ? FPinTextAccess::SubPins(Pin) : FPinTextAccess::Parent(Pin));
			auto& Added = Target.AddDefaulted_GetRef();
			// The node name is what comes after the last ':' and then after the last '.'. For
			// example, "Pkg.Graph:Node_1.Pin_2" gives node "Node_1" and pin "Pin_2".
			FString NodeName = Path.Left(Dot);
			int32 Colon = INDEX_NONE;
			if (NodeName.FindLastChar(TEXT(':'), Colon))
			{
				NodeName = NodeName.Mid(Colon + 1);
			}
			int32 InnerDot = INDEX_NONE;
			if (NodeName.FindLastChar(TEXT('.'), InnerDot))
			{
				NodeName = NodeName.Mid(InnerDot + 1);
			}
			Added.NodeName = NodeName;
			Added.PinObjectName = Path.Mid(Dot + 1);
		}
		// Appended at the end. Its references stay pending until ResolvePendingPinReferences runs.
		Node->Pins.Add(Pin);
		return Pin;
	}
}
