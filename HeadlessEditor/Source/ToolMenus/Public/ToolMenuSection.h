// A named group of entries in a tool menu.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "ToolMenuEntry.h"

struct TOOLMENUS_API FToolMenuSection
{
	FToolMenuSection() = default;

	/** Adds the entry, or replaces the entry of the same name; stamps the current owner on it. */
	FToolMenuEntry& AddEntry(const FToolMenuEntry& Args);

	FToolMenuEntry& AddMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
		const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction,
		const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, const FName InTutorialHighlightName = NAME_None);

	FToolMenuEntry& AddSeparator(const FName InName);

	FToolMenuEntry* FindEntry(const FName InName);
	const FToolMenuEntry* FindEntry(const FName InName) const;

	/** Removes the entries of the owner; returns how many went. */
	int32 RemoveEntriesByOwner(const FToolMenuOwner InOwner);

	FName Name;
	TAttribute<FText> Label;
	FToolMenuOwner Owner;
	TArray<FToolMenuEntry> Blocks;
};
