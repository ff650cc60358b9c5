// The editor shell modules as UI code uses them: declarative widgets and their texts, tab
// spawners and open tabs, notifications, the clipboard, and tool menus with owners and
// start-up callbacks.
#include "CoreMinimal.h"

#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/Notifications/NotificationManager.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Headless/HeadlessClipboard.h"
#include "Headless/HeadlessNotifications.h"
#include "Headless/WidgetInspection.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Notifications/SNotificationList.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/SCompoundWidget.h"
#include "Widgets/Text/STextBlock.h"
#include "Styling/CoreStyle.h"

#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"

#if HE_WITH_TOOLMENUS
#include "Headless/HeadlessToolMenus.h"
#include "ToolMenus.h"
#endif

#include <gtest/gtest.h>

#include <thread>

#define LOCTEXT_NAMESPACE "EditorShellTests"

namespace
{
	std::vector<std::string> ToStd(const TArray<FString>& Texts)
	{
		std::vector<std::string> Result;
		for (const FString& Text : Texts)
		{
			Result.emplace_back(TCHAR_TO_UTF8(*Text));
		}
		return Result;
	}

	/** A compound widget like a status panel: a title, a row with a bound text, and a box. */
	class SSamplePanel : public SCompoundWidget
	{
	public:
		SLATE_BEGIN_ARGS(SSamplePanel)
			: _Title(LOCTEXT("DefaultTitle", "Untitled"))
		{}
			SLATE_ARGUMENT(FText, Title)
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs, int32 InCounterStart)
		{
			Counter = InCounterStart;
			ChildSlot
			[
				SNew(SVerticalBox)
				+ SVerticalBox::Slot().AutoHeight().Padding(12, 12, 12, 4)
				[
					SNew(STextBlock).Text(InArgs._Title)
				]
				+ SVerticalBox::Slot().AutoHeight().Padding(12.0f, 8.0f)
				[
					SNew(SHorizontalBox)
					+ SHorizontalBox::Slot().AutoWidth().VAlign(VAlign_Center)
					[
						SAssignNew(StatusText, STextBlock).Text(LOCTEXT("Checking", "Checking connection..."))
					]
					+ SHorizontalBox::Slot().FillWidth(1.0f)
					[
						SNew(STextBlock).Text(this, &SSamplePanel::GetCounterText)
					]
				]
				+ SVerticalBox::Slot().AutoHeight()
				[
					SNew(SBox).WidthOverride(12.0f).HeightOverride(12.0f)
					[
						SNew(STextBlock).Text(LOCTEXT("Boxed", "in a box")).Visibility(EVisibility::Visible)
					]
				]
				+ SVerticalBox::Slot().AutoHeight()
				[
					SNew(STextBlock).Text(LOCTEXT("Hidden", "never shown")).Visibility(EVisibility::Collapsed)
				]
			];
		}

		FText GetCounterText() const { return FText::FromString(FString::Printf(TEXT("Count %d"), Counter)); }

		int32 Counter = 0;
		TSharedPtr<STextBlock> StatusText;
	};
}

TEST(Widgets, DeclaredTreeHoldsItsSlotsAndVisibleTexts)
{
	TSharedRef<SSamplePanel> Panel = SNew(SSamplePanel, 3).Title(LOCTEXT("Title", "Trelvik Connector"));
	EXPECT_EQ(Panel->GetType(), FName(TEXT("SSamplePanel")));

	EXPECT_EQ(ToStd(HeadlessSlate::CollectWidgetTexts(Panel)),
		(std::vector<std::string>{"Trelvik Connector", "Checking connection...", "Count 3", "in a box"}));

	// Bound attributes are read at each call; exposed widgets can be changed later.
	Panel->Counter = 7;
	ASSERT_TRUE(Panel->StatusText.IsValid());
	Panel->StatusText->SetText(LOCTEXT("Ready", "Ready"));
	EXPECT_EQ(ToStd(HeadlessSlate::CollectWidgetTexts(Panel)),
		(std::vector<std::string>{"Trelvik Connector", "Ready", "Count 7", "in a box"}));

	// Slot settings are kept as declared.
	const TArray<TSharedRef<SWidget>> Boxes = HeadlessSlate::FindWidgetsOfType(Panel, FName(TEXT("SVerticalBox")));
	ASSERT_EQ(Boxes.Num(), 1);
	const SVerticalBox& Box = static_cast<const SVerticalBox&>(Boxes[0].Get());
	ASSERT_EQ(Box.NumSlots(), 4);
	EXPECT_EQ(Box.GetSlot(0).GetSizeRule(), SBoxPanel::ESizeRule::Auto);
	EXPECT_EQ(Box.GetSlot(0).GetPadding(), FMargin(12, 12, 12, 4));
	EXPECT_EQ(Box.GetSlot(1).GetPadding(), FMargin(12, 8, 12, 8));

	const TArray<TSharedRef<SWidget>> SizedBoxes = HeadlessSlate::FindWidgetsOfType(Panel, FName(TEXT("SBox")));
	ASSERT_EQ(SizedBoxes.Num(), 1);
	EXPECT_EQ(static_cast<const SBox&>(SizedBoxes[0].Get()).GetWidthOverride().Get(), 12.0f);
}

