// End-to-end tests of the agent tools through the editor's own MCP server: the engine plug-ins
// ModelContextProtocol and ToolsetRegistry enabled in a copy of the demo project, the connector's
// toolset registered by its Python toolset script, the mode chosen at start-up, the server's
// Streamable HTTP rules, and official MCP clients (the SDK client, the conformance suite) against
// both servers.
#include "HeTest/Exchange.h"
#include "HeTest/HeTestSupport.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>

using namespace HeTest;

namespace
{
	const char* const SettingsFile = "Saved/Config/LinuxEditor/EditorPerProjectUserSettings.ini";
	const char* const ServerLine = "LogModelContextProtocol: MCP server listening at ";
	const std::vector<std::string> TrelvikTools = {"TrelvikToolset.send_to_trelvik", "TrelvikToolset.send_material_to_trelvik",
		"TrelvikToolset.compile_blueprint", "TrelvikToolset.check_assets_exist", "TrelvikToolset.get_trelvik_status"};

	std::string LinesText(const std::vector<std::string>& Lines)
	{
		std::string Text;
		for (const std::string& Line : Lines)
		{
			Text += Line + "\n";
		}
		return Text;
	}

	bool HasLine(const std::vector<std::string>& Lines, std::string_view Needle)
	{
		return FindLine(Lines, Needle) != std::string::npos;
	}

	/** A copy of the demo project with the MCP setting and the engine's MCP plug-ins as asked. */
	void SetUpProject(FTestProject& Project, bool bSettingOn, bool bServerPlugin, bool bRegistryPlugin)
	{
		std::string Settings = "[TrelvikConnector]\nbMcpToolsEnabled=" + std::string(bSettingOn ? "True" : "False") + "\n"
			"[/Script/ModelContextProtocolEngine.ModelContextProtocolSettings]\nbAutoStartServer=True\nServerPortNumber=0\n";
		ASSERT_TRUE(Project.WriteFile(SettingsFile, Settings));
		if (bServerPlugin)
		{
			ASSERT_TRUE(Project.SetPluginEnabled("ModelContextProtocol", true));
		}
		if (bRegistryPlugin)
		{
			ASSERT_TRUE(Project.SetPluginEnabled("ToolsetRegistry", true));
		}
	}

	/** The engine server's URL from its start-up line, empty when it did not start. */
	std::string EngineServerUrl(FHeadlessProcess& Editor)
	{
		const size_t Index = Editor.WaitForStderr(ServerLine, std::chrono::seconds(30));
		if (Index == std::string::npos)
		{
			return std::string();
		}
		const std::string Line = Editor.StderrLines()[Index];
		return Line.substr(Line.find(ServerLine) + std::string(ServerLine).size());
	}

	boost::json::value Json(const std::string& Text)
	{
		boost::system::error_code Error;
		boost::json::value Parsed = boost::json::parse(Text, Error);
		return Error ? boost::json::value() : Parsed;
	}

	/**
	 * Starts the editor on a copy of the demo with the setting on and both engine plug-ins enabled,
	 * waits until the toolset script has registered the tools, and gives the engine server's URL.
	 */
	void StartWithEngineServer(FTestProject& Project, FHeadlessProcess& Editor, std::string& OutEngineUrl)
	{
		SetUpProject(Project, true, true, true);
		ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
		ASSERT_NE(Editor.WaitForStderr("TrelvikToolset: 5 tools registered", std::chrono::seconds(60)), std::string::npos) << LinesText(Editor.StderrLines());
		OutEngineUrl = EngineServerUrl(Editor);
		ASSERT_FALSE(OutEngineUrl.empty());
	}

	/** One MCP session with the engine server, spoken as a Streamable HTTP client does. */
	struct FMcpSession
	{
		std::string Url;
		std::string SessionId;
		int NextId = 1;

		FHttpResponse Send(const std::string& Body, const FHeaderList& Extra = {}) const
		{
			FHeaderList Headers = {{"Content-Type", "application/json"}, {"Accept", "application/json, text/event-stream"}};
			if (!SessionId.empty())
			{
				Headers.emplace_back("Mcp-Session-Id", SessionId);
			}
			Headers.insert(Headers.end(), Extra.begin(), Extra.end());
			return HttpPost(Url, Body, Headers);
		}

