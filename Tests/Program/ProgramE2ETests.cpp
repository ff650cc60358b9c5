// End-to-end tests of the headless-editor program: start-up and ready signals, clean stops,
// errors with their exit codes, stop requests while a script hangs, and the console.
#include "HeTest/HeTestSupport.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <regex>

using namespace HeTest;
using namespace std::chrono_literals;

namespace
{
	// Lines of standard error that are this program's own error lines.
	std::vector<std::string> ErrorLines(const FHeadlessProcess& Editor)
	{
		std::vector<std::string> Result;
		for (const std::string& Line : Editor.StderrLines())
		{
			if (Line.rfind("headless-editor: error: ", 0) == 0)
			{
				Result.push_back(Line);
			}
		}
		return Result;
	}

	struct FExitCase
	{
		const char* Name;
		std::vector<std::string> Args;
		int ExpectedCode;
		const char* ErrorMentions;
	};

	void ExpectExit(const FExitCase& Case)
	{
		FHeadlessProcess Editor;
		ASSERT_TRUE(Editor.StartRaw(Case.Args)) << Editor.Describe();
		const std::optional<int> Code = Editor.Wait(DefaultReadyTimeout());
		ASSERT_TRUE(Code.has_value()) << Case.Name << "\n" << Editor.Describe();
		EXPECT_EQ(*Code, Case.ExpectedCode) << Case.Name << "\n" << Editor.Describe();
		const std::vector<std::string> Errors = ErrorLines(Editor);
		ASSERT_EQ(Errors.size(), 1u) << Case.Name << ": exactly one error line\n" << Editor.Describe();
		EXPECT_NE(Errors[0].find(Case.ErrorMentions), std::string::npos) << Case.Name << ": " << Errors[0];
		EXPECT_TRUE(Editor.StdoutLines().empty()) << Case.Name << ": nothing on standard output\n" << Editor.Describe();
	}
}

TEST(Program, HelpPrintsUsageAndExitsCleanly)
{
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.StartRaw({"--help"}));
	ASSERT_EQ(Editor.Wait(60s).value_or(-1), 0) << Editor.Describe();
	const std::vector<std::string> Out = Editor.StdoutLines();
	ASSERT_FALSE(Out.empty());
	EXPECT_EQ(Out[0].rfind("usage: headless-editor --project", 0), 0u) << Out[0];
	for (const char* Option : {"--bind", "--remap-port", "--ready-file", "--exec", "--log", "--max-body-mb", "--python-init-delay"})
	{
		EXPECT_NE(FindLine(Out, Option), std::string::npos) << Option;
	}
}

TEST(Program, BadArgumentsExitWithCode2)
{
	FTestProject Project;
	const std::string Dir = Project.Dir().string();
	const FExitCase Cases[] = {
		{"no project", {}, 2, "--project"},
		{"unknown option", {"--project", Dir, "--frobnicate"}, 2, "--frobnicate"},
		{"bad remap", {"--project", Dir, "--remap-port", "30010"}, 2, "--remap-port"},
		{"bad bind", {"--project", Dir, "--bind", "example"}, 2, "--bind"},
		{"bad verbosity", {"--project", Dir, "--log", "LogTrelvik Loud"}, 2, "--log"},
	};
	for (const FExitCase& Case : Cases)
	{
		ExpectExit(Case);
	}
}

TEST(Program, BadProjectExitsWithCode3)
{
	FTempDir Scratch;
	const std::filesystem::path Empty = Scratch.Path() / "Empty";
	std::filesystem::create_directories(Empty);
	FTestProject Broken;
	ASSERT_TRUE(Broken.WriteFile(Broken.UprojectPath().filename(), "{ \"FileVersion\": 3, "));

	const FExitCase Cases[] = {
		{"missing folder", {"--project", (Scratch.Path() / "Nowhere").string()}, 3, "project not found"},
		{"no .uproject", {"--project", Empty.string()}, 3, "no .uproject file"},
		{"not a .uproject", {"--project", (Broken.Dir() / "Config" / "DefaultEngine.ini").string()}, 3, "not a .uproject file"},
		{"unreadable descriptor", {"--project", Broken.Dir().string()}, 3, ".uproject"},
	};
	for (const FExitCase& Case : Cases)
	{
		ExpectExit(Case);
	}
	EXPECT_FALSE(std::filesystem::exists(Broken.Dir() / "Saved")) << "nothing is written into a refused project";
}

