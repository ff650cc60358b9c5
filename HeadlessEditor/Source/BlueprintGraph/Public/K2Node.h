// UK2Node: the base of Blueprint graph nodes.
#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "K2Node.generated.h"

class UBlueprint;
class UEdGraphSchema_K2;

UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node : public UEdGraphNode
{
	GENERATED_BODY()

public:
	UK2Node() = default;
	explicit UK2Node(const FObjectInitializer& ObjectInitializer) : UEdGraphNode(ObjectInitializer) {}

	/** K2 nodes go into graphs with the K2 schema (or a schema derived from it). */
	virtual bool CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const override;
	/** Whether the node has no exec pins (a pure node). */
	virtual bool IsNodePure() const { return false; }
	/** Whether changing this node changes the Blueprint's structure (its members). */
	virtual bool NodeCausesStructuralBlueprintChange() const { return false; }
	virtual bool ShouldShowNodeProperties() const { return false; }
	virtual bool IsNodeSafeToIgnore() const { return false; }
	/** The name of the menu category the node is offered in. */
	virtual FText GetMenuCategory() const { return FText::GetEmpty(); }

	/** The Blueprint that owns the node's graph. */
	UBlueprint* GetBlueprint() const;
	UEdGraphPin* GetExecPin() const;
	UEdGraphPin* GetThenPin() const;
	/** The first visible data output (for simple getters). */
	UEdGraphPin* FindFirstDataOutput() const;

	/** Creates the exec input "execute" and output "then". */
	void CreateExecPins();
	/**
	 * Whether this node can make all of its pins again from what it knows (its signature, its
	 * variable's type). Nodes that cannot (a call of a function this editor does not know, node kinds
	 * whose pins only their text describes) keep their pins as they are when reconstructed.
	 */
	virtual bool HasKnownPinLayout() const { return false; }
	/** Rebuilds the pins and refreshes links (the editor's "Refresh Nodes"), when the layout is known. */
	virtual void ReconstructNode() override;
};
