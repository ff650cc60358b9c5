// End-to-end tests of the connector plug-in: each test serves its own copy of the demo project
// with the real headless-editor and talks to it over HTTP, then reads the editor's log.
#include "HeTest/Exchange.h"
#include "HeTest/HeTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

using namespace HeTest;
namespace fs = std::filesystem;

namespace
{
	const char* const SettingsFile = "Saved/Config/LinuxEditor/EditorPerProjectUserSettings.ini";
	const char* const ToolsetScript = "Plugins/TrelvikConnector/Resources/trelvik_mcp_toolset.py";
	const char* const ToolsetWarning = "TrelvikToolset: the editor's toolset registry is not available - tools not registered.";

	std::string Trelvik(const std::string& Text)
	{
		return "LogTrelvik: " + Text;
	}

	bool HasLine(const std::vector<std::string>& Lines, std::string_view Needle)
	{
		return FindLine(Lines, Needle) != std::string::npos;
	}

	size_t CountLines(const std::vector<std::string>& Lines, std::string_view Needle)
	{
		size_t Count = 0;
		for (const std::string& Line : Lines)
		{
			Count += Line.find(Needle) != std::string::npos ? 1 : 0;
		}
		return Count;
	}

	/** UTF-16 code units of a UTF-8 text: what the editor's strings count. */
	size_t Utf16Length(const std::string& Utf8)
	{
		size_t Units = 0;
		for (size_t Index = 0; Index < Utf8.size(); ++Index)
		{
			const unsigned char Byte = static_cast<unsigned char>(Utf8[Index]);
			if ((Byte & 0xC0) != 0x80)
			{
				Units += Byte >= 0xF0 ? 2 : 1;
			}
		}
		return Units;
	}

	std::string LinesText(const std::vector<std::string>& Lines)
	{
		std::string Text;
		for (const std::string& Line : Lines)
		{
			Text += Line + "\n";
		}
		return Text;
	}

	std::string IdleStatus(const std::string& EngineVersion, bool bPython)
	{
		return std::string("{\"connected\":true,\"pluginVersion\":\"1.0.0\",\"engineVersion\":\"") + EngineVersion
			+ "\",\"projectName\":\"Demo\",\"port\":30010,\"pythonAvailable\":" + (bPython ? "true" : "false")
			+ ",\"blueprintPending\":false,\"materialPending\":false,\"widgetPending\":false,\"controlRigPending\":false}";
	}

	std::string EngineVersionOf(const std::string& StatusBody)
	{
		static const std::regex Pattern("\"engineVersion\":\"([0-9]+\\.[0-9]+\\.[0-9]+)\"");
		std::smatch Match;
		return std::regex_search(StatusBody, Match, Pattern) ? Match[1].str() : std::string("?");
	}

	class ConnectorE2E : public testing::Test
	{
	protected:
		FTestProject Project;
		FHeadlessProcess Editor;

		void Start(const std::vector<std::string>& ExtraArgs = {})
		{
			ASSERT_TRUE(Editor.Start(Project, ExtraArgs)) << Editor.Describe();
		}

		/** Stops the editor (clean exit expected) and returns everything it logged. */
		std::vector<std::string> StopAndLog()
		{
			const int ExitCode = Editor.Stop();
			EXPECT_EQ(ExitCode, 0) << Editor.Describe();
			return Editor.StderrLines();
		}
	};
}

TEST_F(ConnectorE2E, StatusObjectHasItsKeysInOrderWithTheirTypes)
{
	Start();
	const FHttpResponse Reply = HttpGet(Editor.Url("/trelvik/status"));
	ASSERT_EQ(Reply.Status, 200) << Reply.Error << Editor.Describe();
	EXPECT_EQ(Reply.Body, IdleStatus(EngineVersionOf(Reply.Body), true));
	EXPECT_EQ(Reply.Header("Content-Type").rfind("application/json", 0), 0u) << Reply.Header("Content-Type");

	// A GET route does not look at the query string.
	EXPECT_EQ(Get(Editor, "/trelvik/status?verbose=1&port=1"), (FExchange{200, Reply.Body}));
	StopAndLog();
}

TEST_F(ConnectorE2E, PendingRoutesAnswerEmptySlots)
{
	Start();
	for (const char* Path : {"/trelvik/blueprint/pending", "/trelvik/material/pending", "/trelvik/widget/pending",
			 "/trelvik/controlrig/pending"})
	{
		EXPECT_EQ(Get(Editor, Path), (FExchange{200, "{\"pending\":false}"})) << Path;
		EXPECT_EQ(Get(Editor, Path), (FExchange{200, "{\"pending\":false}"})) << Path << " (again)";
	}
	StopAndLog();
}

