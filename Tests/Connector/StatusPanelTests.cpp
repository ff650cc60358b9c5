// The status panel built in process: its slots, margins, fonts and colours as declared, the
// Remote Control poll on its 5-second timer, the mode line and switch state following the
// setting and the engine's MCP plug-ins, a switch without the loaded module, and the links.
#include "ConnectorTestSupport.h"
#include "TrelvikConnectorModule.h"
#include "TrelvikStatusPanel.h"

#include "CoreGlobals.h"
#include "Headless/HeadlessPlugins.h"
#include "Headless/LaunchedURLs.h"
#include "Headless/WidgetInspection.h"
#include "Misc/App.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ConnectorTest::Utf8;

namespace
{
	const TCHAR* Section = TEXT("TrelvikConnector");
	const TCHAR* Key = TEXT("bMcpToolsEnabled");

	template <typename WidgetType>
	WidgetType& Only(const TSharedRef<SWidget>& Root, const TCHAR* Type, int32 Index = 0)
	{
		const TArray<TSharedRef<SWidget>> Found = HeadlessSlate::FindWidgetsOfType(Root, FName(Type));
		check(Found.IsValidIndex(Index));
		return static_cast<WidgetType&>(Found[Index].Get());
	}

	FSlateColor Color(float R, float G, float B)
	{
		return FSlateColor(FLinearColor(R, G, B, 1.0f));
	}

	std::string TextOf(const STextBlock& Text)
	{
		return Utf8(Text.GetText().ToString());
	}

	class StatusPanelTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			FApp::SetProjectName(TEXT("UnitProject"));
			GConfig->RemoveKey(Section, Key, GEditorPerProjectIni);
			Panel = SNew(STrelvikStatusPanel);
		}

		/** The panel's SVerticalBox. */
		const SVerticalBox& Column() const
		{
			return Only<SVerticalBox>(Panel.ToSharedRef(), TEXT("SVerticalBox"));
		}

		TSharedPtr<STrelvikStatusPanel> Panel;
	};
}