		bool Initialize()
		{
			const FHttpResponse Reply = Send("{\"jsonrpc\":\"2.0\",\"id\":0,\"method\":\"initialize\",\"params\":{\"protocolVersion\":\"2025-03-26\","
				"\"capabilities\":{},\"clientInfo\":{\"name\":\"test\",\"version\":\"1\"}}}");
			SessionId = Reply.Header("Mcp-Session-Id");
			return Reply.Status == 200 && !SessionId.empty();
		}

		std::vector<std::string> ToolNames()
		{
			const boost::json::value Reply = Json(Send("{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(NextId++) + ",\"method\":\"tools/list\"}").Body);
			std::vector<std::string> Names;
			if (Reply.is_object() && Reply.as_object().contains("result"))
			{
				for (const boost::json::value& Tool : Reply.at("result").at("tools").as_array())
				{
					Names.emplace_back(Tool.at("name").as_string());
				}
			}
			return Names;
		}
	};

	/** Runs a command and returns its output lines; false in the pair when it did not exit with 0. */
	std::pair<bool, std::vector<std::string>> RunCommand(const std::string& Command)
	{
		std::vector<std::string> Lines;
		FILE* Pipe = popen((Command + " 2>&1").c_str(), "r");
		if (!Pipe)
		{
			return {false, Lines};
		}
		std::string Line;
		for (int Char = fgetc(Pipe); Char != EOF; Char = fgetc(Pipe))
		{
			if (Char == '\n')
			{
				Lines.push_back(Line);
				Line.clear();
			}
			else
			{
				Line.push_back(static_cast<char>(Char));
			}
		}
		if (!Line.empty())
		{
			Lines.push_back(Line);
		}
		const int Status = pclose(Pipe);
		return {WIFEXITED(Status) && WEXITSTATUS(Status) == 0, Lines};
	}

	/** The folder of the pinned official MCP packages (tools/setup runs npm ci there), or empty with the test skipped. */
	std::filesystem::path McpPackagesDir(const char* Package)
	{
		const std::filesystem::path Dir = SourceDir() / "Tests" / "McpConformance";
		if (std::filesystem::exists(Dir / "node_modules" / "@modelcontextprotocol" / Package / "package.json"))
		{
			return Dir;
		}
		return std::filesystem::path();
	}
}

TEST(EngineMcpE2E, StartUpChoosesTheModeByTheSettingAndTheEnginePlugins)
{
	struct FCase
	{
		const char* Name;
		bool bSettingOn;
		bool bServerPlugin;
		bool bRegistryPlugin;
		const char* StartLine;
		bool bFallbackBound;
		/** The toolset script's line, or null when the toolset is not enabled at all. */
		const char* ToolsetLine;
	};
	const char* const Disabled = "LogTrelvik: MCP tools disabled in settings - no MCP endpoints exposed.";
	const char* const Bound = "LogTrelvik: Fallback MCP server bound at POST /trelvik/mcp (port 30010).";
	const char* const Detected = "LogTrelvik: UE built-in MCP detected - fallback MCP route not bound (TrelvikToolset registers with the engine server instead).";
	const char* const Registered = "TrelvikToolset: 5 tools registered with the editor's MCP server.";
	const char* const NoRegistry = "TrelvikToolset: the editor's toolset registry is not available - tools not registered.";
	const FCase Cases[] = {
		{"setting off, engine server absent", false, false, false, Disabled, false, nullptr},
		{"setting off, engine server present", false, true, true, Disabled, false, nullptr},
		{"setting on, engine server absent", true, false, false, Bound, true, NoRegistry},
		{"setting on, ToolsetRegistry not enabled", true, true, false, Bound, true, NoRegistry},
		{"setting on, engine server present", true, true, true, Detected, false, Registered},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTestProject Project;
		SetUpProject(Project, Case.bSettingOn, Case.bServerPlugin, Case.bRegistryPlugin);
		FHeadlessProcess Editor;
		ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
		if (Case.ToolsetLine)
		{
			EXPECT_NE(Editor.WaitForStderr(Case.ToolsetLine, std::chrono::seconds(60)), std::string::npos) << LinesText(Editor.StderrLines());
		}
		EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, Case.bFallbackBound ? 405 : 404);

		// The engine's server runs whenever its plug-in is enabled; it offers the connector's tools
		// only when the toolset script registered them.
		const std::string EngineUrl = Case.bServerPlugin ? EngineServerUrl(Editor) : std::string();
		EXPECT_EQ(EngineUrl.empty(), !Case.bServerPlugin) << LinesText(Editor.StderrLines());
		if (!EngineUrl.empty())
		{
			FMcpSession Session{EngineUrl};
			ASSERT_TRUE(Session.Initialize());
			EXPECT_EQ(Session.ToolNames(), Case.ToolsetLine == Registered ? TrelvikTools : std::vector<std::string>{});
		}

		EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
		const std::vector<std::string> Log = Editor.StderrLines();
		EXPECT_TRUE(ContainsInOrder(Log, {Case.StartLine, "LogTrelvik: Connector plugin loaded."})) << LinesText(Log);
		for (const char* Line : {Registered, NoRegistry})
		{
			EXPECT_EQ(HasLine(Log, Line), Line == Case.ToolsetLine) << Line << "\n" << LinesText(Log);
		}
	}
}