TEST_F(ConnectorE2E, ClipboardSetAndGetRoundTrip)
{
	Start();
	const std::string Escapes = "quote\" backslash\\ ctl\x01\x1f tab\t lf\n cr\r bs\b ff\f slash/ \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
	const std::string EscapedJson = "quote\\\" backslash\\\\ ctl\\u0001\\u001f tab\\t lf\\n cr\\r bs\\b ff\\f slash/ \xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
	const std::string EscapesLength = std::to_string(Utf16Length(Escapes));

	struct FStep
	{
		const char* Name;
		std::string SetBody;
		std::string SetReply;
		std::string GetReply;
	};
	const std::vector<FStep> Steps = {
		{"plain text", "hello world", "{\"success\":true,\"length\":11}", "{\"text\":\"hello world\",\"length\":11}"},
		{"JSON text", "{\"text\":\"from json\"}", "{\"success\":true,\"length\":9}", "{\"text\":\"from json\",\"length\":9}"},
		{"field name in capitals, number value", "{\"TEXT\":42}", "{\"success\":true,\"length\":2}", "{\"text\":\"42\",\"length\":2}"},
		{"JSON object without text leaves the clipboard", "{\"other\":\"x\"}",
			"{\"success\":false,\"error\":\"Missing 'text' field in request body\"}", "{\"text\":\"42\",\"length\":2}"},
		{"JSON array is plain text", "[\"a\"]", "{\"success\":true,\"length\":5}", "{\"text\":\"[\\\"a\\\"]\",\"length\":5}"},
		{"empty body empties it", "", "{\"success\":true,\"length\":0}", "{\"text\":\"\",\"length\":0}"},
		{"escaping and non-ASCII", Escapes, "{\"success\":true,\"length\":" + EscapesLength + "}",
			"{\"text\":\"" + EscapedJson + "\",\"length\":" + EscapesLength + "}"},
		{"JSON escapes decoded", "{\"text\":\"\\u00e9\\ud83d\\ude00\\u0001\"}", "{\"success\":true,\"length\":4}",
			"{\"text\":\"\xC3\xA9\xF0\x9F\x98\x80\\u0001\",\"length\":4}"},
		{"a zero byte ends the body", std::string("abc\0def", 7), "{\"success\":true,\"length\":3}", "{\"text\":\"abc\",\"length\":3}"},
		{"text field empty", "{\"text\":\"\"}", "{\"success\":true,\"length\":0}", "{\"text\":\"\",\"length\":0}"},
	};

	int Updates = 0;
	for (const FStep& Step : Steps)
	{
		EXPECT_EQ(Post(Editor, "/trelvik/clipboard/set", Step.SetBody, {{"Content-Type", "text/plain"}}),
			(FExchange{200, Step.SetReply})) << Step.Name;
		EXPECT_EQ(Post(Editor, "/trelvik/clipboard/get", ""), (FExchange{200, Step.GetReply})) << Step.Name;
		Updates += Step.SetReply.find("\"success\":true") != std::string::npos ? 1 : 0;
	}

	// The clipboard-get route never reads its body.
	EXPECT_EQ(Post(Editor, "/trelvik/clipboard/get", "{\"text\":\"ignored\"}"), (FExchange{200, Steps.back().GetReply}));

	// Each update shows the plain notification, expiring after 2 seconds; the failed set shows none.
	const std::optional<std::vector<std::string>> Shown = Editor.RunConsole("notifications");
	ASSERT_TRUE(Shown.has_value()) << Editor.Describe();
	EXPECT_EQ(CountLines(*Shown, "Clipboard updated (expires 2.0 s"), size_t(Updates)) << LinesText(*Shown);

	const std::vector<std::string> Log = StopAndLog();
	EXPECT_EQ(CountLines(Log, "Clipboard updated"), size_t(Updates)) << LinesText(Log);
}

