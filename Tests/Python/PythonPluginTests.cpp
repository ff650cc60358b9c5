// The plug-in's interface: lifetime, commands, output to the log, delayed start-up.
#include "PythonTestSupport.h"

#include "Headless/ConsoleCommands.h"
#include "Headless/PythonHeadless.h"
#include "Headless/StringConv.h"

#include <csignal>
#include <cstdlib>
#include <thread>

namespace
{
	// A linear scan that returns true as soon as any line equals Wanted exactly.
	bool Contains(const std::vector<FString>& Lines, const FString& Wanted)
	{
		for (const FString& Line : Lines)
		{
			if (Line == Wanted)
			{
				return true;
			}
		}
		return false;
	}

	// Returns the position of the first line whose text matches Wanted case-sensitively, or -1. A
	// repeated line always resolves to its earliest position, which the order check in the command
	// test relies on.
	int IndexOf(const std::vector<FCapturedLine>& Lines, const FString& Wanted)
	{
		for (size_t Index = 0; Index < Lines.size(); ++Index)
		{
			if (Lines[Index].Text.Equals(Wanted, ESearchCase::CaseSensitive))
			{
				return static_cast<int>(Index);
			}
		}
		return -1;
	}
}

// Get() gives the live module's interface only between load and unload.
TEST_F(PythonTest, GetIsNullUntilTheModuleIsLoadedAndAfterItIsUnloaded)
{
	EXPECT_EQ(IPythonScriptPlugin::Get(), nullptr);
	IPythonScriptPlugin& Plugin = LoadPlugin();
	EXPECT_EQ(IPythonScriptPlugin::Get(), &Plugin);
	UnloadPlugin();
	EXPECT_EQ(IPythonScriptPlugin::Get(), nullptr);
}

// The inner block ends Plugin's scope, so that reference cannot be used after UnloadPlugin.
TEST_F(PythonTest, StartsAtLoadAndCanBeLoadedAgainAfterAnUnload)
{
	{
		IPythonScriptPlugin& Plugin = LoadPlugin();
		EXPECT_TRUE(Plugin.IsPythonAvailable());
		EXPECT_TRUE(Plugin.IsPythonInitialized());
		EXPECT_TRUE(Run(TEXT("import unreal\nkept = 1")));
	}
	UnloadPlugin();
	IPythonScriptPlugin& Again = LoadPlugin();
	EXPECT_TRUE(Again.IsPythonInitialized());
	// A fresh interpreter: nothing survives from the first one.
	EXPECT_FALSE(Run(TEXT("kept")));
	EXPECT_TRUE(Run(TEXT("import unreal; unreal.log('second life')")));
	EXPECT_TRUE(Contains(PythonTexts(), TEXT("second life")));
}

TEST_F(PythonTest, RunsIsolatedFromTheProcessEnvironmentAndItsSignals)
{
	setenv("PYTHONHOME", "/nonexistent/python/home", 1);
	setenv("PYTHONPATH", (TempDir + "shadow").c_str(), 1);
	setenv("PYTHONSTARTUP", (TempDir + "startup.py").c_str(), 1);
	// A module on PYTHONPATH that would shadow the standard library if the path were used.
	WriteTextFile(TempDir + "shadow/json.py", "raise RuntimeError('shadowed')\n");
	// PYTHONSTARTUP points here; the test later expects this file's output to be absent.
	WriteTextFile(TempDir + "startup.py", "print('startup ran')\n");
	IPythonScriptPlugin& Plugin = LoadPlugin();
	unsetenv("PYTHONHOME");
	unsetenv("PYTHONPATH");
	unsetenv("PYTHONSTARTUP");
	ASSERT_TRUE(Plugin.IsPythonInitialized());
	EXPECT_TRUE(Run(TEXT("import json, sys\nassert sys.flags.isolated\nprint(json.dumps([1]))")));
	EXPECT_TRUE(Contains(PythonTexts(), TEXT("[1]")));
	EXPECT_FALSE(Contains(PythonTexts(), TEXT("startup ran")));
	// SIGINT and SIGTERM stay the program's (its clean shut-down): Python installs no handler.
	EXPECT_TRUE(Run(TEXT("import signal, threading")));
	// Passing nullptr as the new action only reads the current handler and changes nothing.
	for (int Signal : {SIGINT, SIGTERM})
	{
		struct sigaction Action = {};
		ASSERT_EQ(sigaction(Signal, nullptr, &Action), 0);
		EXPECT_EQ(Action.sa_handler, SIG_DFL) << "signal " << Signal;
	}
}

