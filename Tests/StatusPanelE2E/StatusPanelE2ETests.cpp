// The status tab end to end: its widget tree as the console prints it, the Remote Control line
// after the first poll, the mode line for each MCP mode, and the MCP switch (setting file,
// fallback route) clicked once, back, and many times in a row; the links hand their URLs over.
#include "HeTest/Exchange.h"
#include "HeTest/HeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace HeTest;
using namespace std::chrono_literals;

namespace
{
	const char* const SettingsFile = "Saved/Config/LinuxEditor/EditorPerProjectUserSettings.ini";

	const std::string Grey = "color=(R=0.30,G=0.30,B=0.30,A=1.00)";
	const std::string Green = "color=(R=0.20,G=0.80,B=0.20,A=1.00)";
	const std::string Secondary = "color=(R=0.60,G=0.60,B=0.60,A=1.00)";
	const std::string ToolTip = "tooltip=\"Expose Trelvik tools to AI agents over MCP.\\nTurning this off removes all MCP endpoints. "
		"The toolbar buttons\\nand the Trelvik desktop app are not affected either way.\"";

	const std::string ModeOff = "Off — no MCP endpoints are exposed. Everything else works as normal.";
	const std::string ModeFallback = "Serving from the Connector (5 tools: send Blueprints/Materials to Trelvik, compile-check, verify assets, status)."
		"\\nConnect AI hosts to http://127.0.0.1:30010/trelvik/mcp — no extra setup needed.";
	const std::string ModeUeServer = "Serving via Unreal's built-in MCP server as 'TrelvikToolset' (5 tools: send Blueprints/Materials to Trelvik, "
		"compile-check, verify assets, status).\\nConnect AI hosts to http://127.0.0.1:8000/mcp — start the server under Editor Preferences > Model Context Protocol.";

	std::string LinesText(const std::vector<std::string>& Lines)
	{
		std::string Text;
		for (const std::string& Line : Lines)
		{
			Text += Line + "\n";
		}
		return Text;
	}

	size_t CountLines(const std::vector<std::string>& Lines, std::string_view Needle)
	{
		return static_cast<size_t>(std::count_if(Lines.begin(), Lines.end(), [Needle](const std::string& Line) { return Line.find(Needle) != std::string::npos; }));
	}

	/** The whole tab as `tab TrelvikStatus` prints it. */
	std::vector<std::string> ExpectedTab(const std::string& StatusText, const std::string& DotColor, const std::string& Checked, const std::string& Mode)
	{
		return {
			"Tab TrelvikStatus: Trelvik",
			"  STrelvikStatusPanel",
			"    SVerticalBox",
			"      STextBlock \"Trelvik Connector\" font=Bold 14",
			"      SHorizontalBox",
			"        SBox width=12 height=12",
			"          SImage image=filled-circle.svg " + DotColor,
			"        STextBlock \"" + StatusText + "\"",
			"      STextBlock \"Remote Control API: localhost:30010\" " + Secondary,
			"      STextBlock \"Engine: UE 5.6.1  |  Project: Demo\" " + Secondary,
			"      SSeparator",
			"      STextBlock \"Open Trelvik on your desktop. It will automatically\\ndetect this running UE instance and connect.\" autowrap",
			"      SSeparator",
			"      SHorizontalBox",
			"        STextBlock \"AI Agent Tools (MCP)\" font=Bold 10",
			"        SCheckBox checked=" + Checked + " " + ToolTip,
			"          STextBlock \"Enabled\"",
			"      STextBlock \"" + Mode + "\" " + Secondary + " font=Regular 9 autowrap",
			"      SSpacer",
			"      SHorizontalBox",
			"        SHyperlink \"Download Trelvik\"",
			"        SHyperlink \"Documentation\"",
			"      STextBlock \"Trelvik Connector v1.0.0\" color=(R=0.40,G=0.40,B=0.40,A=1.00) font=Regular 8",
		};
	}

