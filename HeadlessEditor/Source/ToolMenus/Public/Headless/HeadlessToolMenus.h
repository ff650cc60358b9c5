// Headless-only: driving the tool menus without a screen (the program and its console, tests).
#pragma once

#include "CoreMinimal.h"

class FExtender;

struct FHeadlessToolMenuEntryInfo
{
	FName MenuName;
	FName SectionName;
	/** The entry's name. An entry added by a toolbar extender has none: it is listed as
	 *  "<Section>#<n>" (n counts from 1 in its section). An entry of a combo button's menu is
	 *  "<ComboEntry>/<n>" (n counts the menu's clickable entries from 1). */
	FName EntryName;
	FString Label;
	FString ToolTip;
	/** "ToolBarButton", "ToolBarComboButton", "MenuEntry", ... */
	FString Kind;
	FString Owner;
	bool bHasAction = false;
};

namespace HeadlessToolMenus
{
	/** Creates the tool menus object (the ToolMenus module's start-up does it). */
	TOOLMENUS_API void Initialize();

	/** Runs the registered start-up callbacks once; later registrations then run at once. */
	TOOLMENUS_API void RunStartupCallbacks();

	/** Whether RunStartupCallbacks has run. */
	TOOLMENUS_API bool HasStartupRun();

	/** Forgets every menu and callback (the ToolMenus module's shut-down). */
	TOOLMENUS_API void Shutdown();

	/** The extenders an editor applies to the toolbar of that menu when it builds it (the toolbar
	 *  extensibility manager of the editor's module); an empty function removes the source. */
	TOOLMENUS_API void SetToolBarExtenderSource(const FName MenuName, TFunction<TSharedPtr<FExtender>()> Source);

	/** Every entry of every menu, menus in creation order, sections and entries in order; after
	 *  a menu's own entries, those its toolbar extenders add; after a combo button, the entries
	 *  of its menu (the menu is built for the listing, as opening it would). */
	TOOLMENUS_API TArray<FHeadlessToolMenuEntryInfo> ListEntries();

	/** Runs the action of the entry named Name ("Entry" or "Menu.Name:Entry", names as
	 *  ListEntries gives them), as a click would: a combo button's main part, or an entry of its
	 *  menu. False with a one-line reason when there is no such entry or it cannot run. */
	TOOLMENUS_API bool ExecuteEntry(const FName Name, FString& OutError);

	/** One line for the console: Menu:Entry "Label". */
	TOOLMENUS_API FString DescribeEntry(const FHeadlessToolMenuEntryInfo& Entry);
}