// One command case: its text, whether Run should report success, and the lines it must log.
struct FCommandCase
{
	const char16_t* Command;
	bool bSucceeds;
	// Lines that must be logged (LogPython), in this order; Error lines marked with "E:".
	std::vector<const char16_t*> Lines;
};

// In these cases, sys.exit() and sys.exit(0) count as success, while a non-zero exit,
// KeyboardInterrupt and uncaught errors fail. input() fails with EOFError. The empty command
// succeeds with no output.
TEST_F(PythonTest, CommandsSucceedOrFailWithTheirTracebackLogged)
{
	const FCommandCase Cases[] = {
		{u"x = 40 + 2", true, {}},
		{u"print(x)", true, {u"42"}},
		{u"def f(n):\n    return n * 2\n\nprint(f(21))\n", true, {u"42"}},
		{u"for i in range(2):\n    print('line', i)", true, {u"line 0", u"line 1"}},
		{u"import sys; sys.exit()", true, {}},
		{u"import sys; sys.exit(0)", true, {}},
		{u"1/0", false,
			{u"E:Traceback (most recent call last):", u"E:  File \"<string>\", line 1, in <module>",
				u"E:ZeroDivisionError: division by zero"}},
		{u"def inner():\n    raise ValueError('bad value')\ndef outer():\n    inner()\nprint('before')\nouter()", false,
			{u"before", u"E:Traceback (most recent call last):", u"E:  File \"<string>\", line 6, in <module>",
				u"E:  File \"<string>\", line 4, in outer", u"E:  File \"<string>\", line 2, in inner",
				u"E:ValueError: bad value"}},
		{u"def broken(:\n    pass", false, {u"E:SyntaxError: invalid syntax"}},
		{u"import sys; sys.exit(3)", false, {u"E:SystemExit: 3"}},
		{u"raise KeyboardInterrupt", false, {u"E:KeyboardInterrupt"}},
		{u"undefined_name", false, {u"E:NameError: name 'undefined_name' is not defined"}},
		{u"input('name? ')", false, {u"E:EOFError: EOF when reading a line"}},
		{u"", true, {}},
	};
	LoadPlugin();
	for (const FCommandCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8Std(FString(Case.Command)));
		ClearLog();
		EXPECT_EQ(Run(Case.Command), Case.bSucceeds);
		const std::vector<FCapturedLine> Lines = PythonLines();
		// Holds the index of the last wanted line found. Each next one must sit later, so the
		// order is checked while other lines may fall in between.
		int Previous = -1;
		for (const char16_t* Wanted : Case.Lines)
		{
			FString Text = Wanted;
			// An "E:" prefix is stripped from the text to search for, and means the line must be
			// logged at Error verbosity.
			const bool bError = Text.StartsWith(TEXT("E:"));
			if (bError)
			{
				Text.RightChopInline(2);
			}
			const int Index = IndexOf(Lines, Text);
			ASSERT_GE(Index, 0) << "missing log line: " << ToUtf8Std(Text);
			EXPECT_GT(Index, Previous) << "out of order: " << ToUtf8Std(Text);
			EXPECT_EQ(Lines[Index].Verbosity, bError ? ELogVerbosity::Error : ELogVerbosity::Log) << ToUtf8Std(Text);
			Previous = Index;
		}
		// A successful command must log no Error line at all, not merely the wanted ones.
		if (Case.bSucceeds)
		{
			for (const FCapturedLine& Line : Lines)
			{
				EXPECT_NE(Line.Verbosity, ELogVerbosity::Error) << ToUtf8Std(Line.Text);
			}
		}
	}
	// Nothing above stopped the interpreter or lost its state.
	EXPECT_TRUE(IPythonScriptPlugin::Get()->IsPythonInitialized());
	// x was set by the first case, so the interpreter's globals survived every failure in between.
	EXPECT_TRUE(Run(TEXT("assert x == 42")));
}