	/** The check-box and mode lines of a printed tab (what the switch changes). */
	std::vector<std::string> SwitchLines(const std::vector<std::string>& Tab)
	{
		std::vector<std::string> Lines;
		for (const std::string& Line : Tab)
		{
			// Tree lines are indented (other console output, such as a click's answer, is not).
			const bool bTreeLine = Line.starts_with("  ");
			if (bTreeLine && (Line.find("SCheckBox") != std::string::npos || Line.find("Off —") != std::string::npos || Line.find("Serving ") != std::string::npos))
			{
				Lines.push_back(Line);
			}
		}
		return Lines;
	}

	std::vector<std::string> ExpectedSwitchLines(const std::string& Checked, const std::string& Mode)
	{
		const std::vector<std::string> Tab = ExpectedTab("", Grey, Checked, Mode);
		return SwitchLines(Tab);
	}

	bool SettingIs(const FTestProject& Project, const std::string& Value)
	{
		const std::string Content = Project.ReadFile(SettingsFile);
		const size_t Section = Content.find("[TrelvikConnector]");
		return Section != std::string::npos && Content.find("bMcpToolsEnabled=" + Value, Section) != std::string::npos;
	}

	class StatusPanelE2E : public testing::Test
	{
	protected:
		std::vector<std::string> Tab(FHeadlessProcess& Editor)
		{
			const std::optional<std::vector<std::string>> Printed = Editor.RunConsole("tab TrelvikStatus");
			EXPECT_TRUE(Printed.has_value()) << Editor.Describe();
			return Printed.value_or(std::vector<std::string>{});
		}

		void Click(FHeadlessProcess& Editor, const std::string& Text, const std::string& Type)
		{
			EXPECT_EQ(Editor.RunConsole("click TrelvikStatus " + Text), (std::vector<std::string>{"Clicked " + Type + " '" + Text + "'."}))
				<< Editor.Describe();
		}
	};
}

TEST_F(StatusPanelE2E, ShowsItsTreeTurnsReadyAndTheSwitchMovesTheFallbackRoute)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

	// Fresh tab: grey dot and "checking" until the first poll, setting absent (on), no engine MCP server.
	EXPECT_EQ(Tab(Editor), ExpectedTab("Checking connection...", Grey, "Checked", ModeFallback));
	EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, 405) << "the fallback route is bound (POST only)";

	// The first poll comes five seconds later: the RemoteControl module is loaded.
	const std::vector<std::string> Ready = ExpectedTab("Ready — waiting for Trelvik", Green, "Checked", ModeFallback);
	std::vector<std::string> Printed;
	for (int Attempt = 0; Attempt < 60 && Printed != Ready; ++Attempt)
	{
		std::this_thread::sleep_for(500ms);
		Printed = Tab(Editor);
	}
	EXPECT_EQ(Printed, Ready);

	// Off: written to the settings file at once, the fallback route goes.
	Click(Editor, "Enabled", "SCheckBox");
	EXPECT_TRUE(SettingIs(Project, "False")) << Project.ReadFile(SettingsFile);
	EXPECT_EQ(SwitchLines(Tab(Editor)), ExpectedSwitchLines("Unchecked", ModeOff));
	EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, 404);
	EXPECT_EQ(Post(Editor, "/trelvik/mcp", "{\"id\":1,\"method\":\"ping\"}").Status, 404);

	// On again: the route is back.
	Click(Editor, "Enabled", "SCheckBox");
	EXPECT_TRUE(SettingIs(Project, "True")) << Project.ReadFile(SettingsFile);
	EXPECT_EQ(SwitchLines(Tab(Editor)), ExpectedSwitchLines("Checked", ModeFallback));
	EXPECT_EQ(Post(Editor, "/trelvik/mcp", "{\"id\":1,\"method\":\"ping\"}").Status, 200);

	// Many clicks in a row (21: ends off), then one more (on): one route, bound exactly when on.
	for (int Index = 0; Index < 21; ++Index)
	{
		ASSERT_TRUE(Editor.SendLine("click TrelvikStatus Enabled"));
	}
	EXPECT_EQ(SwitchLines(Tab(Editor)), ExpectedSwitchLines("Unchecked", ModeOff));
	EXPECT_TRUE(SettingIs(Project, "False")) << Project.ReadFile(SettingsFile);
	EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, 404);
	Click(Editor, "Enabled", "SCheckBox");
	EXPECT_EQ(Post(Editor, "/trelvik/mcp", "{\"id\":1,\"method\":\"ping\"}").Status, 200);
	EXPECT_TRUE(SettingIs(Project, "True")) << Project.ReadFile(SettingsFile);

	// The switch's tool tip names it as well; a text nothing shows clicks nothing.
	EXPECT_EQ(Editor.RunConsole("click TrelvikStatus No Such Widget"),
		(std::vector<std::string>{"No clickable widget of tab TrelvikStatus shows 'No Such Widget'."}));
	EXPECT_EQ(Editor.RunConsole("click NoSuchTab Enabled"), (std::vector<std::string>{"No tab named NoSuchTab is registered."}));

	// The links hand their pages to the desktop.
	Click(Editor, "Download Trelvik", "SHyperlink");
	Click(Editor, "Documentation", "SHyperlink");

	ASSERT_EQ(Editor.Stop(), 0) << Editor.Describe();
	const std::vector<std::string> Log = Editor.StderrLines();
	EXPECT_TRUE(ContainsInOrder(Log, {"LogLinux: LaunchURL https://trelvik.app", "LogLinux: LaunchURL https://trelvik.app/docs/unreal-connector"}))
		<< LinesText(Log);
	// 24 clicks: 12 off, 12 on. Every bind (start-up and 12 ons) met its unbind (12 offs and shut-down).
	EXPECT_EQ(CountLines(Log, "LogTrelvik: MCP tools disabled."), 12u) << LinesText(Log);
	EXPECT_EQ(CountLines(Log, "LogTrelvik: MCP tools enabled."), 12u) << LinesText(Log);
	EXPECT_EQ(CountLines(Log, "LogTrelvik: Fallback MCP server bound at POST /trelvik/mcp (port 30010)."), 13u) << LinesText(Log);
	EXPECT_EQ(CountLines(Log, "LogTrelvik: Fallback MCP route unbound."), 13u) << LinesText(Log);
	EXPECT_EQ(CountLines(Log, "already bound"), 0u) << LinesText(Log);
}

