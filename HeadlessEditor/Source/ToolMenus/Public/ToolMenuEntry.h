// One entry of a tool menu: a button, a combo button or a menu entry. Entries are recorded,
// not drawn; the console and tests list them and run their actions.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/MultiBox/MultiBoxDefs.h"
#include "Framework/SlateDelegates.h"
#include "Textures/SlateIcon.h"
#include "ToolMenuOwner.h"

/** The action of an entry (the engine also takes commands here; the headless editor needs actions). */
struct FToolUIActionChoice
{
	FToolUIActionChoice() = default;
	FToolUIActionChoice(const FUIAction& InAction) : Action(InAction), bHasAction(true) {}
	FToolUIActionChoice(const FExecuteAction& InExecuteAction) : Action(InExecuteAction), bHasAction(true) {}

	const FUIAction* GetUIAction() const { return bHasAction ? &Action : nullptr; }

private:
	FUIAction Action;
	bool bHasAction = false;
};

struct FToolMenuEntryToolBarData
{
	/** The menu a combo button opens. */
	FOnGetContent ComboButtonContextMenuGenerator;
	bool bSimpleComboBox = false;
	TAttribute<FText> LabelOverride;
};

struct TOOLMENUS_API FToolMenuEntry
{
	FToolMenuEntry();
	FToolMenuEntry(const FToolMenuOwner InOwner, const FName InName, EMultiBlockType InType);

	static FToolMenuEntry InitMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
		const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction,
		const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, const FName InTutorialHighlightName = NAME_None);

	static FToolMenuEntry InitToolBarButton(const FName InName, const FToolUIActionChoice& InAction,
		const TAttribute<FText>& InLabel = TAttribute<FText>(), const TAttribute<FText>& InToolTip = TAttribute<FText>(),
		const TAttribute<FSlateIcon>& InIcon = TAttribute<FSlateIcon>(),
		const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, FName InTutorialHighlightName = NAME_None);

	static FToolMenuEntry InitComboButton(const FName InName, const FToolUIActionChoice& InAction, const FOnGetContent& InMenuContentGenerator,
		const TAttribute<FText>& InLabel = TAttribute<FText>(), const TAttribute<FText>& InToolTip = TAttribute<FText>(),
		const TAttribute<FSlateIcon>& InIcon = TAttribute<FSlateIcon>(), bool bInSimpleComboBox = false, FName InTutorialHighlightName = NAME_None);

	static FToolMenuEntry InitSeparator(const FName InName);

	/** The entry's action, or null when it has none. */
	const FUIAction* GetActionForCommand() const { return Action.GetUIAction(); }

	bool IsSubMenu() const { return false; }

	FName Name;
	FToolMenuOwner Owner;
	EMultiBlockType Type = EMultiBlockType::None;
	EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button;
	FName TutorialHighlightName;
	TAttribute<FText> Label;
	TAttribute<FText> ToolTip;
	TAttribute<FSlateIcon> Icon;
	FToolUIActionChoice Action;
	FToolMenuEntryToolBarData ToolBarData;
};
