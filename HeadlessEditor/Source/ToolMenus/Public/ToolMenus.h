// The editor's tool menus: menus and toolbars that modules extend with entries. Nothing is
// drawn; entries are recorded with their owner, and Headless/HeadlessToolMenus.h lists and
// runs them. Start-up callbacks run once the program has loaded its modules (and at once when
// registered after that).
#pragma once

#include "CoreMinimal.h"
#include "ToolMenu.h"
#include "ToolMenuEntry.h"
#include "ToolMenuOwner.h"
#include "ToolMenuSection.h"
#include "UObject/Object.h"
#include "ToolMenus.generated.h"

UCLASS()
class TOOLMENUS_API UToolMenus : public UObject
{
	GENERATED_BODY()

public:
	UToolMenus();

	/** The tool menus, or null before they exist (and after shut-down). */
	static UToolMenus* Get();

	/** True while menus can be shown (the Slate application runs). */
	static bool IsToolMenuUIEnabled();

	/** Runs InDelegate once start-up has finished (at once when it already has). */
	static FDelegateHandle RegisterStartupCallback(const FSimpleMulticastDelegate::FDelegate& InDelegate);

	/** Removes start-up callbacks bound to the object, or the one of the handle. */
	static void UnRegisterStartupCallback(FDelegateUserObjectConst InUserPointer);
	static void UnRegisterStartupCallback(FDelegateHandle InHandle);

	/** Removes every entry and section the owner added. */
	static void UnregisterOwner(FToolMenuOwner InOwner);
	void UnregisterOwnerInternal(FToolMenuOwner InOwner);

	/** The menu of that name, made (unregistered) when missing, so entries can be added ahead of it. */
	UToolMenu* ExtendMenu(const FName Name);

	UToolMenu* RegisterMenu(const FName Name, const FName Parent = NAME_None, EMultiBoxType Type = EMultiBoxType::Menu,
		bool bWarnIfAlreadyRegistered = true);
	UToolMenu* FindMenu(const FName Name);
	bool IsMenuRegistered(const FName Name) const;
	void RemoveMenu(const FName MenuName);

	void RefreshAllWidgets() {}

	/** The owner that FToolMenuOwnerScoped made current, if any. */
	FToolMenuOwner CurrentOwner() const;
	void PushOwner(const FToolMenuOwner InOwner);
	void PopOwner(const FToolMenuOwner InOwner);

	/** Menus in the order they were first named. */
	const TArray<UToolMenu*>& GetMenus() const { return MenuList; }

	/** The menus are held here, outside reflected properties. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	TMap<FName, UToolMenu*> Menus;
	TArray<UToolMenu*> MenuList;
	TArray<FToolMenuOwner> OwnerStack;
};