TEST_F(ConnectorE2E, StartUpAndShutDownLogTheirLinesInOrder)
{
	Start();
	const std::vector<std::string> StartLog = Editor.StderrLines();
	const std::vector<std::string> Log = StopAndLog();

	static const std::regex CountLine("Registered ([0-9]+) custom HTTP endpoints on port 30010\\.");
	std::smatch Match;
	const size_t CountAt = FindLine(StartLog, "custom HTTP endpoints on port 30010.");
	ASSERT_NE(CountAt, std::string::npos) << LinesText(StartLog);
	ASSERT_TRUE(std::regex_search(StartLog[CountAt], Match, CountLine)) << StartLog[CountAt];
	EXPECT_GE(std::stoi(Match[1].str()), 7) << "status, clipboard get and set and the four pending routes at least";

	EXPECT_TRUE(ContainsInOrder(Log, {
		Trelvik("Registered "),
		Trelvik("Fallback MCP server bound at POST /trelvik/mcp (port 30010)."),
		Trelvik("Connector plugin loaded. Remote Control API enabled on port 30010."),
		Trelvik("Fallback MCP route unbound."),
		Trelvik("Custom HTTP endpoints unregistered."),
	})) << LinesText(Log);
	EXPECT_FALSE(HasLine(Log, "legacy transient file")) << "nothing to clean in the demo project";
	EXPECT_FALSE(HasLine(Log, "LogTrelvik: Warning:")) << LinesText(Log);

	EXPECT_TRUE(fs::is_directory(Project.Dir() / "Intermediate" / "Trelvik")) << "the work folder is created at start-up";
}

TEST_F(ConnectorE2E, LegacyCleanUpRemovesPrefixedJsonAndPythonFilesOnly)
{
	struct FFile
	{
		const char* Name;
		bool bRemoved;
	};
	const FFile Files[] = {
		{"_tk_payload.json", true},
		{"_TK_RESULT.json", true},
		{"_Tk_deploy.py", true},
		{"_tk_upper_ext.JSON", true},
		{"_tk_notes.txt", false},
		{"tk_missing_underscore.json", false},
		{"x_tk_.py", false},
		{"_tk_backup.json.bak", false},
		{"widget_script.py", false},
		{"sub/_tk_nested.json", false},
	};
	for (const FFile& File : Files)
	{
		ASSERT_TRUE(Project.WriteFile(fs::path("Content/Python") / File.Name, "{}"));
	}

	Start();
	const std::vector<std::string> Log = StopAndLog();

	for (const FFile& File : Files)
	{
		EXPECT_EQ(!fs::exists(Project.Dir() / "Content/Python" / File.Name), File.bRemoved) << File.Name;
	}
	EXPECT_TRUE(HasLine(Log, Trelvik("Removed 4 legacy transient file(s) from Content/Python/ (now stored in Intermediate/Trelvik/).")))
		<< LinesText(Log);
	EXPECT_TRUE(ContainsInOrder(Log, {Trelvik("Removed 4 legacy"), Trelvik("Connector plugin loaded.")}));
}

TEST_F(ConnectorE2E, SettingIsReadAtEachStart)
{
	ASSERT_TRUE(Project.WriteFile(SettingsFile, "[TrelvikConnector]\nbMcpToolsEnabled=False\n"));
	Start();
	EXPECT_EQ(Post(Editor, "/trelvik/mcp", "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}").Status, 404)
		<< "no MCP route with the setting off";
	std::vector<std::string> Log = StopAndLog();
	EXPECT_TRUE(ContainsInOrder(Log, {
		Trelvik("Registered "),
		Trelvik("MCP tools disabled in settings - no MCP endpoints exposed."),
		Trelvik("Connector plugin loaded. Remote Control API enabled on port 30010."),
		Trelvik("Custom HTTP endpoints unregistered."),
	})) << LinesText(Log);
	EXPECT_FALSE(HasLine(Log, "Fallback MCP")) << LinesText(Log);
	EXPECT_FALSE(HasLine(Log, "TrelvikToolset")) << "the toolset step is skipped: " << LinesText(Log);

	ASSERT_TRUE(Project.WriteFile(SettingsFile, "[TrelvikConnector]\nbMcpToolsEnabled=True\n"));
	Start();
	EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, 405) << "the fallback route is bound again";
	Log = StopAndLog();
	EXPECT_FALSE(HasLine(Log, "MCP tools disabled in settings")) << LinesText(Log);
	EXPECT_TRUE(HasLine(Log, ToolsetWarning)) << LinesText(Log);
}

TEST_F(ConnectorE2E, WithoutPythonStatusSaysSoAndTheToolsetIsSkipped)
{
	ASSERT_TRUE(Project.SetPluginEnabled("PythonScriptPlugin", false));
	Start();
	const FExchange Status = Get(Editor, "/trelvik/status");
	EXPECT_EQ(Status, (FExchange{200, IdleStatus(EngineVersionOf(Status.Body), false)}));
	const std::vector<std::string> Log = StopAndLog();
	EXPECT_FALSE(HasLine(Log, "TrelvikToolset")) << LinesText(Log);
	EXPECT_TRUE(HasLine(Log, Trelvik("Connector plugin loaded. Remote Control API enabled on port 30010.")));
}