TEST(EngineMcpE2E, TheToolsetScriptWorksWithWhatTheEditorOffers)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	std::string EngineUrl;
	ASSERT_NO_FATAL_FAILURE(StartWithEngineServer(Project, Editor, EngineUrl));

	// Python asks the registry, runs a tool through it, and cannot register a toolset itself.
	ASSERT_TRUE(Editor.RunConsole(
		"py import unreal, json, trelvik_mcp_toolset as t; R = unreal.ToolsetRegistry; "
		"print('tk-api', R.is_available(), R.is_toolset_registered('TrelvikToolset'), hasattr(R, 'register_toolset'), hasattr(R, 'unregister_toolset')); "
		"r = R.execute_tool('TrelvikToolset', 'check_assets_exist', json.dumps({'asset_paths': ['/Game/Blueprints/BP_Door', '/Game/Nope']})); "
		"print('tk-exec', r.is_complete, repr(r.error), json.dumps(json.loads(json.loads(r.value)))); "
		"e = R.execute_tool('TrelvikToolset', 'compile_blueprint', '{}'); print('tk-missing', e.is_complete, e.error); "
		"s = json.loads(R.get_all_toolset_json_schemas()); "
		"print('tk-schema', s[0]['name'], [x['name'] for x in s[0]['tools']], json.dumps(s[0]['tools'][1]['inputSchema']))").has_value());
	ASSERT_TRUE(Editor.RunConsole("py import trelvik_mcp_toolset as t; t.disable(); t.disable(); print('tk-disabled', unreal.ToolsetRegistry.is_toolset_registered('TrelvikToolset'))").has_value());
	FMcpSession Session{EngineUrl};
	ASSERT_TRUE(Session.Initialize());
	EXPECT_EQ(Session.ToolNames(), std::vector<std::string>{}) << "disable() removes the tools from the engine server";
	ASSERT_TRUE(Editor.RunConsole("py import trelvik_mcp_toolset as t; print('tk-enabled', t.enable(), t.enable(), unreal.ToolsetRegistry.is_toolset_registered('TrelvikToolset'))").has_value());
	EXPECT_EQ(Session.ToolNames(), TrelvikTools);

	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
	const std::vector<std::string> Log = Editor.StderrLines();
	EXPECT_TRUE(HasLine(Log, "tk-api True True False False")) << LinesText(Log);
	EXPECT_TRUE(HasLine(Log, "tk-exec True '' {\"allExist\": false, \"checked\": 2, \"results\": [{\"path\": \"/Game/Blueprints/BP_Door\", \"exists\": true}, "
		"{\"path\": \"/Game/Nope\", \"exists\": false}]}")) << LinesText(Log);
	EXPECT_TRUE(HasLine(Log, "tk-missing True Tool 'compile_blueprint' requires the argument 'blueprint_path'")) << LinesText(Log);
	EXPECT_TRUE(HasLine(Log, "tk-schema TrelvikToolset ['send_to_trelvik', 'send_material_to_trelvik', 'compile_blueprint', 'check_assets_exist', 'get_trelvik_status'] "
		"{\"type\": \"object\", \"properties\": {\"material_path\": {\"type\": \"string\", \"description\": \"Asset path of the Material, e.g. "
		"'/Game/Materials/M_MyMaterial'. Leave empty to send the Material whose editor tab is in the foreground.\"}, \"bundle_textures\": "
		"{\"type\": \"boolean\", \"description\": \"Also embed referenced texture payloads (heavier; use when the receiving project lacks the "
		"textures). Default false.\"}}}")) << LinesText(Log);
	EXPECT_TRUE(ContainsInOrder(Log, {"TrelvikToolset: tools removed from the editor's MCP server.", "tk-disabled False", "tk-enabled True True True"})) << LinesText(Log);
	EXPECT_EQ(std::count_if(Log.begin(), Log.end(), [](const std::string& Line) { return Line.find("tools removed") != std::string::npos; }), 1)
		<< "a second disable() does nothing";
}