// The job's globals are set first, then the script runs through exec, then both are reset to None.
// The paths contain a space and the payload is not ASCII.
TEST_F(PythonTest, ScriptJobProtocolSetsGlobalsRunsAFileAndResetsThem)
{
	LoadPlugin();
	const std::string Payload = TempDir + "job dir/_tk_job_payload.json";
	const std::string Result = TempDir + "job dir/_tk_job_result.json";
	const std::string Script = TempDir + "job dir/_tk_job.py";
	WriteTextFile(Payload, "{\"name\": \"Tür ☃\", \"count\": 2}");
	WriteTextFile(Script,
		"import json\n"
		"with open(__tk_payload_path, encoding='utf-8') as f:\n"
		"    data = json.load(f)\n"
		"print('job for', data['name'])\n"
		"with open(__tk_result_path, 'w', encoding='utf-8') as f:\n"
		"    json.dump({'success': True, 'doubled': data['count'] * 2, 'name': data['name']}, f, ensure_ascii=False)\n");

	const FString PayloadPath = FromUtf8Std(Payload);
	const FString ResultPath = FromUtf8Std(Result);
	const FString ScriptPath = FromUtf8Std(Script);
	// Raw string literals keep any backslashes in the paths as they are.
	EXPECT_TRUE(Run(FString::Printf(TEXT("__tk_payload_path = r'%s'; __tk_result_path = r'%s'"), *PayloadPath, *ResultPath)));
	EXPECT_TRUE(Run(FString::Printf(TEXT("exec(open(r'%s', encoding='utf-8').read())"), *ScriptPath)));
	EXPECT_TRUE(Run(TEXT("__tk_payload_path = None; __tk_result_path = None")));

	// ensure_ascii=False in the script keeps "Tür ☃" literal in the file, so the UTF-8 bytes must
	// survive both the read and the write.
	EXPECT_EQ(ReadTextFile(Result), "{\"success\": true, \"doubled\": 4, \"name\": \"Tür ☃\"}");
	EXPECT_TRUE(Contains(PythonTexts(), FromUtf8Std("job for Tür ☃")));
	EXPECT_TRUE(Run(TEXT("assert __tk_payload_path is None and __tk_result_path is None")));

	// A script that raises is logged with its traceback and leaves the next job unharmed.
	WriteTextFile(Script, "raise RuntimeError('script failed')\n");
	ClearLog();
	EXPECT_FALSE(Run(FString::Printf(TEXT("exec(open(r'%s', encoding='utf-8').read())"), *ScriptPath)));
	EXPECT_TRUE(Contains(PythonTexts(), TEXT("RuntimeError: script failed")));
	// Resetting after a failed job still works, so the next job starts clean.
	EXPECT_TRUE(Run(TEXT("__tk_payload_path = None; __tk_result_path = None")));
}

// Each case must produce exactly these lines in this order. stdout is logged at Log and stderr at
// Error. Partial writes are joined until a newline, e.g. 'par' and 'tial' become "partial". Text
// left without a newline ("rest", "ab") still becomes a line by the time the command returns.
TEST_F(PythonTest, OutputGoesToTheLogLineByLine)
{
	LoadPlugin();
	struct FOutputCase
	{
		const char16_t* Command;
		std::vector<std::pair<const char16_t*, ELogVerbosity::Type>> Lines;
	};
	const FOutputCase Cases[] = {
		{u"print('one\\ntwo')", {{u"one", ELogVerbosity::Log}, {u"two", ELogVerbosity::Log}}},
		{u"print()", {{u"", ELogVerbosity::Log}}},
		{u"import sys; sys.stdout.write('par'); sys.stdout.write('tial\\nrest')",
			{{u"partial", ELogVerbosity::Log}, {u"rest", ELogVerbosity::Log}}},
		{u"import sys; print('to stderr', file=sys.stderr)", {{u"to stderr", ELogVerbosity::Error}}},
		{u"import warnings; warnings.warn('careful')", {{u"<string>:1: UserWarning: careful", ELogVerbosity::Error}}},
		{u"print('a', end=''); print('b', end='')", {{u"ab", ELogVerbosity::Log}}},
	};
	for (const FOutputCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8Std(FString(Case.Command)));
		ClearLog();
		EXPECT_TRUE(Run(Case.Command));
		const std::vector<FCapturedLine> Lines = PythonLines();
		ASSERT_EQ(Lines.size(), Case.Lines.size());
		for (size_t Index = 0; Index < Lines.size(); ++Index)
		{
			EXPECT_EQ(ToUtf8Std(Lines[Index].Text), ToUtf8Std(FString(Case.Lines[Index].first)));
			EXPECT_EQ(Lines[Index].Verbosity, Case.Lines[Index].second);
		}
	}
}

