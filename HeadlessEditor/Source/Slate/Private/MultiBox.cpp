#include "Framework/Commands/UICommandList.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"

namespace
{
	class FMenuExtension : public FExtensionBase
	{
	public:
		FMenuExtensionDelegate MenuExtensionDelegate;
	};

	class FToolBarExtension : public FExtensionBase
	{
	public:
		FToolBarExtensionDelegate ToolBarExtensionDelegate;
	};
}

// FExtender -----------------------------------------------------------------------------------

TSharedRef<const FExtensionBase> FExtender::AddMenuExtension(FName ExtensionHook, EExtensionHook::Position HookPosition,
	const TSharedPtr<FUICommandList>& CommandList, const FMenuExtensionDelegate& MenuExtensionDelegate)
{
	TSharedRef<FMenuExtension> Extension = MakeShared<FMenuExtension>();
	Extension->Hook = ExtensionHook;
	Extension->HookPosition = HookPosition;
	Extension->CommandList = CommandList;
	Extension->MenuExtensionDelegate = MenuExtensionDelegate;
	Extensions.Add(Extension);
	return Extension;
}

TSharedRef<const FExtensionBase> FExtender::AddToolBarExtension(FName ExtensionHook, EExtensionHook::Position HookPosition,
	const TSharedPtr<FUICommandList>& CommandList, const FToolBarExtensionDelegate& ToolBarExtensionDelegate)
{
	TSharedRef<FToolBarExtension> Extension = MakeShared<FToolBarExtension>();
	Extension->Hook = ExtensionHook;
	Extension->HookPosition = HookPosition;
	Extension->CommandList = CommandList;
	Extension->ToolBarExtensionDelegate = ToolBarExtensionDelegate;
	Extensions.Add(Extension);
	return Extension;
}

void FExtender::RemoveExtension(const TSharedRef<const FExtensionBase>& Extension)
{
	Extensions.RemoveAll([&Extension](const TSharedPtr<const FExtensionBase>& Each) { return Each.Get() == &Extension.Get(); });
}

namespace
{
	/** Runs the extensions of one kind at the hook and position, in the order they were added. */
	template <typename TExtension, typename TBuilder, typename TDelegateMember>
	void ApplyMatching(const TArray<TSharedPtr<const FExtensionBase>>& Extensions, FName ExtensionHook, EExtensionHook::Position HookPosition,
		TBuilder& Builder, TDelegateMember Delegate)
	{
		// A copy: an extension may add to the extender while it runs.
		const TArray<TSharedPtr<const FExtensionBase>> Current = Extensions;
		for (const TSharedPtr<const FExtensionBase>& Extension : Current)
		{
			const TExtension* Typed = dynamic_cast<const TExtension*>(Extension.Get());
			if (Typed && Extension->Hook == ExtensionHook && Extension->HookPosition == HookPosition)
			{
				(Typed->*Delegate).ExecuteIfBound(Builder);
			}
		}
	}
}

void FExtender::Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FMenuBuilder& MenuBuilder) const
{
	ApplyMatching<FMenuExtension>(Extensions, ExtensionHook, HookPosition, MenuBuilder, &FMenuExtension::MenuExtensionDelegate);
}

void FExtender::Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FToolBarBuilder& ToolBarBuilder) const
{
	ApplyMatching<FToolBarExtension>(Extensions, ExtensionHook, HookPosition, ToolBarBuilder, &FToolBarExtension::ToolBarExtensionDelegate);
}

TSharedPtr<FExtender> FExtender::Combine(const TArray<TSharedPtr<FExtender>>& Extenders)
{
	TSharedPtr<FExtender> Combined = MakeShared<FExtender>();
	for (const TSharedPtr<FExtender>& Extender : Extenders)
	{
		if (Extender.IsValid())
		{
			Combined->Extensions.Append(Extender->Extensions);
		}
	}
	return Combined;
}

// FMultiBoxBuilder ----------------------------------------------------------------------------

const FMultiBoxCustomization FMultiBoxCustomization::None(NAME_None);

