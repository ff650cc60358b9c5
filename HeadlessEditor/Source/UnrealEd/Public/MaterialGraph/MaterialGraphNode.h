// UMaterialGraphNode: the graph node of one material expression.
#pragma once

#include "CoreMinimal.h"
#include "MaterialGraph/MaterialGraphNode_Base.h"
#include "MaterialGraphNode.generated.h"

class UMaterialExpression;

UCLASS(MinimalAPI)
class UMaterialGraphNode : public UMaterialGraphNode_Base
{
	GENERATED_BODY()

public:
	UMaterialGraphNode() = default;
	explicit UMaterialGraphNode(const FObjectInitializer& ObjectInitializer) : UMaterialGraphNode_Base(ObjectInitializer) {}

	/** The expression this node shows (a sub-object of the node in node text). */
	UPROPERTY(Instanced)
	TObjectPtr<UMaterialExpression> MaterialExpression = nullptr;

	/** Input pins for the expression's inputs, output pins for its outputs. */
	virtual void AllocateDefaultPins() override;
	virtual void PostPasteNode() override;
	virtual void PrepareForCopying() override;
	/** Undoes what PrepareForCopying changed once the node has been copied. */
	virtual void PostCopyNode();
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
