// Private access of the graph code to pin internals.
#pragma once

#include "EdGraph/EdGraphPin.h"
#include "EdGraph/EdGraphNode.h"

namespace UE::EdGraph::Private
{
	/** Access to the pin's pending references for the graph-level resolution. */
	struct FPinTextAccess
	{
		static auto& Links(UEdGraphPin* Pin) { return Pin->PendingLinks; }
		static auto& SubPins(UEdGraphPin* Pin) { return Pin->PendingSubPins; }
		static auto& Parent(UEdGraphPin* Pin) { return Pin->PendingParent; }
		static auto& PassThrough(UEdGraphPin* Pin) { return Pin->PendingPassThrough; }
		static FString& UnresolvedDefaultObject(UEdGraphPin* Pin) { return Pin->UnresolvedDefaultObject; }
		static FString& FriendlyNameSource(UEdGraphPin* Pin) { return Pin->FriendlyNameSource; }
		static FString& DefaultTextSource(UEdGraphPin* Pin) { return Pin->DefaultTextSource; }
		static FString& LegacyObjectName(UEdGraphPin* Pin) { return Pin->LegacyObjectName; }
		static TArray<UEdGraphPin*>& Trashed(UEdGraphNode* Node) { return Node->TrashedPins; }
	};
}