TEST_F(PythonTest, NonAsciiTextSurvivesCommandsAndOutput)
{
	LoadPlugin();
	ClearLog();
	// Latin, CJK, a character outside the BMP (a surrogate pair in FString) and an identifier
	// that is not ASCII.
	const FString Text = FromUtf8Std("Grüße 日本 🎉");
	EXPECT_TRUE(Run(FString::Printf(TEXT("größe = '%s'\nprint(größe)\nprint(len(größe))"), *Text)));
	const std::vector<FString> Lines = PythonTexts();
	ASSERT_EQ(Lines.size(), 2u);
	EXPECT_EQ(Lines[0], Text);
	EXPECT_TRUE(Lines[0].Equals(Text, ESearchCase::CaseSensitive));
	EXPECT_EQ(Lines[1], TEXT("10")); // Python counts code points: the emoji is one (two in FString)
	EXPECT_EQ(Text.Len(), 11);

	// Text Python cannot encode (a lone surrogate) is escaped, not lost or fatal.
	ClearLog();
	EXPECT_TRUE(Run(TEXT("print('a\\ud800b')")));
	EXPECT_EQ(PythonTexts(), std::vector<FString>{TEXT("a\\ud800b")});

	// The error text of a failing non-ASCII command comes back intact.
	FPythonCommandEx Command;
	Command.Command = FromUtf8Std("raise ValueError('ошибка ✗')");
	EXPECT_FALSE(IPythonScriptPlugin::Get()->ExecPythonCommandEx(Command));
	// Only the end is checked, since CommandResult starts with the traceback.
	EXPECT_TRUE(Command.CommandResult.EndsWith(FromUtf8Std("ValueError: ошибка ✗")));
}

// EvaluateStatement puts the value's repr in CommandResult and rejects statements.
// ExecuteStatement logs an expression's value, so "len(values)" gives one LogOutput entry "3". The
// default mode runs the text as a file and tags each output entry with its type.
TEST_F(PythonTest, ExecPythonCommandExModesResultsAndCapturedOutput)
{
	IPythonScriptPlugin& Plugin = LoadPlugin();
	ASSERT_TRUE(Run(TEXT("values = [1, 2, 3]")));

	FPythonCommandEx Evaluate;
	Evaluate.ExecutionMode = EPythonCommandExecutionMode::EvaluateStatement;
	Evaluate.Command = TEXT("sum(values) * 2");
	EXPECT_TRUE(Plugin.ExecPythonCommandEx(Evaluate));
	EXPECT_EQ(Evaluate.CommandResult, TEXT("12"));

	Evaluate.Command = TEXT("'text'");
	EXPECT_TRUE(Plugin.ExecPythonCommandEx(Evaluate));
	EXPECT_EQ(Evaluate.CommandResult, TEXT("'text'"));

	Evaluate.Command = TEXT("x = 1"); // a statement is not an expression
	EXPECT_FALSE(Plugin.ExecPythonCommandEx(Evaluate));
	EXPECT_TRUE(Evaluate.CommandResult.Contains(TEXT("SyntaxError")));

	FPythonCommandEx Statement;
	Statement.ExecutionMode = EPythonCommandExecutionMode::ExecuteStatement;
	Statement.Command = TEXT("len(values)");
	EXPECT_TRUE(Plugin.ExecPythonCommandEx(Statement));
	ASSERT_EQ(Statement.LogOutput.Num(), 1);
	EXPECT_EQ(Statement.LogOutput[0].Output, TEXT("3"));

	FPythonCommandEx File;
	File.Command = TEXT("import unreal, sys\nprint('out')\nunreal.log_warning('warn')\nprint('err', file=sys.stderr)\nraise ValueError('v')");
	EXPECT_FALSE(Plugin.ExecPythonCommandEx(File));
	// At least four entries: out, warn, err and the traceback lines, whose last is the exception
	// line.
	ASSERT_GE(File.LogOutput.Num(), 4);
	EXPECT_EQ(File.LogOutput[0].Type, EPythonLogOutputType::Info);
	EXPECT_EQ(File.LogOutput[0].Output, TEXT("out"));
	EXPECT_EQ(File.LogOutput[1].Type, EPythonLogOutputType::Warning);
	EXPECT_EQ(File.LogOutput[1].Output, TEXT("warn"));
	EXPECT_EQ(File.LogOutput[2].Type, EPythonLogOutputType::Error);
	EXPECT_EQ(File.LogOutput[2].Output, TEXT("err"));
	EXPECT_EQ(File.LogOutput.Last().Output, TEXT("ValueError: v"));
	EXPECT_TRUE(File.CommandResult.StartsWith(TEXT("Traceback (most recent call last):")));

	// A second command's result does not carry the first one's output.
	FPythonCommandEx Quiet;
	Quiet.Command = TEXT("pass");
	// A stale entry is added first, to prove the call empties LogOutput rather than appending to
	// it.
	Quiet.LogOutput.Add(FPythonLogOutputEntry{EPythonLogOutputType::Error, TEXT("stale")});
	EXPECT_TRUE(Plugin.ExecPythonCommandEx(Quiet));
	EXPECT_EQ(Quiet.LogOutput.Num(), 0);
	EXPECT_TRUE(Quiet.CommandResult.IsEmpty());
}