TEST(Widgets, AddSlotAppendsAfterDeclaredSlots)
{
	TSharedRef<SVerticalBox> Box = SNew(SVerticalBox) + SVerticalBox::Slot()[SNew(STextBlock).Text(LOCTEXT("A", "a"))];
	Box->AddSlot().AutoHeight()[SNew(STextBlock).Text(LOCTEXT("B", "b"))];
	Box->InsertSlot(0)[SNew(STextBlock).Text(LOCTEXT("Z", "z"))];
	EXPECT_EQ(ToStd(HeadlessSlate::CollectWidgetTexts(Box)), (std::vector<std::string>{"z", "a", "b"}));
	EXPECT_EQ(Box->GetSlot(2).GetSizeRule(), SBoxPanel::ESizeRule::Auto);
	EXPECT_EQ(Box->GetSlot(0).GetSizeRule(), SBoxPanel::ESizeRule::Stretch);
}

TEST(Widgets, TextBlockKeepsItsFontAndColour)
{
	TSharedRef<STextBlock> Plain = SNew(STextBlock).Text(LOCTEXT("Plain", "plain"));
	EXPECT_EQ(Plain->GetFont(), FCoreStyle::GetDefaultFont());
	EXPECT_FALSE(Plain->GetColorAndOpacity().IsColorSpecified());

	TSharedRef<STextBlock> Styled = SNew(STextBlock)
		.Text(LOCTEXT("Styled", "styled"))
		.Font(FCoreStyle::GetDefaultFontStyle("Bold", 14))
		.ColorAndOpacity(FLinearColor(0.6f, 0.6f, 0.6f, 1.0f))
		.AutoWrapText(true);
	EXPECT_EQ(Styled->GetFont().TypefaceFontName, FName(TEXT("Bold")));
	EXPECT_EQ(Styled->GetFont().Size, 14.0f);
	ASSERT_TRUE(Styled->GetColorAndOpacity().IsColorSpecified());
	EXPECT_EQ(Styled->GetColorAndOpacity().GetSpecifiedColor(), FLinearColor(0.6f, 0.6f, 0.6f, 1.0f));
	EXPECT_TRUE(Styled->GetAutoWrapText());
}

TEST(Widgets, ActiveTimersRunEveryPeriodUntilStopped)
{
	TSharedRef<STextBlock> Text = SNew(STextBlock);
	int32 Calls = 0;
	Text->RegisterActiveTimer(5.0f, FWidgetActiveTimerDelegate::CreateLambda([&Calls](double, float)
	{
		++Calls;
		return Calls < 2 ? EActiveTimerReturnType::Continue : EActiveTimerReturnType::Stop;
	}));
	const double Now = HeadlessSlate::GetCurrentTime();
	Text->ExecuteActiveTimers(Now + 1.0);
	EXPECT_EQ(Calls, 0) << "not before the first period";
	Text->ExecuteActiveTimers(Now + 6.0);
	EXPECT_EQ(Calls, 1);
	Text->ExecuteActiveTimers(Now + 7.0);
	EXPECT_EQ(Calls, 1) << "not twice within one period";
	Text->ExecuteActiveTimers(Now + 12.0);
	EXPECT_EQ(Calls, 2);
	EXPECT_FALSE(Text->HasRegisteredActiveTimers()) << "a stopped timer is removed";
}