TEST_F(ConnectorE2E, EngineMcpPluginsKeepTheFallbackRouteUnbound)
{
	ASSERT_TRUE(Project.SetPluginEnabled("ModelContextProtocol", true));
	ASSERT_TRUE(Project.SetPluginEnabled("ToolsetRegistry", true));
	Start();
	EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, 404);
	const std::vector<std::string> Log = StopAndLog();
	EXPECT_TRUE(ContainsInOrder(Log, {
		Trelvik("Registered "),
		Trelvik("UE built-in MCP detected - fallback MCP route not bound (TrelvikToolset registers with the engine server instead)."),
		Trelvik("Connector plugin loaded."),
	})) << LinesText(Log);
	EXPECT_FALSE(HasLine(Log, "Fallback MCP")) << LinesText(Log);
	EXPECT_TRUE(HasLine(Log, "TrelvikToolset: 5 tools registered with the editor's MCP server.")) << "the toolset is enabled in this mode too: " << LinesText(Log);
}

TEST_F(ConnectorE2E, OneEngineMcpPluginAloneDoesNotCount)
{
	ASSERT_TRUE(Project.SetPluginEnabled("ModelContextProtocol", true));
	ASSERT_TRUE(Project.SetPluginEnabled("ToolsetRegistry", false));
	Start();
	EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, 405);
	const std::vector<std::string> Log = StopAndLog();
	EXPECT_FALSE(HasLine(Log, "UE built-in MCP detected")) << LinesText(Log);
}

TEST_F(ConnectorE2E, MissingToolsetScriptIsAWarning)
{
	ASSERT_TRUE(fs::remove(Project.Dir() / ToolsetScript));
	Start();
	const FExchange Status = Get(Editor, "/trelvik/status");
	EXPECT_EQ(Status.Status, 200);
	const std::vector<std::string> Log = StopAndLog();
	const size_t At = FindLine(Log, "LogTrelvik: Warning: MCP toolset script not found at ");
	ASSERT_NE(At, std::string::npos) << LinesText(Log);
	EXPECT_NE(Log[At].find("Plugins/TrelvikConnector/Resources/trelvik_mcp_toolset.py"), std::string::npos) << Log[At];
	EXPECT_FALSE(HasLine(Log, "TrelvikToolset")) << LinesText(Log);
	EXPECT_TRUE(ContainsInOrder(Log, {"MCP toolset script not found", Trelvik("Connector plugin loaded.")}));
}

TEST_F(ConnectorE2E, ToolsetIsEnabledOnceWithoutTheEngineServersApi)
{
	Start();
	const std::vector<std::string> Log = StopAndLog();
	EXPECT_EQ(CountLines(Log, ToolsetWarning), 1u) << LinesText(Log);
	EXPECT_TRUE(ContainsInOrder(Log, {ToolsetWarning, Trelvik("Connector plugin loaded.")}))
		<< "Python is initialised at start-up, so the toolset is enabled at once: " << LinesText(Log);
}

TEST_F(ConnectorE2E, ToolsetWaitsForPythonToBeInitialised)
{
	Start({"--python-init-delay", "1"});
	// Python is available before it is initialised: the status says so from the start.
	const FExchange Status = Get(Editor, "/trelvik/status");
	EXPECT_EQ(Status, (FExchange{200, IdleStatus(EngineVersionOf(Status.Body), true)}));
	ASSERT_NE(Editor.WaitForStderr(ToolsetWarning, std::chrono::seconds(120)), std::string::npos) << Editor.Describe();
	const std::vector<std::string> Log = StopAndLog();
	EXPECT_TRUE(ContainsInOrder(Log, {Trelvik("Connector plugin loaded."), ToolsetWarning})) << LinesText(Log);
	EXPECT_EQ(CountLines(Log, ToolsetWarning), 1u) << LinesText(Log);
}

TEST_F(ConnectorE2E, StatusTabOpensWithItsLabel)
{
	Start();
	const std::optional<std::vector<std::string>> Printed = Editor.RunConsole("tab TrelvikStatus");
	ASSERT_TRUE(Printed.has_value()) << Editor.Describe();
	EXPECT_TRUE(HasLine(*Printed, "Tab TrelvikStatus: Trelvik")) << LinesText(*Printed);
	StopAndLog();
}

TEST_F(ConnectorE2E, RoutesAnswerOnlyTheirOwnVerb)
{
	Start();
	EXPECT_EQ(Post(Editor, "/trelvik/status", "").Status, 404);
	EXPECT_EQ(Get(Editor, "/trelvik/clipboard/get").Status, 404);
	EXPECT_EQ(Post(Editor, "/trelvik/blueprint/pending", "").Status, 404);
	EXPECT_EQ(Get(Editor, "/trelvik/status").Status, 200);
	StopAndLog();
}

