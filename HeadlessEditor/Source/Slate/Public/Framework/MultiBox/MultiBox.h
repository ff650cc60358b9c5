// A built menu or toolbar: its blocks (buttons, combo buttons, menu entries, separators) in order.
// Headless: blocks are records; the widget a builder makes holds its multi-box so that the
// program's console and tests can list and click the entries.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/MultiBox/MultiBoxDefs.h"
#include "Framework/SlateDelegates.h"
#include "Layout/Visibility.h"
#include "Textures/SlateIcon.h"

class SWidget;

/** One entry of a multi-box. */
class SLATE_API FMultiBlock
{
public:
	FMultiBlock(EMultiBlockType InType, FName InExtensionHook, FName InSection)
		: Type(InType), ExtensionHook(InExtensionHook), Section(InSection)
	{
	}

	EMultiBlockType GetType() const { return Type; }
	FName GetExtensionHook() const { return ExtensionHook; }
	/** The section (the hook given to BeginSection) the block was added in. */
	FName GetSection() const { return Section; }
	const FUIAction& GetDirectActions() const { return Action; }

	EMultiBlockType Type;
	FName ExtensionHook;
	FName Section;
	TAttribute<FText> Label;
	TAttribute<FText> ToolTip;
	TAttribute<FSlateIcon> Icon;
	FUIAction Action;
	EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button;
	FName TutorialHighlightName;
	/** A combo button's menu. */
	FOnGetContent MenuContentGenerator;
	bool bSimpleComboBox = false;
	TAttribute<EVisibility> Visibility;
};

/** The blocks of one menu or toolbar. */
class SLATE_API FMultiBox : public TSharedFromThis<FMultiBox>
{
public:
	FMultiBox(EMultiBoxType InType, bool bInShouldCloseWindowAfterMenuSelection)
		: Type(InType), bShouldCloseWindowAfterMenuSelection(bInShouldCloseWindowAfterMenuSelection)
	{
	}

	EMultiBoxType GetType() const { return Type; }
	bool ShouldCloseWindowAfterMenuSelection() const { return bShouldCloseWindowAfterMenuSelection; }
	const TArray<TSharedRef<const FMultiBlock>>& GetBlocks() const { return Blocks; }
	void AddMultiBlock(TSharedRef<const FMultiBlock> InBlock) { Blocks.Add(MoveTemp(InBlock)); }

	/** The style set the menu was built with (null: the core style). */
	const class ISlateStyle* StyleSet = nullptr;

private:
	EMultiBoxType Type;
	bool bShouldCloseWindowAfterMenuSelection;
	TArray<TSharedRef<const FMultiBlock>> Blocks;
};