class TabManagerTest : public ::testing::Test
{
protected:
	void SetUp() override { FSlateApplication::Create(); }
	void TearDown() override
	{
		FGlobalTabmanager::Get()->ResetHeadless();
		FSlateApplication::Shutdown();
	}
};

TEST_F(TabManagerTest, TryInvokeTabSpawnsOnceAndBringsTheOpenTabForward)
{
	const FName StatusTab(TEXT("TestStatus"));
	const FName OtherTab(TEXT("TestOther"));
	int32 Spawns = 0;
	auto Spawner = [&Spawns](const FSpawnTabArgs& Args)
	{
		++Spawns;
		return SNew(SDockTab)
			.TabRole(ETabRole::NomadTab)
			.Label(FText::FromName(Args.GetTabId().TabType))
			[
				SNew(STextBlock).Text(LOCTEXT("Body", "Body text"))
			];
	};
	FGlobalTabmanager::Get()->RegisterNomadTabSpawner(StatusTab, FOnSpawnTab::CreateLambda(Spawner))
		.SetDisplayName(LOCTEXT("Display", "Status"))
		.SetMenuType(ETabSpawnerMenuType::Hidden);
	FGlobalTabmanager::Get()->RegisterNomadTabSpawner(OtherTab, FOnSpawnTab::CreateLambda(Spawner));

	ASSERT_TRUE(FGlobalTabmanager::Get()->HasTabSpawner(StatusTab));
	const FTabSpawnerEntry* Entry = FGlobalTabmanager::Get()->FindTabSpawner(StatusTab);
	ASSERT_NE(Entry, nullptr);
	EXPECT_EQ(Entry->GetMenuType(), ETabSpawnerMenuType::Hidden);
	EXPECT_EQ(Entry->GetDisplayName().ToString(), TEXT("Status"));
	EXPECT_FALSE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(StatusTab)).IsValid());

	const TSharedPtr<SDockTab> First = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(StatusTab));
	ASSERT_TRUE(First.IsValid());
	EXPECT_EQ(Spawns, 1);
	EXPECT_EQ(First->GetTabRole(), ETabRole::NomadTab);
	EXPECT_TRUE(First->IsForeground());
	EXPECT_EQ(ToStd(HeadlessSlate::CollectWidgetTexts(First->GetContent())), (std::vector<std::string>{"Body text"}));

	const TSharedPtr<SDockTab> Other = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(OtherTab));
	EXPECT_TRUE(Other->IsForeground());
	EXPECT_FALSE(First->IsForeground());

	const TSharedPtr<SDockTab> Again = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(StatusTab));
	EXPECT_EQ(Again, First) << "the open tab is reused";
	EXPECT_EQ(Spawns, 2) << "no second spawn of the same tab";
	EXPECT_TRUE(First->IsForeground());
	EXPECT_EQ(FGlobalTabmanager::Get()->GetActiveTab(), First);
	EXPECT_EQ(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(StatusTab)), First);

	// Closing the foreground tab hands the front to the other one; a new invoke spawns again.
	EXPECT_TRUE(First->RequestCloseTab());
	EXPECT_FALSE(FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(StatusTab)).IsValid());
	EXPECT_TRUE(Other->IsForeground());
	FGlobalTabmanager::Get()->TryInvokeTab(FTabId(StatusTab));
	EXPECT_EQ(Spawns, 3);
}

TEST_F(TabManagerTest, UnregisteredOrUnknownTabsDoNotOpen)
{
	const FName TabName(TEXT("TestGone"));
	int32 Spawns = 0;
	FGlobalTabmanager::Get()->RegisterNomadTabSpawner(TabName, FOnSpawnTab::CreateLambda([&Spawns](const FSpawnTabArgs&)
	{
		++Spawns;
		return SNew(SDockTab);
	}));
	FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(TabName);
	EXPECT_FALSE(FGlobalTabmanager::Get()->HasTabSpawner(TabName));
	EXPECT_FALSE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabName)).IsValid());
	EXPECT_FALSE(FGlobalTabmanager::Get()->TryInvokeTab(FTabId(FName(TEXT("NeverRegistered")))).IsValid());
	EXPECT_EQ(Spawns, 0);
}