FMultiBoxBuilder::FMultiBoxBuilder(EMultiBoxType InType, bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList,
	TSharedPtr<FExtender> InExtender)
	: MultiBox(MakeShared<FMultiBox>(InType, bInShouldCloseWindowAfterMenuSelection))
{
	CommandListStack.Add(InCommandList);
	ExtenderStack.Add(InExtender);
}

TSharedRef<SWidget> FMultiBoxBuilder::MakeWidget()
{
	TSharedRef<SMultiBoxWidget> Widget = SNew(SMultiBoxWidget);
	Widget->SetMultiBox(MultiBox);
	return Widget;
}

FMultiBlock& FMultiBoxBuilder::AddBlock(EMultiBlockType InType, FName InExtensionHook)
{
	TSharedRef<FMultiBlock> Block = MakeShared<FMultiBlock>(InType, InExtensionHook, CurrentSection);
	MultiBox->AddMultiBlock(Block);
	return Block.Get();
}

void FMultiBoxBuilder::ApplyHook(FName InExtensionHook, EExtensionHook::Position HookPosition)
{
	if (InExtensionHook.IsNone())
	{
		return;
	}
	// An extension that opens a section of the same hook must not run itself again.
	const TPair<FName, int32> Key(InExtensionHook, (int32)HookPosition);
	if (HooksBeingApplied.Contains(Key))
	{
		return;
	}
	HooksBeingApplied.Add(Key);
	const TArray<TSharedPtr<FExtender>> Extenders = ExtenderStack;
	for (const TSharedPtr<FExtender>& Extender : Extenders)
	{
		if (Extender.IsValid())
		{
			ApplyExtension(*Extender, InExtensionHook, HookPosition);
		}
	}
	HooksBeingApplied.RemoveSingle(Key);
}

// FMenuBuilder --------------------------------------------------------------------------------

FMenuBuilder::FMenuBuilder(const bool bInShouldCloseWindowAfterMenuSelection, TSharedPtr<const FUICommandList> InCommandList,
	TSharedPtr<FExtender> InExtender, const bool bInCloseSelfOnly, const ISlateStyle* InStyleSet, bool bInSearchable, FName InMenuName)
	: FMultiBoxBuilder(EMultiBoxType::Menu, bInShouldCloseWindowAfterMenuSelection, InCommandList, InExtender)
{
	MultiBox->StyleSet = InStyleSet;
}

void FMenuBuilder::BeginSection(FName InExtensionHook, const TAttribute<FText>& InHeadingText)
{
	if (bSectionOpen)
	{
		EndSection();
	}
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	CurrentSection = InExtensionHook;
	bSectionOpen = true;
	if (InHeadingText.IsSet() && !InHeadingText.Get().IsEmpty())
	{
		AddBlock(EMultiBlockType::Heading, InExtensionHook).Label = InHeadingText;
	}
	ApplyHook(InExtensionHook, EExtensionHook::First);
}

void FMenuBuilder::EndSection()
{
	const FName Ended = CurrentSection;
	CurrentSection = NAME_None;
	bSectionOpen = false;
	ApplyHook(Ended, EExtensionHook::After);
}

void FMenuBuilder::AddMenuEntry(const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const FSlateIcon& InIcon, const FUIAction& UIAction,
	FName InExtensionHook, const EUserInterfaceActionType UserInterfaceActionType, FName InTutorialHighlightName)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	FMultiBlock& Block = AddBlock(EMultiBlockType::MenuEntry, InExtensionHook);
	Block.Label = InLabel;
	Block.ToolTip = InToolTip;
	Block.Icon = InIcon;
	Block.Action = UIAction;
	Block.UserInterfaceActionType = UserInterfaceActionType;
	Block.TutorialHighlightName = InTutorialHighlightName;
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

void FMenuBuilder::AddMenuSeparator(FName InExtensionHook)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	AddBlock(EMultiBlockType::Separator, InExtensionHook);
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

void FMenuBuilder::ApplyExtension(const FExtender& Extender, FName InExtensionHook, EExtensionHook::Position HookPosition)
{
	Extender.Apply(InExtensionHook, HookPosition, *this);
}