TEST_F(StatusPanelTest, DeclaresItsTwelveSlotsWithTheirMarginsFontsAndColours)
{
	const SVerticalBox& Box = Column();
	struct FSlotCase
	{
		FMargin Padding;
		const char* Type;
	};
	const FSlotCase Slots[] = {
		{FMargin(12, 12, 12, 4), "STextBlock"},
		{FMargin(12, 8, 12, 8), "SHorizontalBox"},
		{FMargin(12, 4, 12, 4), "STextBlock"},
		{FMargin(12, 2, 12, 2), "STextBlock"},
		{FMargin(12, 12, 12, 12), "SSeparator"},
		{FMargin(12, 4, 12, 4), "STextBlock"},
		{FMargin(12, 12, 12, 12), "SSeparator"},
		{FMargin(12, 4, 12, 4), "SHorizontalBox"},
		{FMargin(12, 2, 12, 4), "STextBlock"},
		{FMargin(0, 8, 0, 8), "SSpacer"},
		{FMargin(12, 4, 12, 4), "SHorizontalBox"},
		{FMargin(12, 12, 12, 4), "STextBlock"},
	};
	ASSERT_EQ(Box.NumSlots(), 12);
	for (int32 Index = 0; Index < 12; ++Index)
	{
		const SBoxPanel::FSlot& Slot = Box.GetSlot(Index);
		EXPECT_EQ(Slot.GetSizeRule(), SBoxPanel::ESizeRule::Auto) << "slot " << Index + 1;
		EXPECT_EQ(Slot.GetPadding(), Slots[Index].Padding) << "slot " << Index + 1;
		EXPECT_EQ(Slot.GetWidget()->GetTypeAsString(), FString(Slots[Index].Type)) << "slot " << Index + 1;
	}

	// Texts: font (typeface, size) when given, colour when given, wrapping.
	struct FTextCase
	{
		int32 SlotIndex;
		const char* Text;
		const TCHAR* Typeface;
		float Size;
		FSlateColor Colour;
		bool bWrap;
	};
	const FSlateColor Foreground = FSlateColor::UseForeground();
	const FTextCase Texts[] = {
		{0, "Trelvik Connector", TEXT("Bold"), 14, Foreground, false},
		{2, "Remote Control API: localhost:30010", nullptr, 0, Color(0.6f, 0.6f, 0.6f), false},
		{3, "Engine: UE 5.6.1  |  Project: UnitProject", nullptr, 0, Color(0.6f, 0.6f, 0.6f), false},
		{5, "Open Trelvik on your desktop. It will automatically\ndetect this running UE instance and connect.", nullptr, 0, Foreground, true},
		{8, "Serving from the Connector (5 tools: send Blueprints/Materials to Trelvik, compile-check, verify assets, status).\n"
			"Connect AI hosts to http://127.0.0.1:30010/trelvik/mcp — no extra setup needed.", TEXT("Regular"), 9, Color(0.6f, 0.6f, 0.6f), true},
		{11, "Trelvik Connector v1.0.0", TEXT("Regular"), 8, Color(0.4f, 0.4f, 0.4f), false},
	};
	for (const FTextCase& Case : Texts)
	{
		const STextBlock& Text = static_cast<const STextBlock&>(Box.GetSlot(Case.SlotIndex).GetWidget().Get());
		EXPECT_EQ(TextOf(Text), Case.Text);
		EXPECT_EQ(Text.HasFont(), Case.Typeface != nullptr) << Case.Text;
		if (Case.Typeface)
		{
			EXPECT_EQ(Text.GetFont().TypefaceFontName, FName(Case.Typeface)) << Case.Text;
			EXPECT_EQ(Text.GetFont().Size, Case.Size) << Case.Text;
		}
		EXPECT_EQ(Text.GetColorAndOpacity(), Case.Colour) << Case.Text;
		EXPECT_EQ(Text.GetAutoWrapText(), Case.bWrap) << Case.Text;
	}

	// Status row: a 12 x 12 box around the grey dot, then the status line.
	const SHorizontalBox& StatusRow = static_cast<const SHorizontalBox&>(Box.GetSlot(1).GetWidget().Get());
	ASSERT_EQ(StatusRow.NumSlots(), 2);
	EXPECT_EQ(StatusRow.GetSlot(0).GetSizeRule(), SBoxPanel::ESizeRule::Auto);
	EXPECT_EQ(StatusRow.GetSlot(0).GetVerticalAlignment(), VAlign_Center);
	EXPECT_EQ(StatusRow.GetSlot(0).GetPadding(), FMargin(0, 0, 8, 0));
	EXPECT_EQ(StatusRow.GetSlot(1).GetSizeRule(), SBoxPanel::ESizeRule::Auto);
	EXPECT_EQ(StatusRow.GetSlot(1).GetVerticalAlignment(), VAlign_Center);
	const SBox& DotBox = static_cast<const SBox&>(StatusRow.GetSlot(0).GetWidget().Get());
	EXPECT_EQ(DotBox.GetWidthOverride().Get(), 12.0f);
	EXPECT_EQ(DotBox.GetHeightOverride().Get(), 12.0f);
	const SImage& Dot = Only<SImage>(Panel.ToSharedRef(), TEXT("SImage"));
	EXPECT_EQ(Dot.GetImage(), FAppStyle::GetBrush("Icons.FilledCircle"));
	EXPECT_EQ(Dot.GetColorAndOpacity(), Color(0.3f, 0.3f, 0.3f));
	EXPECT_EQ(TextOf(static_cast<const STextBlock&>(StatusRow.GetSlot(1).GetWidget().Get())), "Checking connection...");

	// MCP row: the title fills, the switch sits at the end with its tooltip and label.
	const SHorizontalBox& McpRow = static_cast<const SHorizontalBox&>(Box.GetSlot(7).GetWidget().Get());
	ASSERT_EQ(McpRow.NumSlots(), 2);
	EXPECT_EQ(McpRow.GetSlot(0).GetSizeRule(), SBoxPanel::ESizeRule::Stretch);
	EXPECT_EQ(McpRow.GetSlot(0).GetSizeValue(), 1.0f);
	EXPECT_EQ(McpRow.GetSlot(1).GetSizeRule(), SBoxPanel::ESizeRule::Auto);
	const STextBlock& McpTitle = static_cast<const STextBlock&>(McpRow.GetSlot(0).GetWidget().Get());
	EXPECT_EQ(TextOf(McpTitle), "AI Agent Tools (MCP)");
	EXPECT_EQ(McpTitle.GetFont(), FCoreStyle::GetDefaultFontStyle("Bold", 10));
	const SCheckBox& Switch = static_cast<const SCheckBox&>(McpRow.GetSlot(1).GetWidget().Get());
	EXPECT_EQ(Utf8(Switch.GetToolTipText().ToString()), "Expose Trelvik tools to AI agents over MCP.\nTurning this off removes all MCP endpoints. "
		"The toolbar buttons\nand the Trelvik desktop app are not affected either way.");
	EXPECT_EQ(TextOf(static_cast<const STextBlock&>(Switch.GetContent().Get())), "Enabled");

	// Link row: download link with 16 units after it, then the documentation link.
	const SHorizontalBox& Links = static_cast<const SHorizontalBox&>(Box.GetSlot(10).GetWidget().Get());
	ASSERT_EQ(Links.NumSlots(), 2);
	EXPECT_EQ(Links.GetSlot(0).GetPadding(), FMargin(0, 0, 16, 0));
	EXPECT_EQ(Links.GetSlot(0).GetSizeRule(), SBoxPanel::ESizeRule::Auto);
	EXPECT_EQ(Links.GetSlot(1).GetSizeRule(), SBoxPanel::ESizeRule::Auto);
	EXPECT_EQ(Utf8(static_cast<const SHyperlink&>(Links.GetSlot(0).GetWidget().Get()).GetText().ToString()), "Download Trelvik");
	EXPECT_EQ(Utf8(static_cast<const SHyperlink&>(Links.GetSlot(1).GetWidget().Get()).GetText().ToString()), "Documentation");
}

