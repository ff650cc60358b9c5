// UMaterialGraphNode_Comment: the graph node of a material's editor comment.
#pragma once

#include "CoreMinimal.h"
#include "EdGraphNode_Comment.h"
#include "MaterialGraphNode_Comment.generated.h"

class UMaterialExpressionComment;

UCLASS(MinimalAPI)
class UMaterialGraphNode_Comment : public UEdGraphNode_Comment
{
	GENERATED_BODY()

public:
	UMaterialGraphNode_Comment() = default;
	explicit UMaterialGraphNode_Comment(const FObjectInitializer& ObjectInitializer) : UEdGraphNode_Comment(ObjectInitializer) {}

	UPROPERTY(Instanced)
	TObjectPtr<UMaterialExpressionComment> MaterialExpressionComment = nullptr;

	virtual bool CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const override;
	virtual void PostPasteNode() override;
	virtual void PrepareForCopying() override;
	/** Undoes what PrepareForCopying changed once the node has been copied. */
	void PostCopyNode();
};