// FToolBarBuilder -----------------------------------------------------------------------------

FToolBarBuilder::FToolBarBuilder(TSharedPtr<const FUICommandList> InCommandList, FMultiBoxCustomization InCustomization,
	TSharedPtr<FExtender> InExtender, const bool InForceSmallIcons)
	: FMultiBoxBuilder(EMultiBoxType::ToolBar, false, InCommandList, InExtender)
{
}

void FToolBarBuilder::BeginSection(FName InExtensionHook, bool bInSectionShouldHaveSeparator)
{
	if (bSectionOpen)
	{
		EndSection();
	}
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	CurrentSection = InExtensionHook;
	bSectionOpen = true;
	if (bInSectionShouldHaveSeparator)
	{
		AddBlock(EMultiBlockType::Separator, NAME_None);
	}
	ApplyHook(InExtensionHook, EExtensionHook::First);
}

void FToolBarBuilder::EndSection()
{
	const FName Ended = CurrentSection;
	CurrentSection = NAME_None;
	bSectionOpen = false;
	ApplyHook(Ended, EExtensionHook::After);
}

void FToolBarBuilder::AddToolBarButton(const FUIAction& InAction, FName InExtensionHook, const TAttribute<FText>& InLabelOverride,
	const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, const EUserInterfaceActionType UserInterfaceActionType,
	FName InTutorialHighlightName)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	FMultiBlock& Block = AddBlock(EMultiBlockType::ToolBarButton, InExtensionHook);
	Block.Label = InLabelOverride;
	Block.ToolTip = InToolTipOverride;
	Block.Icon = InIconOverride;
	Block.Action = InAction;
	Block.UserInterfaceActionType = UserInterfaceActionType;
	Block.TutorialHighlightName = InTutorialHighlightName;
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

void FToolBarBuilder::AddComboButton(const FUIAction& InAction, const FOnGetContent& InMenuContentGenerator, const TAttribute<FText>& InLabelOverride,
	const TAttribute<FText>& InToolTipOverride, const TAttribute<FSlateIcon>& InIconOverride, bool bInSimpleComboBox, FName InTutorialHighlightName,
	TAttribute<EVisibility> InVisibilityOverride, TAttribute<FText> InToolbarLabelOverride, const EUserInterfaceActionType InUserInterfaceActionType)
{
	FMultiBlock& Block = AddBlock(EMultiBlockType::ToolBarComboButton, NAME_None);
	Block.Label = InLabelOverride;
	Block.ToolTip = InToolTipOverride;
	Block.Icon = InIconOverride;
	Block.Action = InAction;
	Block.MenuContentGenerator = InMenuContentGenerator;
	Block.bSimpleComboBox = bInSimpleComboBox;
	Block.TutorialHighlightName = InTutorialHighlightName;
	Block.Visibility = InVisibilityOverride;
	Block.UserInterfaceActionType = InUserInterfaceActionType;
}

void FToolBarBuilder::AddSeparator(FName InExtensionHook)
{
	ApplyHook(InExtensionHook, EExtensionHook::Before);
	AddBlock(EMultiBlockType::Separator, InExtensionHook);
	ApplyHook(InExtensionHook, EExtensionHook::After);
}

void FToolBarBuilder::ApplyExtension(const FExtender& Extender, FName InExtensionHook, EExtensionHook::Position HookPosition)
{
	Extender.Apply(InExtensionHook, HookPosition, *this);
}

// SMultiBoxWidget -----------------------------------------------------------------------------

void SMultiBoxWidget::GetHeadlessTexts(TArray<FString>& OutTexts) const
{
	if (!MultiBox.IsValid())
	{
		return;
	}
	for (const TSharedRef<const FMultiBlock>& Block : MultiBox->GetBlocks())
	{
		const FText Label = Block->Label.Get(FText::GetEmpty());
		if (!Label.IsEmpty())
		{
			OutTexts.Add(Label.ToString());
		}
	}
}