TEST_F(StatusPanelTest, PollsEveryFiveSecondsAndShowsRemoteControlNotLoaded)
{
	// This process has no RemoteControl module: the first poll, due five seconds after
	// construction, turns the line and the dot red; nothing changes before.
	const STextBlock& Status = Only<STextBlock>(Panel.ToSharedRef(), TEXT("STextBlock"), 1);
	const SImage& Dot = Only<SImage>(Panel.ToSharedRef(), TEXT("SImage"));
	const double Start = HeadlessSlate::GetCurrentTime();
	HeadlessSlate::ExecuteActiveTimers(Panel.ToSharedRef(), Start + 4.0);
	EXPECT_EQ(TextOf(Status), "Checking connection...");
	EXPECT_EQ(Dot.GetColorAndOpacity(), Color(0.3f, 0.3f, 0.3f));

	HeadlessSlate::ExecuteActiveTimers(Panel.ToSharedRef(), Start + 5.5);
	EXPECT_EQ(TextOf(Status), "Remote Control API not loaded");
	EXPECT_EQ(Dot.GetColorAndOpacity(), Color(0.8f, 0.2f, 0.2f));
	EXPECT_TRUE(Panel->HasRegisteredActiveTimers()) << "the timer keeps running for the panel's lifetime";
}

