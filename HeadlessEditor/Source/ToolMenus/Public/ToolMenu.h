// One tool menu (a toolbar or a menu) and its sections.
#pragma once

#include "CoreMinimal.h"
#include "Framework/MultiBox/MultiBoxDefs.h"
#include "ToolMenuSection.h"
#include "UObject/Object.h"
#include "ToolMenu.generated.h"

UCLASS()
class TOOLMENUS_API UToolMenu : public UObject
{
	GENERATED_BODY()

public:
	UToolMenu();

	/** The section of that name, added (with the current owner) when missing. */
	FToolMenuSection& FindOrAddSection(const FName SectionName);
	FToolMenuSection& FindOrAddSection(const FName SectionName, const TAttribute<FText>& InLabel);
	FToolMenuSection& AddSection(const FName SectionName, const TAttribute<FText>& InLabel = TAttribute<FText>());
	FToolMenuSection* FindSection(const FName SectionName);
	void RemoveSection(const FName SectionName);

	/** Adds an entry to a section (made when missing). */
	void AddMenuEntry(const FName SectionName, const FToolMenuEntry& Args);

	FName GetMenuName() const { return MenuName; }

	FName MenuName;
	FName MenuParent;
	EMultiBoxType MenuType = EMultiBoxType::Menu;
	bool bRegistered = false;
	TArray<FToolMenuSection> Sections;
};
