// Fuzz target: whatever bytes arrive as node text pasted into a material's graph never crash, and
// what was pasted behaves:
//   - every pasted node is in the graph; the expressions of the pasted material nodes move into the
//     material, as a paste does (root nodes are removed), and belong to it;
//   - the material compiles (or reports what it refuses) without harm, whatever the wires form;
//   - the pasted nodes copy to text that pastes again into as many nodes.
// Each input works on new materials of the transient package that the garbage collector frees at
// the end, so memory and speed stay the same however long the target runs.
#include "CoreMinimal.h"
#include "EdGraphUtilities.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "MaterialEditingLibrary.h"
#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Root.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpression.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace
{
	void Fail(const char* Why)
	{
		std::fprintf(stderr, "FuzzMaterialNodeText: %s\n", Why);
		std::abort();
	}

	/** A new material in the transient package with its graph, as the material editor opens it. */
	UMaterialGraph* NewMaterialGraph()
	{
		UMaterial* Material = NewObject<UMaterial>(GetTransientPackage(), NAME_None);
		UMaterialGraph* Graph = CastChecked<UMaterialGraph>(FBlueprintEditorUtils::CreateNewGraph(Material, NAME_None, UMaterialGraph::StaticClass(), UMaterialGraphSchema::StaticClass()));
		Graph->Material = Material;
		Material->MaterialGraph = Graph;
		Graph->RebuildGraph();
		return Graph;
	}

	/** Pastes Text into Graph as the material paste does; returns the pasted nodes that remain. */
	TSet<UEdGraphNode*> Paste(UMaterialGraph* Graph, const FString& Text)
	{
		UMaterial* Material = Graph->Material;
		TSet<UEdGraphNode*> Pasted;
		FEdGraphUtilities::ImportNodesFromText(Graph, Text, Pasted);
		TSet<UEdGraphNode*> Kept;
		for (UEdGraphNode* Node : Pasted)
		{
			if (!Node || !Graph->Nodes.Contains(Node))
			{
				Fail("a pasted node is not in the graph");
			}
			if (Node->IsA<UMaterialGraphNode_Root>())
			{
				Graph->RemoveNode(Node);
				continue;
			}
			Kept.Add(Node);
			UMaterialGraphNode* MaterialNode = Cast<UMaterialGraphNode>(Node);
			if (MaterialNode && MaterialNode->MaterialExpression)
			{
				UMaterialExpression* Expression = MaterialNode->MaterialExpression;
				Expression->Rename(nullptr, Material, REN_DoNotDirty | REN_DontCreateRedirectors);
				Expression->Material = Material;
				Material->GetExpressionCollection().Expressions.Add(Expression);
				if (Expression->GetOuter() != Material)
				{
					Fail("a pasted expression does not belong to the material");
				}
			}
		}
		return Kept;
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text(static_cast<int32>(Size), reinterpret_cast<const UTF8CHAR*>(Data));

	UMaterialGraph* Graph = NewMaterialGraph();
	const TSet<UEdGraphNode*> Pasted = Paste(Graph, Text);
	UMaterialEditingLibrary::RecompileMaterial(Graph->Material);

	if (Pasted.Num() > 0)
	{
		TSet<UObject*> ToCopy;
		for (UEdGraphNode* Node : Pasted)
		{
			ToCopy.Add(Node);
		}
		FString Copied;
		FEdGraphUtilities::ExportNodesToText(ToCopy, Copied);
		UMaterialGraph* CopyGraph = NewMaterialGraph();
		const TSet<UEdGraphNode*> PastedAgain = Paste(CopyGraph, Copied);
		if (PastedAgain.Num() != Pasted.Num())
		{
			std::fprintf(stderr, "FuzzMaterialNodeText: %d nodes pasted, %d after a copy\n", Pasted.Num(), PastedAgain.Num());
			std::abort();
		}
		UMaterialEditingLibrary::RecompileMaterial(CopyGraph->Material);
	}

	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	return 0;
}