TEST_F(TabManagerTest, ApplicationIsCurrentOnlyBetweenCreateAndShutdown)
{
	EXPECT_TRUE(FSlateApplication::IsInitialized());
	EXPECT_TRUE(FSlateApplication::CurrentApplication.IsValid());
	FSlateApplication::Shutdown();
	EXPECT_FALSE(FSlateApplication::IsInitialized());
	EXPECT_FALSE(FSlateApplication::CurrentApplication.IsValid());
	FSlateApplication::Create();
	EXPECT_TRUE(FSlateApplication::IsInitialized());
}

TEST(Notifications, RecordedWithTheEngineDefaultsAndChanges)
{
	HeadlessSlate::ClearNotifications();

	FNotificationInfo Defaults(FText::FromString(TEXT("Clipboard updated")));
	Defaults.ExpireDuration = 2.0f;
	FSlateNotificationManager::Get().AddNotification(Defaults);

	FNotificationInfo Sent(LOCTEXT("Sent", "Sent 'BP_Door'"));
	Sent.ExpireDuration = 3.0f;
	Sent.bUseLargeFont = false;
	const TSharedPtr<SNotificationItem> Item = FSlateNotificationManager::Get().AddNotification(Sent);
	ASSERT_TRUE(Item.IsValid());
	Item->SetCompletionState(SNotificationItem::CS_Success);

	const TArray<FHeadlessNotificationRecord> Records = HeadlessSlate::GetNotifications();
	ASSERT_EQ(Records.Num(), 2);
	EXPECT_EQ(Records[0].Text, TEXT("Clipboard updated"));
	EXPECT_FLOAT_EQ(Records[0].ExpireDuration, 2.0f);
	EXPECT_TRUE(Records[0].bUseLargeFont) << "large font is the default";
	EXPECT_TRUE(Records[0].bFireAndForget);
	EXPECT_EQ(Records[1].Text, TEXT("Sent 'BP_Door'"));
	EXPECT_FLOAT_EQ(Records[1].ExpireDuration, 3.0f);
	EXPECT_FALSE(Records[1].bUseLargeFont);
	EXPECT_EQ(Records[1].CompletionState, TEXT("Success"));

	FNotificationInfo Plain(FText::FromString(TEXT("x")));
	EXPECT_FLOAT_EQ(Plain.ExpireDuration, 1.0f);
	EXPECT_FLOAT_EQ(Plain.FadeOutDuration, 2.0f);
	EXPECT_TRUE(Plain.bUseSuccessFailIcons);
	EXPECT_EQ(Plain.Image, nullptr);

	// An item keeps updating its own record after the list was cleared and refilled.
	HeadlessSlate::ClearNotifications();
	FSlateNotificationManager::Get().AddNotification(FNotificationInfo(FText::FromString(TEXT("later"))));
	Item->SetCompletionState(SNotificationItem::CS_Fail);
	const TArray<FHeadlessNotificationRecord> After = HeadlessSlate::GetNotifications();
	ASSERT_EQ(After.Num(), 1);
	EXPECT_EQ(After[0].CompletionState, TEXT("None"));
}