TEST_F(StatusPanelE2E, ModeLineAndSwitchFollowTheSettingAndTheEngineServer)
{
	struct FCase
	{
		const char* Name;
		bool bSettingOn;
		bool bEnginePlugins;
		std::string StartChecked;
		std::string StartMode;
		std::string OnMode;
	};
	const FCase Cases[] = {
		{"setting off, no engine server", false, false, "Unchecked", ModeOff, ModeFallback},
		{"setting on, engine server present", true, true, "Checked", ModeUeServer, ModeUeServer},
		{"setting off, engine server present", false, true, "Unchecked", ModeOff, ModeUeServer},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTestProject Project;
		if (!Case.bSettingOn)
		{
			ASSERT_TRUE(Project.WriteFile(SettingsFile, "[TrelvikConnector]\nbMcpToolsEnabled=False\n"));
		}
		if (Case.bEnginePlugins)
		{
			ASSERT_TRUE(Project.SetPluginEnabled("ModelContextProtocol", true));
			ASSERT_TRUE(Project.SetPluginEnabled("ToolsetRegistry", true));
		}
		FHeadlessProcess Editor;
		ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

		EXPECT_EQ(SwitchLines(Tab(Editor)), ExpectedSwitchLines(Case.StartChecked, Case.StartMode));
		EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, 404);

		// Turned on (from off) or off (from on), then back: the engine server keeps the route unbound.
		Click(Editor, "Enabled", "SCheckBox");
		const bool bNowOn = !Case.bSettingOn;
		EXPECT_EQ(SwitchLines(Tab(Editor)), ExpectedSwitchLines(bNowOn ? "Checked" : "Unchecked", bNowOn ? Case.OnMode : ModeOff));
		EXPECT_TRUE(SettingIs(Project, bNowOn ? "True" : "False")) << Project.ReadFile(SettingsFile);
		EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, bNowOn && !Case.bEnginePlugins ? 405 : 404);

		Click(Editor, "Enabled", "SCheckBox");
		EXPECT_EQ(SwitchLines(Tab(Editor)), ExpectedSwitchLines(Case.StartChecked, Case.StartMode));
		EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, 404);
		EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
	}
}
