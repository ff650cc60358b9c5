// Builders of menus and toolbars made in code: sections, buttons, combo buttons and menu entries,
// with extenders applied at their hooks. MakeWidget gives the built menu or toolbar as a widget.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/MultiBox/MultiBox.h"
#include "Framework/MultiBox/MultiBoxDefs.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Framework/SlateDelegates.h"
#include "Layout/Visibility.h"
#include "Textures/SlateIcon.h"

class FUICommandList;
class ISlateStyle;
class SWidget;

/** Whether a toolbar may be customised by the user (never, here). */
struct SLATE_API FMultiBoxCustomization
{
	static const FMultiBoxCustomization None;

	static FMultiBoxCustomization AllowCustomization(FName InCustomizationName) { return FMultiBoxCustomization(InCustomizationName); }

	FName GetCustomizationName() const { return CustomizationName; }

private:
	explicit FMultiBoxCustomization(FName InCustomizationName) : CustomizationName(InCustomizationName) {}

	FName CustomizationName;
};

/** What every builder has: the multi-box being filled, the current section and the extender. */
class SLATE_API FMultiBoxBuilder
{
public:
	FMultiBoxBuilder(EMultiBoxType InType, bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList,
		TSharedPtr<FExtender> InExtender);
	virtual ~FMultiBoxBuilder() = default;

	/** The built menu or toolbar as a widget. */
	virtual TSharedRef<SWidget> MakeWidget();

	TSharedRef<FMultiBox> GetMultiBox() { return MultiBox; }

	void PushCommandList(const TSharedRef<const FUICommandList> InCommandList) { CommandListStack.Add(InCommandList); }
	void PopCommandList() { if (CommandListStack.Num() > 0) { CommandListStack.Pop(); } }
	TSharedPtr<const FUICommandList> GetTopCommandList() const { return CommandListStack.Num() > 0 ? CommandListStack.Last() : nullptr; }

	void PushExtender(TSharedRef<FExtender> InExtender) { ExtenderStack.Add(InExtender); }
	void PopExtender() { if (ExtenderStack.Num() > 0) { ExtenderStack.Pop(); } }

protected:
	/** Adds a block in the current section. */
	FMultiBlock& AddBlock(EMultiBlockType InType, FName InExtensionHook);

	/** Runs the extenders' extensions of the hook at the position (each hook and position once at a time). */
	void ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition);
	virtual void ApplyExtension(const FExtender& Extender, FName InExtensionHook, EExtensionHook::Position HookPosition) = 0;

	TSharedRef<FMultiBox> MultiBox;
	TArray<TSharedPtr<const FUICommandList>> CommandListStack;
	TArray<TSharedPtr<FExtender>> ExtenderStack;
	FName CurrentSection;
	bool bSectionOpen = false;

private:
	TArray<TPair<FName, int32>> HooksBeingApplied;
};

/** Builds a pop-up or pull-down menu. */
class SLATE_API FMenuBuilder : public FMultiBoxBuilder
{
public:
	FMenuBuilder(const bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList,
		TSharedPtr<FExtender> InExtender = TSharedPtr<FExtender>(), const bool bInCloseSelfOnly = false,
		const ISlateStyle* InStyleSet = nullptr, bool bInSearchable = true, FName InMenuName = NAME_None);

	void BeginSection(FName InExtensionHook, const TAttribute<FText>& InHeadingText = TAttribute<FText>());
	void EndSection();

	void AddMenuEntry(const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FSlateIcon& InIcon, const FUIAction& UIAction,
		FName InExtensionHook = NAME_None, const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button,
		FName InTutorialHighlightName = NAME_None);

	void AddMenuSeparator(FName InExtensionHook = NAME_None);
	void AddSeparator(FName InExtensionHook = NAME_None) { AddMenuSeparator(InExtensionHook); }

protected:
	virtual void ApplyExtension(const FExtender& Extender, FName InExtensionHook, EExtensionHook::Position HookPosition) override;
};

/** Builds a toolbar. */
class SLATE_API FToolBarBuilder : public FMultiBoxBuilder
{
public:
	FToolBarBuilder(TSharedPtr<const FUICommandList> InCommandList, FMultiBoxCustomization InCustomization,
		TSharedPtr<FExtender> InExtender = nullptr, const bool InForceSmallIcons = false);

	/** Starts a section; an open one is ended first. The extensions "Before" the hook run first. */
	void BeginSection(FName InExtensionHook, bool bInSectionShouldHaveSeparator = true);
	/** Ends the section; then the extensions "After" its hook run. */
	void EndSection();

	void AddToolBarButton(const FUIAction& InAction, FName InExtensionHook = NAME_None,
		const TAttribute<FText>& InLabelOverride = TAttribute<FText>(), const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(),
		const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(),
		const EUserInterfaceActionType UserInterfaceActionType = EUserInterfaceActionType::Button, FName InTutorialHighlightName = NAME_None);

	void AddComboButton(const FUIAction& InAction, const FOnGetContent& InMenuContentGenerator,
		const TAttribute<FText>& InLabelOverride = TAttribute<FText>(), const TAttribute<FText>& InToolTipOverride = TAttribute<FText>(),
		const TAttribute<FSlateIcon>& InIconOverride = TAttribute<FSlateIcon>(), bool bInSimpleComboBox = false,
		FName InTutorialHighlightName = NAME_None, TAttribute<EVisibility> InVisibilityOverride = TAttribute<EVisibility>(),
		TAttribute<FText> InToolbarLabelOverride = TAttribute<FText>(),
		const EUserInterfaceActionType InUserInterfaceActionType = EUserInterfaceActionType::Button);

	void AddSeparator(FName InExtensionHook = NAME_None);

protected:
	virtual void ApplyExtension(const FExtender& Extender, FName InExtensionHook, EExtensionHook::Position HookPosition) override;
};