TEST(Notifications, LeaveTheListWhenTheyHaveFadedOutAndTheHistoryIsBounded)
{
	struct FCase
	{
		const char* Name;
		bool bFireAndForget;
		float ExpireDuration;
		/** 0: nothing, 1: ExpireAndFadeout, 2: Fadeout. */
		int32 Call;
		bool bShownAfterTick;
	};
	const FCase Cases[] = {
		{"fire and forget, expired", true, 0.0f, 0, false},
		{"fire and forget, not yet expired", true, 3600.0f, 0, true},
		{"kept until told", false, 0.0f, 0, true},
		{"told to expire now", false, 0.0f, 1, false},
		{"told to expire later", false, 3600.0f, 1, true},
		{"told to fade out", false, 3600.0f, 2, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		HeadlessSlate::ClearNotifications();
		FNotificationInfo Info(FText::FromString(TEXT("note")));
		Info.bFireAndForget = Case.bFireAndForget;
		Info.FadeInDuration = 0.0f;
		Info.ExpireDuration = Case.ExpireDuration;
		Info.FadeOutDuration = 0.0f;
		const TSharedPtr<SNotificationItem> Item = FSlateNotificationManager::Get().AddNotification(Info);
		ASSERT_TRUE(Item.IsValid());
		EXPECT_EQ(HeadlessSlate::GetShownNotifications().Num(), 1);
		if (Case.Call == 1)
		{
			Item->ExpireAndFadeout();
		}
		else if (Case.Call == 2)
		{
			Item->Fadeout();
		}
		FSlateNotificationManager::Get().Tick();
		EXPECT_EQ(HeadlessSlate::GetShownNotifications().Num(), Case.bShownAfterTick ? 1 : 0);
		ASSERT_EQ(HeadlessSlate::GetNotifications().Num(), 1) << "the recent history keeps it";
		EXPECT_EQ(HeadlessSlate::GetNotifications()[0].bExpired, !Case.bShownAfterTick);
	}

	// A long session keeps only the most recent notifications.
	HeadlessSlate::ClearNotifications();
	for (int32 Index = 0; Index < 1000; ++Index)
	{
		FSlateNotificationManager::Get().AddNotification(FNotificationInfo(FText::FromString(FString::Printf(TEXT("n%d"), Index))));
	}
	const TArray<FHeadlessNotificationRecord> Recent = HeadlessSlate::GetNotifications();
	ASSERT_EQ(Recent.Num(), 256);
	EXPECT_EQ(Recent[0].Text, TEXT("n744"));
	EXPECT_EQ(Recent.Last().Text, TEXT("n999"));
}

TEST(Notifications, SafeFromManyThreads)
{
	HeadlessSlate::ClearNotifications();
	std::vector<std::thread> Threads;
	for (int32 ThreadIndex = 0; ThreadIndex < 4; ++ThreadIndex)
	{
		Threads.emplace_back([]
		{
			for (int32 Index = 0; Index < 50; ++Index)
			{
				FSlateNotificationManager::Get().AddNotification(FNotificationInfo(FText::FromString(TEXT("n"))));
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	EXPECT_EQ(HeadlessSlate::GetNotifications().Num(), 200);
}

TEST(Clipboard, CopyThenPasteFromAnyThread)
{
	HeadlessClipboard::Reset();
	FString Text = TEXT("stale");
	FPlatformApplicationMisc::ClipboardPaste(Text);
	EXPECT_TRUE(Text.IsEmpty()) << "an empty clipboard pastes as empty text";

	FPlatformApplicationMisc::ClipboardCopy(TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node \u00e9\u4e2d"));
	std::thread([] { FPlatformApplicationMisc::ClipboardCopy(TEXT("from another thread")); }).join();
	FPlatformApplicationMisc::ClipboardPaste(Text);
	EXPECT_EQ(Text, TEXT("from another thread"));
	EXPECT_EQ(HeadlessClipboard::GetCopyCount(), 2);

	FPlatformApplicationMisc::ClipboardCopy(TEXT(""));
	FPlatformApplicationMisc::ClipboardPaste(Text);
	EXPECT_TRUE(Text.IsEmpty());
}


namespace
{
	/** The labels of a built toolbar's or menu's blocks, separators as "|". */
	std::vector<std::string> BlockLabels(FMultiBoxBuilder& Builder)
	{
		std::vector<std::string> Labels;
		for (const TSharedRef<const FMultiBlock>& Block : Builder.GetMultiBox()->GetBlocks())
		{
			Labels.push_back(Block->GetType() == EMultiBlockType::Separator ? std::string("|") : std::string(TCHAR_TO_UTF8(*Block->Label.Get().ToString())));
		}
		return Labels;
	}

	FToolBarExtensionDelegate AddButtonLabelled(const TCHAR* Label)
	{
		const FString Text(Label);
		return FToolBarExtensionDelegate::CreateLambda([Text](FToolBarBuilder& Builder)
		{
			Builder.AddToolBarButton(FUIAction(), NAME_None, FText::FromString(Text));
		});
	}
}

TEST(MultiBoxTest, ExtensionsRunAtTheirHookAndPositionInTheOrderAdded)
{
	TSharedRef<FExtender> First = MakeShared<FExtender>();
	First->AddToolBarExtension(TEXT("Asset"), EExtensionHook::After, nullptr, AddButtonLabelled(TEXT("after-1")));
	First->AddToolBarExtension(TEXT("Asset"), EExtensionHook::Before, nullptr, AddButtonLabelled(TEXT("before")));
	const TSharedRef<const FExtensionBase> Removed = First->AddToolBarExtension(TEXT("Asset"), EExtensionHook::After, nullptr, AddButtonLabelled(TEXT("removed")));
	First->AddToolBarExtension(TEXT("Other"), EExtensionHook::After, nullptr, AddButtonLabelled(TEXT("other hook")));
	First->RemoveExtension(Removed);
	TSharedRef<FExtender> Second = MakeShared<FExtender>();
	Second->AddToolBarExtension(TEXT("Asset"), EExtensionHook::First, nullptr, AddButtonLabelled(TEXT("first")));
	// An extension that opens a section of its own, as plug-ins do after a hook.
	Second->AddToolBarExtension(TEXT("Asset"), EExtensionHook::After, nullptr, FToolBarExtensionDelegate::CreateLambda([](FToolBarBuilder& Builder)
	{
		Builder.BeginSection(TEXT("Mine"), true);
		Builder.AddToolBarButton(FUIAction(), NAME_None, FText::FromString(TEXT("after-2")));
		Builder.EndSection();
	}));

	FToolBarBuilder Builder(nullptr, FMultiBoxCustomization::None, FExtender::Combine({First, Second}));
	Builder.BeginSection(TEXT("Asset"), false);
	Builder.AddToolBarButton(FUIAction(), NAME_None, FText::FromString(TEXT("own")));
	Builder.EndSection();
	EXPECT_EQ(BlockLabels(Builder), (std::vector<std::string>{"before", "first", "own", "after-1", "|", "after-2"}));
	EXPECT_EQ(Builder.GetMultiBox()->GetBlocks().Last()->GetSection(), FName(TEXT("Mine")));
}

TEST(MultiBoxTest, MenuWidgetHoldsItsEntriesAndShowsTheirLabels)
{
	int32 Runs = 0;
	FMenuBuilder Menu(true, nullptr);
	Menu.AddMenuEntry(FText::FromString(TEXT("One")), FText::FromString(TEXT("Tip one")), FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([&Runs] { ++Runs; })));
	Menu.AddMenuSeparator();
	Menu.AddMenuEntry(FText::FromString(TEXT("Two")), FText::GetEmpty(), FSlateIcon(), FUIAction());
	const TSharedRef<SWidget> Widget = Menu.MakeWidget();

	ASSERT_EQ(Widget->GetType(), FName(TEXT("SMultiBoxWidget")));
	const TSharedPtr<const FMultiBox> Box = StaticCastSharedRef<SMultiBoxWidget>(Widget)->GetMultiBox();
	ASSERT_TRUE(Box.IsValid());
	EXPECT_TRUE(Box->ShouldCloseWindowAfterMenuSelection());
	ASSERT_EQ(Box->GetBlocks().Num(), 3);
	EXPECT_TRUE(Box->GetBlocks()[0]->GetDirectActions().Execute());
	EXPECT_EQ(Runs, 1);
	EXPECT_EQ(ToStd(HeadlessSlate::CollectWidgetTexts(Widget)), (std::vector<std::string>{"One", "Two"}));
}

#if HE_WITH_TOOLMENUS
namespace
{
	struct FMenuOwnerObject
	{
		int32 Clicks = 0;
		int32 StartupRuns = 0;
		void OnStartup()
		{
			++StartupRuns;
			FToolMenuOwnerScoped OwnerScoped(this);
			UToolMenu* Menu = UToolMenus::Get()->ExtendMenu(TEXT("LevelEditor.LevelEditorToolBar.PlayToolBar"));
			FToolMenuSection& Section = Menu->FindOrAddSection(TEXT("Trelvik"));
			Section.AddEntry(FToolMenuEntry::InitToolBarButton(TEXT("OpenPanel"),
				FUIAction(FExecuteAction::CreateLambda([this] { ++Clicks; })),
				LOCTEXT("Button", "Trelvik"), LOCTEXT("Tip", "Open the panel")));
		}
	};

	class ToolMenusTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			HeadlessToolMenus::Shutdown();
			HeadlessToolMenus::Initialize();
		}
		void TearDown() override { HeadlessToolMenus::Shutdown(); }
	};
}

TEST_F(ToolMenusTest, StartupCallbacksRunOnceAtStartAndAtOnceAfterwards)
{
	FMenuOwnerObject Early, Late, Removed;
	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Early, &FMenuOwnerObject::OnStartup));
	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Removed, &FMenuOwnerObject::OnStartup));
	UToolMenus::UnRegisterStartupCallback(&Removed);
	EXPECT_EQ(Early.StartupRuns, 0) << "not before start-up is over";

	HeadlessToolMenus::RunStartupCallbacks();
	HeadlessToolMenus::RunStartupCallbacks();
	EXPECT_EQ(Early.StartupRuns, 1);
	EXPECT_EQ(Removed.StartupRuns, 0);

	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(&Late, &FMenuOwnerObject::OnStartup));
	EXPECT_EQ(Late.StartupRuns, 1) << "registered after start-up: runs at once";
}