TEST(Program, ReadyLineAndReadyFileNameTheListeningAddress)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

	const std::regex UrlShape(R"(http://127\.0\.0\.1:(\d+))");
	std::smatch Match;
	ASSERT_TRUE(std::regex_match(Editor.BaseUrl(), Match, UrlShape)) << Editor.BaseUrl();
	EXPECT_NE(Editor.Port(), 30010) << "the test asked for any free port";

	const std::vector<std::string> Out = Editor.StdoutLines();
	const size_t Ready = FindLine(Out, "headless-editor: project Demo ready at ");
	ASSERT_NE(Ready, std::string::npos) << Editor.Describe();
	EXPECT_NE(Out[Ready].find(Editor.BaseUrl()), std::string::npos) << Out[Ready];
	EXPECT_EQ(FindLine(Out, "ready at ", Ready + 1), std::string::npos) << "one ready line";

	// The address in the ready file serves HTTP.
	const FHttpResponse Reply = HttpGet(Editor.Url("/no/such/route"));
	EXPECT_TRUE(Reply.Error.empty()) << Reply.Error;
	EXPECT_EQ(Reply.Status, 404);

	EXPECT_EQ(Editor.Stop(SIGINT), 0) << Editor.Describe();
}

TEST(Program, ProjectMayBeGivenAsTheUprojectFile)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.StartRaw({"--project", Project.UprojectPath().string(), "--remap-port", "30010=0",
		"--ready-file", (Project.Dir() / "ready.txt").string()}));
	ASSERT_TRUE(Editor.WaitReady()) << Editor.Describe();
	EXPECT_EQ(Editor.Stop(SIGTERM), 0) << Editor.Describe();
}

TEST(Program, StopsCleanlyOnSignalsAndQuitButNotOnEndOfInput)
{
	struct FCase { const char* Name; int Signal; const char* Line; };
	const FCase Cases[] = {
		{"SIGINT", SIGINT, nullptr},
		{"SIGTERM", SIGTERM, nullptr},
		{"quit", 0, "quit"},
		{"exit", 0, "exit"},
	};
	FTestProject Project;
	for (const FCase& Case : Cases)
	{
		FHeadlessProcess Editor;
		ASSERT_TRUE(Editor.Start(Project)) << Case.Name << "\n" << Editor.Describe();
		int Code = -1;
		if (Case.Line)
		{
			ASSERT_TRUE(Editor.SendLine(Case.Line));
			Code = Editor.Wait(120s).value_or(-1);
		}
		else
		{
			Code = Editor.Stop(Case.Signal);
		}
		EXPECT_EQ(Code, 0) << Case.Name << "\n" << Editor.Describe();
		EXPECT_TRUE(ErrorLines(Editor).empty()) << Case.Name << "\n" << Editor.Describe();
	}

	// End of standard input leaves the program running and serving.
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
	Editor.CloseStdin();
	std::this_thread::sleep_for(300ms);
	EXPECT_TRUE(Editor.IsRunning()) << Editor.Describe();
	EXPECT_EQ(HttpGet(Editor.Url("/")).Status, 404);
	EXPECT_EQ(Editor.Stop(SIGINT), 0) << Editor.Describe();
}

TEST(Program, PortInUseExitsWithCode4)
{
	boost::asio::io_context Context;
	boost::asio::ip::tcp::acceptor Taken(Context, {boost::asio::ip::make_address("127.0.0.1"), 0});
	const int Port = Taken.local_endpoint().port();

	FTestProject Project;
	ExpectExit({"port in use", {"--project", Project.Dir().string(), "--remap-port", "30010=" + std::to_string(Port)}, 4,
		std::to_string(Port).c_str()});
}