TEST_F(StatusPanelTest, SwitchAndModeLineFollowTheSettingAndTheEngineServer)
{
	const SCheckBox& Switch = Only<SCheckBox>(Panel.ToSharedRef(), TEXT("SCheckBox"));
	const STextBlock& Mode = static_cast<const STextBlock&>(Column().GetSlot(8).GetWidget().Get());
	const std::string Off = "Off — no MCP endpoints are exposed. Everything else works as normal.";
	const std::string Fallback = "Serving from the Connector (5 tools: send Blueprints/Materials to Trelvik, compile-check, verify assets, status).\n"
		"Connect AI hosts to http://127.0.0.1:30010/trelvik/mcp — no extra setup needed.";
	const std::string UeServer = "Serving via Unreal's built-in MCP server as 'TrelvikToolset' (5 tools: send Blueprints/Materials to Trelvik, compile-check, "
		"verify assets, status).\nConnect AI hosts to http://127.0.0.1:8000/mcp — start the server under Editor Preferences > Model Context Protocol.";

	// Engine server absent (the unit project enables no MCP plug-ins).
	EXPECT_EQ(Switch.GetCheckedState(), ECheckBoxState::Checked) << "an absent key counts as on";
	EXPECT_EQ(TextOf(Mode), Fallback);
	GConfig->SetBool(Section, Key, false, GEditorPerProjectIni);
	EXPECT_EQ(Switch.GetCheckedState(), ECheckBoxState::Unchecked) << "read again when drawn";
	EXPECT_EQ(TextOf(Mode), Off);

	// Engine server present: both plug-ins enabled; only one of them counts as absent.
	struct FCase
	{
		const char* Plugins;
		bool bSettingOn;
		std::string Expected;
	};
	const FCase Cases[] = {
		{"{\"Name\": \"ModelContextProtocol\", \"Enabled\": true}, {\"Name\": \"ToolsetRegistry\", \"Enabled\": true}", true, UeServer},
		{"{\"Name\": \"ModelContextProtocol\", \"Enabled\": true}, {\"Name\": \"ToolsetRegistry\", \"Enabled\": true}", false, Off},
		{"{\"Name\": \"ModelContextProtocol\", \"Enabled\": true}", true, Fallback},
	};
	const FString UnitProject = FPaths::GetProjectFilePath();
	// The two engine plug-ins, as descriptors without modules: only their presence matters here.
	for (const char* Name : {"ModelContextProtocol", "ToolsetRegistry"})
	{
		const std::filesystem::path Dir = std::filesystem::path(Utf8(ConnectorTest::ProjectDir())) / "Plugins" / Name;
		std::filesystem::create_directories(Dir);
		std::ofstream(Dir / (std::string(Name) + ".uplugin")) << "{\"FileVersion\": 3, \"EnabledByDefault\": false}\n";
	}
	struct FRestorePlugins
	{
		FString ProjectFile;
		~FRestorePlugins()
		{
			FString Ignored;
			InitHeadlessPlugins(ProjectFile, FString(), Ignored);
		}
	} Restore{UnitProject};
	for (const FCase& Case : Cases)
	{
		const FString CaseProject = FPaths::Combine(ConnectorTest::ProjectDir(), TEXT("PanelMcp.uproject"));
		std::ofstream(Utf8(CaseProject)) << "{\"FileVersion\": 3, \"Plugins\": [" << Case.Plugins << "]}\n";
		FString Error;
		ASSERT_TRUE(InitHeadlessPlugins(CaseProject, FString(), Error)) << Utf8(Error);
		GConfig->SetBool(Section, Key, Case.bSettingOn, GEditorPerProjectIni);
		EXPECT_EQ(TextOf(Mode), Case.Expected) << Case.Plugins << (Case.bSettingOn ? " on" : " off");
		EXPECT_EQ(Switch.GetCheckedState(), Case.bSettingOn ? ECheckBoxState::Checked : ECheckBoxState::Unchecked);
	}
}

TEST_F(StatusPanelTest, SwitchWithoutTheLoadedModuleChangesNothingAndLinksOpenThePages)
{
	// The connector's module is not loaded in this process: a click asks for no change.
	SCheckBox& Switch = Only<SCheckBox>(Panel.ToSharedRef(), TEXT("SCheckBox"));
	GConfig->SetBool(Section, Key, true, GEditorPerProjectIni);
	Switch.ToggleCheckedState();
	EXPECT_TRUE(FTrelvikConnectorModule::IsMcpToolsEnabled());
	EXPECT_EQ(Switch.GetCheckedState(), ECheckBoxState::Checked) << "the state is the setting's, not the click's";

	FHeadlessProcess::ClearLaunchedURLs();
	for (const TCHAR* Link : {TEXT("Download Trelvik"), TEXT("Documentation")})
	{
		const TArray<FHeadlessClickTarget> Targets = HeadlessSlate::FindClickTargets(Panel.ToSharedRef(), Link);
		ASSERT_EQ(Targets.Num(), 1) << Utf8(Link);
		Targets[0].Widget->HeadlessClick();
	}
	const TArray<FString> Launched = FHeadlessProcess::GetLaunchedURLs();
	ASSERT_EQ(Launched.Num(), 2);
	EXPECT_EQ(Utf8(Launched[0]), "https://trelvik.app");
	EXPECT_EQ(Utf8(Launched[1]), "https://trelvik.app/docs/unreal-connector");
}