// Here Command is a quoted file path followed by arguments. Quotes group an argument, so 'second
// arg' reaches sys.argv as one item.
TEST_F(PythonTest, AFileCommandRunsTheFileWithArgumentsInItsScope)
{
	IPythonScriptPlugin& Plugin = LoadPlugin();
	const std::string Script = TempDir + "tools dir/show_args.py";
	WriteTextFile(Script,
		"import sys\n"
		"print('args', sys.argv[1:])\n"
		"print('file', __file__.endswith('show_args.py'))\n"
		"defined_by_file = True\n");
	ASSERT_TRUE(Run(TEXT("import sys; argv_before = list(sys.argv)")));

	struct FScopeCase
	{
		EPythonFileExecutionScope Scope;
		bool bLeaks;
	};
	// With Private scope, names the file defines stay out of the shared globals. With Public
	// scope, they land there.
	for (const FScopeCase& Case : {FScopeCase{EPythonFileExecutionScope::Private, false},
			 FScopeCase{EPythonFileExecutionScope::Public, true}})
	{
		SCOPED_TRACE(ToUtf8Std(LexToString(Case.Scope)));
		// Reset before each case, so the result of one scope does not carry into the check for the
		// other.
		ASSERT_TRUE(Run(TEXT("defined_by_file = False")));
		FPythonCommandEx Command;
		Command.FileExecutionScope = Case.Scope;
		Command.Command = FString::Printf(TEXT("\"%s\" first 'second arg'"), *FromUtf8Std(Script));
		EXPECT_TRUE(Plugin.ExecPythonCommandEx(Command));
		ASSERT_EQ(Command.LogOutput.Num(), 2);
		EXPECT_EQ(Command.LogOutput[0].Output, TEXT("args ['first', 'second arg']"));
		EXPECT_EQ(Command.LogOutput[1].Output, TEXT("file True"));
		EXPECT_TRUE(Run(Case.bLeaks ? TEXT("assert defined_by_file") : TEXT("assert not defined_by_file")));
		// sys.argv and __file__ of the shared dictionary are restored.
		EXPECT_TRUE(Run(TEXT("assert sys.argv == argv_before and '__file__' not in globals()")));
	}

	// A name that merely ends in .py but is no file is code (and fails as such).
	EXPECT_FALSE(Run(TEXT("missing_script.py")));
}