TEST(Program, ConsoleHelpListsBuiltinsAndRegisteredCommands)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
	const auto Lines = Editor.RunConsole("help");
	ASSERT_TRUE(Lines.has_value()) << Editor.Describe();
	EXPECT_TRUE(ContainsInOrder(*Lines, {"Built-in commands:", "  help - ", "  quit - ", "  tab <TabId> - ", "  click <TabId> <WidgetText> - ", "  notifications - ",
		"  menus - ", "  menu <Menu>:<EntryName> - ", "  log <Category> <Verbosity> - ", "Registered commands"}))
		<< Editor.Describe();

	const auto Unknown = Editor.RunConsole("frobnicate now");
	ASSERT_TRUE(Unknown.has_value());
	ASSERT_EQ(Unknown->size(), 1u) << Editor.Describe();
	EXPECT_EQ((*Unknown)[0], "Command not recognized: frobnicate now");

	const auto NoTab = Editor.RunConsole("tab NoSuchTab");
	ASSERT_TRUE(NoTab.has_value());
	ASSERT_EQ(NoTab->size(), 1u) << Editor.Describe();
	EXPECT_EQ((*NoTab)[0], "No tab named NoSuchTab is registered.");

	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(Program, ExecCommandsRunInOrderAfterTheReadyLine)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project, {"--exec", "echo first", "-ExecCmds=echo second,echo third", "--exec", "echo fourth"}))
		<< Editor.Describe();
	ASSERT_NE(Editor.WaitForStdout("fourth", 60s), std::string::npos) << Editor.Describe();
	EXPECT_TRUE(ContainsInOrder(Editor.StdoutLines(), {"ready at", "first", "second", "third", "fourth"})) << Editor.Describe();
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(Program, ExecQuitStopsBeforeTheRest)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.StartRaw({"--project", Project.Dir().string(), "--remap-port", "30010=0", "--exec", "echo before",
		"--exec", "quit", "--exec", "echo after"}));
	ASSERT_EQ(Editor.Wait(DefaultReadyTimeout()).value_or(-1), 0) << Editor.Describe();
	EXPECT_NE(FindLine(Editor.StdoutLines(), "before"), std::string::npos) << Editor.Describe();
	EXPECT_EQ(FindLine(Editor.StdoutLines(), "after"), std::string::npos) << Editor.Describe();
}

