// Headless-only: driving the tool menus without a screen (the program and its console, tests).
#pragma once

#include "CoreMinimal.h"

struct FHeadlessToolMenuEntryInfo
{
	FName MenuName;
	FName SectionName;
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

	/** Every entry of every menu, menus in creation order, sections and entries in order. */
	TOOLMENUS_API TArray<FHeadlessToolMenuEntryInfo> ListEntries();

	/** Runs the action of the entry named Name ("Entry" or "Menu.Name:Entry"), as a click
	 *  would. False with a one-line reason when there is no such entry or it cannot run. */
	TOOLMENUS_API bool ExecuteEntry(const FName Name, FString& OutError);

	/** One line for the console: "Menu / Section / Entry [Kind]: Label (owner X)". */
	TOOLMENUS_API FString DescribeEntry(const FHeadlessToolMenuEntryInfo& Entry);
}