// With a 0.2 s delay, the plug-in reports Python available but not initialized until pumping lets
// the timer fire.
TEST_F(PythonTest, DelayedInitialisationBroadcastsOnceOnTheGameThread)
{
	PythonHeadless::SetDelayedInitialization(0.2);
	IPythonScriptPlugin& Plugin = LoadPlugin();
	EXPECT_TRUE(Plugin.IsPythonAvailable());
	EXPECT_FALSE(Plugin.IsPythonInitialized());

	int Broadcasts = 0;
	std::thread::id BroadcastThread;
	// The listener records how often it ran and on which thread, then runs a command from inside
	// the broadcast.
	Plugin.OnPythonInitialized().AddLambda([&]
	{
		++Broadcasts;
		BroadcastThread = std::this_thread::get_id();
		// Listeners may run Python at once, as the connector does.
		EXPECT_TRUE(IPythonScriptPlugin::Get()->ExecPythonCommand(TEXT("print('listener ran')")));
	});
	EXPECT_TRUE(PumpUntil([&] { return Plugin.IsPythonInitialized(); }));
	EXPECT_EQ(Broadcasts, 1);
	// The broadcast ran on this test's thread, the one doing the pumping.
	EXPECT_EQ(BroadcastThread, std::this_thread::get_id());
	EXPECT_TRUE(Contains(PythonTexts(), TEXT("listener ran")));

	// Nothing fires again, whatever else runs.
	PumpOnce(0.3);
	// Waits past the delay, then forces a start on the running interpreter. Both calls still
	// succeed, but neither may broadcast again.
	EXPECT_TRUE(PythonHeadless::InitializeNow());
	EXPECT_TRUE(Run(TEXT("pass")));
	EXPECT_EQ(Broadcasts, 1);
}

// Both triggers start an interpreter held back by a 3600 s delay, so the timer itself never fires
// during the test. Start is a plain function pointer that gets the fixture, because the command
// trigger needs its Run.
TEST_F(PythonTest, DelayedInitialisationCanBeForcedOrTriggeredByACommand)
{
	struct FTrigger
	{
		const char* Name;
		bool (*Start)(PythonTest&);
	};
	const FTrigger Triggers[] = {
		{"InitializeNow", [](PythonTest&) { return PythonHeadless::InitializeNow(); }},
		{"command", [](PythonTest& Test) { return Test.Run(TEXT("print('ran on demand')")); }},
	};
	for (const FTrigger& Trigger : Triggers)
	{
		SCOPED_TRACE(Trigger.Name);
		PythonHeadless::SetDelayedInitialization(3600.0);
		IPythonScriptPlugin& Plugin = LoadPlugin();
		ASSERT_FALSE(Plugin.IsPythonInitialized());
		int Broadcasts = 0;
		Plugin.OnPythonInitialized().AddLambda([&] { ++Broadcasts; });
		EXPECT_TRUE(Trigger.Start(*this));
		EXPECT_TRUE(Plugin.IsPythonInitialized());
		EXPECT_EQ(Broadcasts, 1);
		UnloadPlugin(); // also stops the pending timer: no late start after this
	}
	// Resets the delay set in this test, so it does not carry into later tests.
	PythonHeadless::SetDelayedInitialization(-1.0);
}

// The shutdown broadcast must fire once while the interpreter is still initialized. atexit output
// must reach the log before UnloadPlugin returns.
TEST_F(PythonTest, ShutdownBroadcastsAndFlushesPendingOutput)
{
	IPythonScriptPlugin& Plugin = LoadPlugin();
	int ShutdownBroadcasts = 0;
	bool bWasInitialized = false;
	Plugin.OnPythonShutdown().AddLambda([&]
	{
		++ShutdownBroadcasts;
		bWasInitialized = IPythonScriptPlugin::Get() && IPythonScriptPlugin::Get()->IsPythonInitialized();
	});
	// A Python thread keeps running after its command returned; the GIL must be free for it.
	ASSERT_TRUE(Run(TEXT(
		"import threading, time\n"
		"done = threading.Event()\n"
		"def work():\n"
		"    for i in range(3):\n"
		"        print('from thread', i)\n"
		"        time.sleep(0.01)\n"
		"    done.set()\n"
		"threading.Thread(target=work).start()\n")));
	// The thread prints while no command is running, so its output only appears if the GIL was
	// released after Run.
	EXPECT_TRUE(PumpUntil([&] { return Contains(PythonTexts(), TEXT("from thread 2")); }));
	ASSERT_TRUE(Run(TEXT("import atexit; atexit.register(lambda: print('at exit'))")));
	// Unloading runs the atexit handler registered just above, and its print must still be logged.
	UnloadPlugin();
	EXPECT_EQ(ShutdownBroadcasts, 1);
	EXPECT_TRUE(bWasInitialized);
	EXPECT_TRUE(Contains(PythonTexts(), TEXT("at exit")));
}