TEST(Program, LogOptionRaisesACategory)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project, {"--log", "LogSlate VeryVerbose"})) << Editor.Describe();
	const auto Lines = Editor.RunConsole("log LogSlate Warning");
	ASSERT_TRUE(Lines.has_value());
	ASSERT_EQ(Lines->size(), 1u) << Editor.Describe();
	EXPECT_EQ((*Lines)[0], "LogSlate is now at Warning.");
	const auto Bad = Editor.RunConsole("log LogSlate Loud");
	ASSERT_TRUE(Bad.has_value());
	ASSERT_EQ(Bad->size(), 1u) << Editor.Describe();
	EXPECT_NE((*Bad)[0].find("Loud"), std::string::npos);
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(Program, OneProcessObjectRunsTheEditorTwice)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project, {"--exec", "echo first run"})) << Editor.Describe();
	ASSERT_NE(Editor.WaitForStdout("first run", 60s), std::string::npos) << Editor.Describe();
	const std::string FirstUrl = Editor.BaseUrl();
	ASSERT_EQ(Editor.Stop(), 0) << Editor.Describe();

	ASSERT_TRUE(Editor.Start(Project, {"--exec", "echo second run"})) << Editor.Describe();
	ASSERT_NE(Editor.WaitForStdout("second run", 60s), std::string::npos) << Editor.Describe();
	EXPECT_EQ(FindLine(Editor.StdoutLines(), "first run"), std::string::npos) << "output of the earlier run is dropped";
	EXPECT_EQ(HttpGet(Editor.Url("/")).Status, 404) << "the new ready file names the new listener";
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(Program, ConsoleShowsTabTextsAndNotificationsOfThePlugin)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

	const auto Tab = Editor.RunConsole("tab TrelvikStatus");
	ASSERT_TRUE(Tab.has_value()) << Editor.Describe();
	ASSERT_FALSE(Tab->empty()) << Editor.Describe();
	EXPECT_EQ((*Tab)[0], "Tab TrelvikStatus: Trelvik");
	const auto Again = Editor.RunConsole("tab TrelvikStatus");
	ASSERT_TRUE(Again.has_value());
	EXPECT_EQ(*Again, *Tab) << "the open tab is shown again, not spawned anew";

	const auto None = Editor.RunConsole("notifications");
	ASSERT_TRUE(None.has_value());
	EXPECT_EQ(*None, (std::vector<std::string>{"Notifications: 0"}));

	// The clipboard route posts its notification to the game thread.
	const FHttpResponse Reply = HttpPost(Editor.Url("/trelvik/clipboard/set"), "{\"text\":\"Begin Object\"}");
	ASSERT_EQ(Reply.Status, 200) << Reply.Error << Reply.Body;
	ASSERT_NE(Editor.WaitForStderr("LogSlate: Notification: Clipboard updated", 60s), std::string::npos) << Editor.Describe();
	const auto Shown = Editor.RunConsole("notifications");
	ASSERT_TRUE(Shown.has_value());
	EXPECT_EQ(*Shown, (std::vector<std::string>{"Notifications: 1", "  Clipboard updated (expires 2.0 s, large font yes, state None)"}));

	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(Program, MaxBodyOptionLimitsRequestBodies)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project, {"--max-body-mb", "1"})) << Editor.Describe();
	const std::string Small(1000, 'a');
	const std::string Large(1024 * 1024 + 1, 'a');
	EXPECT_EQ(HttpPost(Editor.Url("/trelvik/clipboard/set"), Small, {{"Content-Type", "text/plain"}}).Status, 200);
	const FHttpResponse Refused = HttpPost(Editor.Url("/trelvik/clipboard/set"), Large, {{"Content-Type", "text/plain"}});
	EXPECT_EQ(Refused.Status, 413) << Refused.Error;
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(Program, BindOptionIsWhereTheListenerServes)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project, {"--bind", "::1"})) << Editor.Describe();
	EXPECT_EQ(Editor.BaseUrl().rfind("http://[::1]:", 0), 0u) << Editor.BaseUrl();
	EXPECT_NE(FindLine(Editor.StdoutLines(), "ready at http://[::1]:"), std::string::npos) << Editor.Describe();
	EXPECT_EQ(HttpGet(Editor.Url("/")).Status, 404);
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(Program, WithoutListenersStartedOrRoutesTheReadyFileSaysNone)
{
	// Only the Remote Control web server starts the HTTP listeners, as its settings say; and a port
	// listens once something has a route on it.
	struct FCase
	{
		const char* Name;
		const char* Plugin;
		const char* RemoteControlIni;
	};
	const FCase Cases[] = {
		{"the connector disabled: no routes", "TrelvikConnector", nullptr},
		{"Remote Control's web server not started at start-up", nullptr,
			"[/Script/RemoteControlCommon.RemoteControlSettings]\nbAutoStartWebServer=False\n"},
	};
	for (const FCase& Case : Cases)
	{
		FTestProject Project;
		if (Case.Plugin)
		{
			ASSERT_TRUE(Project.SetPluginEnabled(Case.Plugin, false)) << Case.Name;
		}
		if (Case.RemoteControlIni)
		{
			ASSERT_TRUE(Project.WriteFile("Config/DefaultRemoteControl.ini", Case.RemoteControlIni)) << Case.Name;
		}
		FHeadlessProcess Editor;
		ASSERT_TRUE(Editor.Start(Project)) << Case.Name << "\n" << Editor.Describe();
		EXPECT_TRUE(Editor.BaseUrl().empty()) << Case.Name << ": " << Editor.BaseUrl();
		EXPECT_NE(FindLine(Editor.StdoutLines(), "headless-editor: project Demo ready (no HTTP listener)"), std::string::npos)
			<< Case.Name << "\n" << Editor.Describe();
		EXPECT_EQ(Editor.Stop(), 0) << Case.Name << "\n" << Editor.Describe();
	}
}