TEST(EngineMcpE2E, WithoutTheEnginePluginsTheScriptRegistersNothing)
{
	FTestProject Project;
	SetUpProject(Project, true, false, false);
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
	ASSERT_TRUE(Editor.RunConsole(
		"py import unreal, trelvik_mcp_toolset as t; "
		"print('tk-absent', hasattr(unreal, 'ToolsetRegistry'), hasattr(unreal, 'TrelvikToolset'), t.enable(), "
		"unreal.TrelvikMcpToolsetLibrary.register_engine_toolset(), t.is_registered()); t.disable()").has_value());
	EXPECT_EQ(Get(Editor, "/trelvik/mcp").Status, 405) << "the fallback serves the tools";
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
	EXPECT_TRUE(HasLine(Editor.StderrLines(), "tk-absent False False False False False")) << LinesText(Editor.StderrLines());
}

TEST(EngineMcpE2E, TheEngineServerSpeaksStreamableHttp)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	FMcpSession Session;
	ASSERT_NO_FATAL_FAILURE(StartWithEngineServer(Project, Editor, Session.Url));
	ASSERT_TRUE(Session.Initialize());

	enum class ESession { None, Valid, Unknown };
	struct FCase
	{
		const char* Name;
		std::string Body;
		ESession Sent;
		FHeaderList Headers;
		int Status;
		std::string Reply;
	};
	const std::vector<FCase> Cases = {
		{"notification", "{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}", ESession::Valid, {}, 202, ""},
		{"ping", "{\"jsonrpc\":\"2.0\",\"id\":\"p\",\"method\":\"ping\"}", ESession::Valid, {}, 200, "{\"jsonrpc\":\"2.0\",\"id\":\"p\",\"result\":{}}"},
		{"no session", "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}", ESession::None, {}, 400,
			"{\"jsonrpc\":\"2.0\",\"id\":1,\"error\":{\"code\":-32600,\"message\":\"Bad Request: Mcp-Session-Id header is required\"}}"},
		{"unknown session", "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}", ESession::Unknown, {}, 404,
			"{\"jsonrpc\":\"2.0\",\"id\":1,\"error\":{\"code\":-32001,\"message\":\"Session not found\"}}"},
		{"not JSON", "[1,2]", ESession::Valid, {}, 400, "{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"}}"},
		{"unknown method", "{\"jsonrpc\":\"2.0\",\"id\":3,\"method\":\"resources/list\"}", ESession::Valid, {}, 200,
			"{\"jsonrpc\":\"2.0\",\"id\":3,\"error\":{\"code\":-32601,\"message\":\"Method not found: resources/list\"}}"},
		{"unknown tool", "{\"jsonrpc\":\"2.0\",\"id\":4,\"method\":\"tools/call\",\"params\":{\"name\":\"TrelvikToolset.nope\"}}", ESession::Valid, {}, 200,
			"{\"jsonrpc\":\"2.0\",\"id\":4,\"error\":{\"code\":-32602,\"message\":\"Unknown tool: TrelvikToolset.nope\"}}"},
		{"argument of the wrong type", "{\"jsonrpc\":\"2.0\",\"id\":5,\"method\":\"tools/call\",\"params\":{\"name\":\"TrelvikToolset.check_assets_exist\","
			"\"arguments\":{\"asset_paths\":[1]}}}", ESession::Valid, {}, 200,
			"{\"jsonrpc\":\"2.0\",\"id\":5,\"result\":{\"content\":[{\"type\":\"text\",\"text\":\"Argument 'asset_paths[0]' must be a string\"}],\"isError\":true}}"},
		{"unknown argument", "{\"jsonrpc\":\"2.0\",\"id\":6,\"method\":\"tools/call\",\"params\":{\"name\":\"TrelvikToolset.get_trelvik_status\","
			"\"arguments\":{\"verbose\":true}}}", ESession::Valid, {}, 200,
			"{\"jsonrpc\":\"2.0\",\"id\":6,\"result\":{\"content\":[{\"type\":\"text\",\"text\":\"Tool 'get_trelvik_status' has no argument 'verbose'\"}],\"isError\":true}}"},
		{"foreign Origin", "{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"ping\"}", ESession::Valid, {{"Origin", "http://evil.example"}}, 403, ""},
		{"foreign Host", "{\"jsonrpc\":\"2.0\",\"id\":8,\"method\":\"ping\"}", ESession::Valid, {{"Host", "evil.example:8000"}}, 403, ""},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FMcpSession Sender = Session;
		Sender.SessionId = Case.Sent == ESession::Valid ? Session.SessionId : Case.Sent == ESession::Unknown ? "not-a-session" : "";
		const FHttpResponse Reply = Sender.Send(Case.Body, Case.Headers);
		EXPECT_EQ(Reply.Status, Case.Status) << Reply.Body;
		if (Case.Status != 403)
		{
			EXPECT_EQ(Reply.Body, Case.Reply);
		}
	}

	// A tool's own result comes back as its text; GET offers no stream; DELETE ends the session.
	const boost::json::value Called = Json(Session.Send("{\"jsonrpc\":\"2.0\",\"id\":9,\"method\":\"tools/call\",\"params\":{\"name\":"
		"\"TrelvikToolset.compile_blueprint\",\"arguments\":{\"blueprint_path\":\"\"}}}").Body);
	ASSERT_TRUE(Called.is_object()) << "tools/call answered no JSON";
	EXPECT_FALSE(Called.at("result").at("isError").as_bool());
	EXPECT_EQ(std::string(Called.at("result").at("content").at(0).at("text").as_string()).rfind("{\r\n\t\"success\": false,", 0), 0u)
		<< Called.at("result").at("content").at(0).at("text").as_string();
	EXPECT_EQ(HttpGet(Session.Url, {{"Mcp-Session-Id", Session.SessionId}}).Status, 405);
	EXPECT_EQ(HttpRequest("DELETE", Session.Url, "", {{"Mcp-Session-Id", Session.SessionId}}).Status, 200);
	EXPECT_EQ(Session.Send("{\"jsonrpc\":\"2.0\",\"id\":10,\"method\":\"ping\"}").Status, 404) << "the session has ended";
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(EngineMcpE2E, OfficialSdkClientCallsTheToolsThroughTheEngineServer)
{
	const std::filesystem::path ClientDir = McpPackagesDir("sdk");
	if (ClientDir.empty())
	{
		if (std::getenv("CI"))
		{
			FAIL() << "the official MCP packages are not installed in Tests/McpConformance (tools/setup installs them)";
		}
		GTEST_SKIP() << "the official MCP packages are not installed: run tools/setup";
	}
	FTestProject Project;
	FHeadlessProcess Editor;
	std::string EngineUrl;
	ASSERT_NO_FATAL_FAILURE(StartWithEngineServer(Project, Editor, EngineUrl));

	const std::string Calls = "["
		"[\"TrelvikToolset.send_to_trelvik\",{\"blueprint_path\":\"/Game/Blueprints/BP_Door\"}],"
		"[\"TrelvikToolset.send_material_to_trelvik\",{\"material_path\":\"/Game/Nope/M_Nope\"}],"
		"[\"TrelvikToolset.compile_blueprint\",{\"blueprint_path\":\"/Game/Blueprints/Pickups/BP_Pickup.BP_Pickup\"}],"
		"[\"TrelvikToolset.check_assets_exist\",{\"asset_paths\":[\"/Game/Blueprints/BP_Lamp\",\"/Game/Nope\"]}],"
		"[\"TrelvikToolset.get_trelvik_status\",{}]]";
	const auto [bClientOk, Lines] = RunCommand("cd '" + ClientDir.string() + "' && node client.mjs '" + EngineUrl + "' '" + Calls + "'");
	ASSERT_TRUE(bClientOk) << LinesText(Lines);
	ASSERT_EQ(Lines.size(), 7u) << LinesText(Lines);
	EXPECT_EQ(Lines[0], "server ModelContextProtocol 1.0");
	EXPECT_EQ(Lines[1], "tools TrelvikToolset.send_to_trelvik,TrelvikToolset.send_material_to_trelvik,TrelvikToolset.compile_blueprint,"
		"TrelvikToolset.check_assets_exist,TrelvikToolset.get_trelvik_status");
	EXPECT_EQ(Lines[2].rfind("call TrelvikToolset.send_to_trelvik {\"success\":true,\"blueprintName\":\"BP_Door\",", 0), 0u) << Lines[2];
	EXPECT_EQ(Lines[3], "call TrelvikToolset.send_material_to_trelvik {\"success\":false,\"error\":\"Material not found at '/Game/Nope/M_Nope'\"}");
	EXPECT_EQ(Lines[4].rfind("call TrelvikToolset.compile_blueprint {\"success\":true,\"blueprintName\":\"BP_Pickup\",\"status\":\"UpToDate", 0), 0u) << Lines[4];
	EXPECT_EQ(Lines[5], "call TrelvikToolset.check_assets_exist {\"allExist\":false,\"checked\":2,\"results\":[{\"path\":\"/Game/Blueprints/BP_Lamp\",\"exists\":true},"
		"{\"path\":\"/Game/Nope\",\"exists\":false}]}");
	EXPECT_EQ(Lines[6].rfind("call TrelvikToolset.get_trelvik_status {\"connected\":true,\"pluginVersion\":\"1.0.0\",", 0), 0u) << Lines[6];
	EXPECT_NE(Lines[6].find("\"blueprintPending\":true"), std::string::npos) << "the send queued the Blueprint: " << Lines[6];

	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(EngineMcpE2E, ConformanceSuiteDnsRebindingScenarioPassesOnBothServers)
{
	const std::filesystem::path SuiteDir = McpPackagesDir("conformance");
	if (SuiteDir.empty())
	{
		if (std::getenv("CI"))
		{
			FAIL() << "the MCP conformance suite is not installed in Tests/McpConformance (tools/setup installs it)";
		}
		GTEST_SKIP() << "the MCP conformance suite is not installed: run tools/setup";
	}
	// The suite's HTTP client needs Node 20.18 or later; Debian's Node is older.
	const auto [bNodeOk, Version] = RunCommand("node -e \"const [a, b] = process.versions.node.split('.').map(Number); process.exit(a > 20 || (a === 20 && b >= 18) ? 0 : 1)\"");
	if (!bNodeOk)
	{
		GTEST_SKIP() << "the MCP conformance suite needs Node 20.18 or later";
	}
	// The engine's server is there, and the console command binds the fallback beside it.
	FTestProject Project;
	FHeadlessProcess Editor;
	std::string EngineUrl;
	ASSERT_NO_FATAL_FAILURE(StartWithEngineServer(Project, Editor, EngineUrl));
	ASSERT_TRUE(Editor.RunConsole("Trelvik.MCP.RegisterFallback").has_value());
	const std::string FallbackUrl = Editor.Url("/trelvik/mcp");

	// The suite's DNS-rebinding scenario against each server: a foreign Host and Origin
	// are refused, loopback ones served.
	for (const std::string& Url : {FallbackUrl, EngineUrl})
	{
		SCOPED_TRACE(Url);
		const auto [bPassed, Report] = RunCommand("cd '" + SuiteDir.string() + "' && node node_modules/@modelcontextprotocol/conformance/dist/index.js server --url '"
			+ Url + "' --scenario dns-rebinding-protection");
		EXPECT_TRUE(bPassed) << LinesText(Report);
		EXPECT_TRUE(HasLine(Report, "Passed: 2/2")) << LinesText(Report);
	}
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}