// Four threads each run 50 commands, so ticks must end with 4 × 50 = 200 entries, none lost to
// interleaving.
TEST_F(PythonTest, CommandsFromSeveralThreadsAreSerialisedByTheGil)
{
	IPythonScriptPlugin& Plugin = LoadPlugin();
	ASSERT_TRUE(Run(TEXT("ticks = []")));
	std::vector<std::thread> Threads;
	for (int ThreadIndex = 0; ThreadIndex < 4; ++ThreadIndex)
	{
		Threads.emplace_back([&Plugin]
		{
			for (int Iteration = 0; Iteration < 50; ++Iteration)
			{
				FPythonCommandEx Command;
				Command.Command = TEXT("ticks.append(1)\nprint('tick')");
				// Each thread asserts on its own Command, which is local to the loop body.
				EXPECT_TRUE(Plugin.ExecPythonCommandEx(Command));
				// Each command sees only its own output, whatever the other threads print.
				ASSERT_EQ(Command.LogOutput.Num(), 1);
				EXPECT_EQ(Command.LogOutput[0].Output, TEXT("tick"));
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	FPythonCommandEx Total;
	Total.ExecutionMode = EPythonCommandExecutionMode::EvaluateStatement;
	Total.Command = TEXT("len(ticks)");
	EXPECT_TRUE(Plugin.ExecPythonCommandEx(Total));
	EXPECT_EQ(Total.CommandResult, TEXT("200"));
}

// With a pending delayed start, a command from a worker thread fails with a fixed message and must
// neither start the interpreter nor broadcast.
TEST_F(PythonTest, ACommandFromAnotherThreadDoesNotStartADelayedInterpreter)
{
	PythonHeadless::SetDelayedInitialization(3600.0);
	IPythonScriptPlugin& Plugin = LoadPlugin();
	int Broadcasts = 0;
	Plugin.OnPythonInitialized().AddLambda([&] { ++Broadcasts; });

	FPythonCommandEx Command;
	Command.Command = TEXT("print('too early')");
	bool bResult = true;
	// Captures bResult and Command by reference. join() runs before either is read.
	std::thread Worker([&] { bResult = Plugin.ExecPythonCommandEx(Command); });
	Worker.join();
	EXPECT_FALSE(bResult);
	EXPECT_EQ(Command.CommandResult, TEXT("Python is not initialized yet"));
	EXPECT_FALSE(Plugin.IsPythonInitialized());
	EXPECT_EQ(Broadcasts, 0);

	// The game thread may.
	EXPECT_TRUE(Plugin.ExecPythonCommandEx(Command));
	EXPECT_EQ(Broadcasts, 1);
	PythonHeadless::SetDelayedInitialization(-1.0);
}

// py.init starts a delayed interpreter, and a second py.init still succeeds without a second
// broadcast. "py <code>" runs the code. After the unload, the command is gone and Execute returns
// false.
TEST_F(PythonTest, ConsoleCommandsRunCodeAndStartADelayedInterpreter)
{
	PythonHeadless::SetDelayedInitialization(3600.0);
	IPythonScriptPlugin& Plugin = LoadPlugin();
	int Broadcasts = 0;
	Plugin.OnPythonInitialized().AddLambda([&] { ++Broadcasts; });
	FOutputDeviceNull Output;

	EXPECT_TRUE(FHeadlessConsole::Execute(TEXT("py.init"), Output));
	EXPECT_TRUE(Plugin.IsPythonInitialized());
	EXPECT_TRUE(FHeadlessConsole::Execute(TEXT("py.init"), Output));
	EXPECT_EQ(Broadcasts, 1);

	ClearLog();
	EXPECT_TRUE(FHeadlessConsole::Execute(TEXT("py print('from the console', 6 * 7)"), Output));
	EXPECT_TRUE(Contains(PythonTexts(), TEXT("from the console 42")));

	UnloadPlugin();
	EXPECT_FALSE(FHeadlessConsole::Execute(TEXT("py pass"), Output)); // unregistered with the module
	PythonHeadless::SetDelayedInitialization(-1.0);
}
