// Fuzz target: whatever bytes arrive as node text (the graph editors' clipboard), asking whether they
// paste and pasting them into a Blueprint's event graph never crash; what was pasted copies to text
// that pastes again into as many nodes; pin lines read into a node of any kind without harm.
//   - nodes were made only when the text was said to paste;
//   - the copy of the pasted nodes pastes into the same number of nodes;
//   - reading the text as a node's pin lines (CustomProperties) leaves pins that belong to that node.
// Each input ends as a task of the editor does: the garbage collector frees what the input made
// (the pasted nodes, their pins, the objects the import made on the side), so memory and speed stay
// the same however long the target runs.
#include "CoreMinimal.h"
#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphPin.h"
#include "GameFramework/Actor.h"
#include "K2Node_CustomEvent.h"
#include "K2Node_Knot.h"
#include "Misc/OutputDevice.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdint>
#include <cstdlib>

namespace
{
	struct FTargets
	{
		UBlueprint* Blueprint = nullptr;
		UEdGraph* EventGraph = nullptr;
		UEdGraph* CopyGraph = nullptr;
	};

	FTargets& Targets()
	{
		static FTargets* Made = []
		{
			FTargets* New = new FTargets();
			UPackage* Package = CreatePackage(TEXT("/Game/Fuzz/BP_NodeText"));
			Package->AddToRoot();
			New->Blueprint = FKismetEditorUtilities::CreateBlueprint(AActor::StaticClass(), Package, FName(TEXT("BP_NodeText")), BPTYPE_Normal, UBlueprint::StaticClass(), UBlueprintGeneratedClass::StaticClass());
			New->Blueprint->AddToRoot();
			New->EventGraph = FBlueprintEditorUtils::FindEventGraph(New->Blueprint);
			New->CopyGraph = FBlueprintEditorUtils::CreateNewGraph(New->Blueprint, FName(TEXT("CopyGraph")), UEdGraph::StaticClass(), UEdGraphSchema_K2::StaticClass());
			FBlueprintEditorUtils::AddUbergraphPage(New->Blueprint, New->CopyGraph);
			return New;
		}();
		return *Made;
	}

	void Empty(UEdGraph* Graph)
	{
		const TArray<TObjectPtr<UEdGraphNode>> Nodes = Graph->Nodes;
		for (UEdGraphNode* Node : Nodes)
		{
			Graph->RemoveNode(Node);
		}
	}

	template <typename NodeType>
	void ReadPinLines(UEdGraph* Graph, const FString& Text)
	{
		NodeType* Node = NewObject<NodeType>(Graph);
		Node->ImportCustomProperties(*Text, nullptr);
		for (const UEdGraphPin* Pin : Node->Pins)
		{
			if (!Pin || Pin->GetOwningNode() != Node)
			{
				std::abort();
			}
		}
		FStringOutputDevice Exported;
		Node->ExportCustomProperties(Exported, 0);
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FTargets& Fuzz = Targets();
	const FString Text(static_cast<int32>(Size), reinterpret_cast<const UTF8CHAR*>(Data));

	const bool bCanImport = FEdGraphUtilities::CanImportNodesFromText(Fuzz.EventGraph, Text);
	TSet<UEdGraphNode*> Pasted;
	FEdGraphUtilities::ImportNodesFromText(Fuzz.EventGraph, Text, Pasted);
	if (Pasted.Num() > 0 && !bCanImport)
	{
		std::abort();
	}
	if (Pasted.Num() > 0)
	{
		TSet<UObject*> ToCopy;
		for (UEdGraphNode* Node : Pasted)
		{
			ToCopy.Add(Node);
		}
		FString Copied;
		FEdGraphUtilities::ExportNodesToText(ToCopy, Copied);
		TSet<UEdGraphNode*> PastedAgain;
		FEdGraphUtilities::ImportNodesFromText(Fuzz.CopyGraph, Copied, PastedAgain);
		if (PastedAgain.Num() != Pasted.Num())
		{
			std::abort();
		}
	}

	ReadPinLines<UK2Node_Knot>(Fuzz.EventGraph, Text);
	ReadPinLines<UK2Node_CustomEvent>(Fuzz.EventGraph, Text);

	Empty(Fuzz.EventGraph);
	Empty(Fuzz.CopyGraph);
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	return 0;
}