TEST_F(ToolMenusTest, EntriesRecordTheirOwnerRunByNameAndLeaveWithTheirOwner)
{
	FMenuOwnerObject Owner;
	Owner.OnStartup();
	{
		FToolMenuOwnerScoped OtherOwner(FToolMenuOwner(TEXT("SomeoneElse")));
		UToolMenus::Get()->ExtendMenu(TEXT("AssetEditor.BlueprintEditor.ToolBar"))->FindOrAddSection(TEXT("Other"))
			.AddMenuEntry(TEXT("Theirs"), LOCTEXT("Theirs", "Theirs"), FText::GetEmpty(), FSlateIcon(), FUIAction());
	}

	TArray<FHeadlessToolMenuEntryInfo> Entries = HeadlessToolMenus::ListEntries();
	ASSERT_EQ(Entries.Num(), 2);
	EXPECT_EQ(Entries[0].EntryName, FName(TEXT("OpenPanel")));
	EXPECT_EQ(Entries[0].Label, TEXT("Trelvik"));
	EXPECT_EQ(Entries[0].Kind, TEXT("ToolBarButton"));
	EXPECT_TRUE(Entries[0].bHasAction);
	EXPECT_EQ(Entries[1].Owner, TEXT("SomeoneElse"));

	FString Error;
	EXPECT_TRUE(HeadlessToolMenus::ExecuteEntry(TEXT("OpenPanel"), Error)) << TCHAR_TO_UTF8(*Error);
	EXPECT_TRUE(HeadlessToolMenus::ExecuteEntry(TEXT("LevelEditor.LevelEditorToolBar.PlayToolBar:OpenPanel"), Error)) << TCHAR_TO_UTF8(*Error);
	EXPECT_EQ(Owner.Clicks, 2);
	EXPECT_FALSE(HeadlessToolMenus::ExecuteEntry(TEXT("Theirs"), Error)) << "no action bound";
	EXPECT_FALSE(HeadlessToolMenus::ExecuteEntry(TEXT("Nope"), Error));
	EXPECT_EQ(Error, TEXT("No menu entry named Nope."));

	UToolMenus::Get()->UnregisterOwnerInternal(&Owner);
	Entries = HeadlessToolMenus::ListEntries();
	ASSERT_EQ(Entries.Num(), 1);
	EXPECT_EQ(Entries[0].EntryName, FName(TEXT("Theirs")));
	EXPECT_EQ(UToolMenus::Get()->FindMenu(TEXT("LevelEditor.LevelEditorToolBar.PlayToolBar"))->FindSection(TEXT("Trelvik")), nullptr)
		<< "the owner's section goes with its last entry";
}
TEST_F(ToolMenusTest, CombosAndExtendersAreListedAndClickedByName)
{
	int32 Plain = 0, Second = 0, Extended = 0;
	const FOnGetContent Menu = FOnGetContent::CreateLambda([&Plain, &Second]()
	{
		FMenuBuilder Builder(true, nullptr);
		Builder.AddMenuEntry(FText::FromString(TEXT("Plain")), FText::GetEmpty(), FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([&Plain] { ++Plain; })));
		Builder.AddMenuSeparator();
		Builder.AddMenuEntry(FText::FromString(TEXT("Second")), FText::GetEmpty(), FSlateIcon(), FUIAction(FExecuteAction::CreateLambda([&Second] { ++Second; })));
		return Builder.MakeWidget();
	});
	UToolMenus::Get()->ExtendMenu(TEXT("Editor.ToolBar"))->FindOrAddSection(TEXT("Own"))
		.AddEntry(FToolMenuEntry::InitComboButton(TEXT("Combo"), FUIAction(FExecuteAction::CreateLambda([&Plain] { ++Plain; })), Menu,
			FText::FromString(TEXT("Combo label"))));

	// An editor toolbar whose module applies its extenders when the toolbar is built.
	UToolMenus::Get()->RegisterMenu(TEXT("Rig.ToolBar"), NAME_None, EMultiBoxType::ToolBar)->FindOrAddSection(TEXT("Asset"));
	TSharedRef<FExtender> Extender = MakeShared<FExtender>();
	Extender->AddToolBarExtension(TEXT("Asset"), EExtensionHook::After, nullptr, FToolBarExtensionDelegate::CreateLambda([&Extended, Menu](FToolBarBuilder& Builder)
	{
		Builder.BeginSection(TEXT("Ext"), true);
		Builder.AddComboButton(FUIAction(FExecuteAction::CreateLambda([&Extended] { ++Extended; })), Menu, FText::FromString(TEXT("Extended")));
		Builder.EndSection();
	}));
	HeadlessToolMenus::SetToolBarExtenderSource(TEXT("Rig.ToolBar"), [Extender]() -> TSharedPtr<FExtender> { return Extender; });

	std::vector<std::string> Lines;
	for (const FHeadlessToolMenuEntryInfo& Entry : HeadlessToolMenus::ListEntries())
	{
		Lines.push_back(TCHAR_TO_UTF8(*HeadlessToolMenus::DescribeEntry(Entry)));
	}
	EXPECT_EQ(Lines, (std::vector<std::string>{
		"Editor.ToolBar:Combo \"Combo label\"",
		"Editor.ToolBar:Combo/1 \"Plain\"",
		"Editor.ToolBar:Combo/2 \"Second\"",
		"Rig.ToolBar:Ext#1 \"Extended\"",
		"Rig.ToolBar:Ext#1/1 \"Plain\"",
		"Rig.ToolBar:Ext#1/2 \"Second\"",
	}));

	struct FClick
	{
		const TCHAR* Name;
		bool bRuns;
	};
	for (const FClick& Click : {FClick{TEXT("Editor.ToolBar:Combo"), true}, FClick{TEXT("Editor.ToolBar:Combo/2"), true},
			 FClick{TEXT("Rig.ToolBar:Ext#1"), true}, FClick{TEXT("Rig.ToolBar:Ext#1/1"), true}, FClick{TEXT("Rig.ToolBar:Ext#1/3"), false},
			 FClick{TEXT("Other.ToolBar:Combo"), false}})
	{
		FString Error;
		EXPECT_EQ(HeadlessToolMenus::ExecuteEntry(Click.Name, Error), Click.bRuns) << TCHAR_TO_UTF8(Click.Name) << ": " << TCHAR_TO_UTF8(*Error);
	}
	EXPECT_EQ(Plain, 2);
	EXPECT_EQ(Second, 1);
	EXPECT_EQ(Extended, 1);

	HeadlessToolMenus::SetToolBarExtenderSource(TEXT("Rig.ToolBar"), nullptr);
	EXPECT_EQ(HeadlessToolMenus::ListEntries().Num(), 3) << "no source, no extended entries";
}
#endif

#undef LOCTEXT_NAMESPACE