TEST_F(ConnectorE2E, PluginRefusesWhatAWebPageMaySendBeforeAnyRoute)
{
	Start();
	// A plain client (the desktop app, curl) sends no Origin and no Sec-Fetch-Site.
	ASSERT_EQ(Post(Editor, "/trelvik/clipboard/set", "before", {{"Content-Type", "text/plain"}}).Status, 200);

	const std::string ForbiddenOrigin = "{\"errorCode\":\"forbidden\",\"errorMessage\":\"Origin 'http://evil.example' is not allowed.\"}";
	// A page's simple cross-site POST (text/plain, no preflight) never reaches the clipboard.
	EXPECT_EQ(Post(Editor, "/trelvik/clipboard/set", "evil", {{"Content-Type", "text/plain"}, {"Origin", "http://evil.example"}}),
		(FExchange{403, ForbiddenOrigin}));
	// A rebinding page reaches the port under its own name.
	EXPECT_EQ(Post(Editor, "/trelvik/clipboard/set", "evil", {{"Content-Type", "text/plain"}, {"Host", "evil.example:30010"}}),
		(FExchange{403, "{\"errorCode\":\"forbidden\",\"errorMessage\":\"Host 'evil.example:30010' is not allowed.\"}"}));
	// A simple cross-site GET carries no Origin; the browser still says where it comes from.
	EXPECT_EQ(ToExchange(HttpGet(Editor.Url("/trelvik/blueprint/pending"), {{"Sec-Fetch-Site", "cross-site"}})),
		(FExchange{403, "{\"errorCode\":\"forbidden\",\"errorMessage\":\"cross-site requests are not allowed.\"}"}));
	// The plain client is still served, and the clipboard kept its text.
	EXPECT_EQ(Post(Editor, "/trelvik/clipboard/get", ""), (FExchange{200, "{\"text\":\"before\",\"length\":6}"}));
	EXPECT_EQ(Get(Editor, "/trelvik/blueprint/pending"), (FExchange{200, "{\"pending\":false}"}));

	const std::vector<std::string> Log = StopAndLog();
	EXPECT_TRUE(HasLine(Log, "LogTrelvik: Warning: Refused a request to /trelvik/clipboard/set: Origin 'http://evil.example' is not allowed."))
		<< LinesText(Log);
	EXPECT_EQ(CountLines(Log, "Clipboard updated"), 1u) << "only the plain client's set reached the route";
}

TEST_F(ConnectorE2E, BrowserHeadersPassOnlyWhenLocalByTable)
{
	Start();
	struct FCase
	{
		const char* Header;
		const char* Value;
		int Status;
	};
	const FCase Cases[] = {
		{"Origin", "http://localhost", 200},
		{"Origin", "http://localhost:3000", 200},
		{"Origin", "https://127.0.0.1:8443", 200},
		{"Origin", "http://[::1]:5173", 200},
		{"Origin", "HTTP://LocalHost", 200},
		{"Origin", "null", 403},
		{"Origin", "", 403},
		{"Origin", "http://localhost.evil.example", 403},
		{"Origin", "http://127.0.0.1.evil.example:80", 403},
		{"Origin", "http://127.0.0.2", 403},
		{"Origin", "ws://localhost", 403},
		{"Origin", "file://", 403},
		{"Origin", "http://localhost/path", 403},
		{"Origin", "http://user@localhost", 403},
		{"Origin", "http://localhost:", 403},
		{"Origin", "http://localhost:99999999", 403},
		{"Host", "127.0.0.1", 200},
		{"Host", "127.0.0.1:30010", 200},
		{"Host", "LOCALHOST:8080", 200},
		{"Host", "[::1]:30010", 200},
		{"Host", "", 403},
		{"Host", "0.0.0.0", 403},
		{"Host", "192.168.1.10:30010", 403},
		{"Host", "localhost.evil.example", 403},
		{"Host", "127.0.0.1:notaport", 403},
		{"Host", "localhost:30010:1", 403},
		{"Sec-Fetch-Site", "none", 200},
		{"Sec-Fetch-Site", "same-origin", 200},
		{"Sec-Fetch-Site", "same-site", 403},
		{"Sec-Fetch-Site", "cross-site", 403},
	};
	for (const FCase& Case : Cases)
	{
		const FHttpResponse Reply = HttpGet(Editor.Url("/trelvik/status"), {{Case.Header, Case.Value}});
		EXPECT_EQ(Reply.Status, Case.Status) << Case.Header << ": '" << Case.Value << "' " << Reply.Error;
	}
	StopAndLog();
}
