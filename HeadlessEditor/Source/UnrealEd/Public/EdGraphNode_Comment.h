// UEdGraphNode_Comment: a comment box of a graph (any graph kind).
#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphNode_Comment.generated.h"

UENUM()
namespace ECommentBoxMode
{
	enum Type
	{
		// Moving the comment moves the nodes it covers.
		GroupMovement,
		NoGroupMovement,
	};
}

UCLASS()
class UNREALED_API UEdGraphNode_Comment : public UEdGraphNode
{
	GENERATED_BODY()

public:
	UEdGraphNode_Comment();
	explicit UEdGraphNode_Comment(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, Category = Comment)
	FLinearColor CommentColor = FLinearColor::White;

	UPROPERTY(EditAnywhere, Category = Comment)
	int32 FontSize = 18;

	UPROPERTY(EditAnywhere, Category = Comment)
	bool bCommentBubbleVisible_InDetailsPanel = true;

	UPROPERTY(EditAnywhere, Category = Comment)
	bool bColorCommentBubble = false;

	UPROPERTY(EditAnywhere, Category = Comment)
	TEnumAsByte<ECommentBoxMode::Type> MoveMode = ECommentBoxMode::GroupMovement;

	// Drawing order of overlapping comments.
	UPROPERTY()
	int32 CommentDepth = -1;

	/** The comment's text. */
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const override { return true; }
	virtual bool GetCanRenameNode() const override { return true; }
	void OnRenameNode(const FString& NewName) { NodeComment = NewName; }
};