TEST(Program, PluginThatCannotLoadExitsWithCode5)
{
	FTestProject Missing;
	ASSERT_TRUE(Missing.SetPluginEnabled("NoSuchPlugin", true));

	// A project plug-in whose module library was never built.
	FTestProject Unbuilt;
	ASSERT_TRUE(Unbuilt.WriteFile("Plugins/Unbuilt/Unbuilt.uplugin",
		"{\n\t\"FileVersion\": 3,\n\t\"Modules\": [ { \"Name\": \"UnbuiltModule\", \"Type\": \"Editor\", \"LoadingPhase\": \"Default\" } ]\n}\n"));
	ASSERT_TRUE(Unbuilt.SetPluginEnabled("Unbuilt", true));

	// A project plug-in that needs a plug-in nobody has.
	FTestProject Dependent;
	ASSERT_TRUE(Dependent.WriteFile("Plugins/Dependent/Dependent.uplugin",
		"{\n\t\"FileVersion\": 3,\n\t\"Plugins\": [ { \"Name\": \"NoSuchDependency\", \"Enabled\": true } ]\n}\n"));

	const FExitCase Cases[] = {
		{"enabled plug-in missing", {"--project", Missing.Dir().string(), "--remap-port", "30010=0"}, 5, "NoSuchPlugin"},
		{"module library missing", {"--project", Unbuilt.Dir().string(), "--remap-port", "30010=0"}, 5, "UnbuiltModule"},
		{"dependency missing", {"--project", Dependent.Dir().string(), "--remap-port", "30010=0"}, 5, "'NoSuchDependency'"},
	};
	for (const FExitCase& Case : Cases)
	{
		ExpectExit(Case);
	}
}

TEST(Program, StopRequestEndsTheProgramWithinSecondsWhileAScriptJobHangs)
{
	// The deploy job runs a script that never returns. SIGINT first asks Python to stop: a loop or a
	// long sleep is interrupted and the program shuts down cleanly; a script that swallows the
	// interrupt is cut off after the grace period with exit code 6 and one line naming it. Either
	// way the client waiting for the deploy gets an answer or a closed connection.
	struct FCase
	{
		const char* Name;
		const char* Script;
		int ExpectedCode;
		const char* ExpectedLine;
	};
	const char* const Running = "(running: HTTP POST /trelvik/blueprint/deploy > Python exec(open(";
	const std::string Interrupting = std::string("headless-editor: stopping: interrupting the running Python command ") + Running;
	const std::string CutOff = std::string("headless-editor: error: the game thread did not stop within 3 s of the stop request ") + Running;
	const FCase Cases[] = {
		{"plain loop", "print('tk-hang-started')\nwhile True:\n    pass\n", 0, Interrupting.c_str()},
		{"loop that swallows the interrupt",
			"print('tk-hang-started')\nwhile True:\n    try:\n        while True:\n            pass\n    except BaseException:\n        pass\n",
			6, CutOff.c_str()},
		{"long sleep", "print('tk-hang-started')\nimport time\ntime.sleep(3600)\n", 0, Interrupting.c_str()},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTestProject Project;
		ASSERT_TRUE(Project.WriteFile("Plugins/TrelvikConnector/Resources/_tk_deploy.py", Case.Script));
		FHeadlessProcess Editor;
		ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

		std::future<FHttpResponse> Deploy = std::async(std::launch::async, [&Editor]()
		{
			return HttpPost(Editor.Url("/trelvik/blueprint/deploy"), R"({"name":"BP_Hung","path":"/Game/Hung"})", {}, 300s);
		});
		ASSERT_NE(Editor.WaitForStderr("tk-hang-started", 120s), std::string::npos) << Editor.Describe();

		ASSERT_EQ(::kill(Editor.Pid(), SIGINT), 0);
		// A safety net far above the grace period; before the fix the program never ended.
		const std::optional<int> Code = Editor.Wait(60s);
		ASSERT_TRUE(Code.has_value()) << "still running a minute after SIGINT\n" << Editor.Describe();
		EXPECT_EQ(*Code, Case.ExpectedCode) << Editor.Describe();
		EXPECT_NE(FindLine(Editor.StderrLines(), Case.ExpectedLine), std::string::npos) << Editor.Describe();
		if (Case.ExpectedCode == 6)
		{
			EXPECT_EQ(ErrorLines(Editor).size(), 1u) << Editor.Describe();
			EXPECT_NE(FindLine(ErrorLines(Editor), "_tk_deploy.py"), std::string::npos) << Editor.Describe();
		}

		ASSERT_EQ(Deploy.wait_for(60s), std::future_status::ready) << "the deploy client was left waiting";
		const FHttpResponse Reply = Deploy.get();
		if (Reply.Status != 0)
		{
			EXPECT_EQ(Reply.Status, 200);
			EXPECT_NE(Reply.Body.find("\"success\":false"), std::string::npos) << Reply.Body;
		}
		else
		{
			EXPECT_FALSE(Reply.Error.empty());
		}
	}
}

