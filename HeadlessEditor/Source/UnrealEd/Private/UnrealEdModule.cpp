// The UnrealEd module: editor-side graph classes.
#include "EdGraphNode_Comment.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, UnrealEd)

UEdGraphNode_Comment::UEdGraphNode_Comment()
{
	NodeWidth = 400;
	NodeHeight = 100;
	bCanRenameNode = true;
	bCommentBubblePinned = true;
	bCommentBubbleVisible = true;
}

UEdGraphNode_Comment::UEdGraphNode_Comment(const FObjectInitializer& ObjectInitializer)
	: UEdGraphNode(ObjectInitializer)
{
	NodeWidth = 400;
	NodeHeight = 100;
	bCanRenameNode = true;
	bCommentBubblePinned = true;
	bCommentBubbleVisible = true;
}

FText UEdGraphNode_Comment::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return FText::FromString(NodeComment);
}
