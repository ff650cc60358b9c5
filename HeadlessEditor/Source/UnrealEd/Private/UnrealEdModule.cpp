// The UnrealEd module: editor-side graph classes.
#include "EdGraphNode_Comment.h"
#include "Headless/ClassRegistration.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, UnrealEd)

BEGIN_NAMESPACED_ENUM(ECommentBoxMode, "/Script/UnrealEd")
	ENUM_VALUE(GroupMovement)
	ENUM_VALUE(NoGroupMovement)
END_ENUM

BEGIN_CLASS(UEdGraphNode_Comment, "/Script/UnrealEd")
	PROP(CommentColor, CPF_Edit, "Category=Comment")
	PROP(FontSize, CPF_Edit, "Category=Comment")
	PROP(bCommentBubbleVisible_InDetailsPanel, CPF_Edit, "Category=Comment")
	PROP(bColorCommentBubble, CPF_Edit, "Category=Comment")
	PROP(MoveMode, CPF_Edit, "Category=Comment")
	PROP(CommentDepth, CPF_None, "")
END_CLASS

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