TEST(Program, APlainCopyOfTheDemoProjectServesWithTheInstalledPlugin)
{
	// A copy made with cp keeps the demo's relative link to the plug-in's sources, which then points
	// nowhere; a stock project has no Plugins folder at all. Both find the plug-in the build
	// installed (descriptor, Resources and binaries), as the editor finds an installed plug-in.
	struct FCase
	{
		const char* Name;
		const char* Copy;
		bool bRemovePlugins;
	};
	const FCase Cases[] = {
		{"cp -r", "cp -r", false},
		{"cp -a", "cp -a", false},
		{"no Plugins folder", "cp -r", true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FTempDir Temp;
		const std::filesystem::path Copy = Temp.Path() / "DemoCopy";
		const std::string Command = std::string(Case.Copy) + " '" + DefaultProjectDir().string() + "' '" + Copy.string() + "'";
		ASSERT_EQ(std::system(Command.c_str()), 0) << Command;
		if (Case.bRemovePlugins)
		{
			std::filesystem::remove_all(Copy / "Plugins");
		}
		std::error_code Ignored;
		ASSERT_FALSE(std::filesystem::exists(Copy / "Plugins" / "TrelvikConnector" / "TrelvikConnector.uplugin", Ignored))
			<< "the copy must not reach the plug-in's sources";

		FHeadlessProcess Editor;
		const std::filesystem::path ReadyFile = Temp.Path() / "ready";
		ASSERT_TRUE(Editor.StartRaw({"--project", Copy.string(), "--remap-port", "30010=0", "--ready-file", ReadyFile.string()}));
		ASSERT_TRUE(Editor.WaitReady()) << Editor.Describe();

		const FHttpResponse Status = HttpGet(Editor.Url("/trelvik/status"));
		EXPECT_EQ(Status.Status, 200) << Status.Error;
		EXPECT_NE(Status.Body.find("\"connected\":true"), std::string::npos) << Status.Body;
		EXPECT_NE(Status.Body.find("\"pythonAvailable\":true"), std::string::npos) << Status.Body;

		// The deploy job copies its script from the installed Resources folder.
		const FHttpResponse Deploy = HttpPost(Editor.Url("/trelvik/blueprint/deploy"), R"({"name":"BP_FromCopy","path":"/Game/Copied"})");
		EXPECT_NE(Deploy.Body.find("\"success\":true"), std::string::npos) << Deploy.Body;
		EXPECT_EQ(Editor.Stop(SIGINT), 0) << Editor.Describe();
	}
}
