/*
 * Connects the engine-facing plugin interface to the embedded interpreter layer. At startup the
 * module installs an output sink that sends every line to LogPython and into the capture array of
 * the calling thread's innermost command, registers console commands, and starts Python either at
 * once or after a delay timer. A command is converted to UTF-8, its execution mode and scope are
 * mapped to the interpreter's enums, and it returns the captured lines and the result text. The
 * interpreter is started only on the game thread and at most once, and a failed start is latched
 * so that later attempts return false without trying again.
 */
#include "IPythonScriptPlugin.h"

#include "Headless/PythonHeadless.h"
#include "PythonInterpreter.h"

#include "Async/Async.h"
#include "HAL/IConsoleManager.h"
#include "Interfaces/IPluginManager.h"
#include "Headless/GameThreadActivity.h"
#include "Headless/StringConv.h"
#include "Misc/Paths.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogPython, Log, All);

namespace
{
	// A negative value starts Python inside StartupModule, while zero or more is the delay in
	// seconds. It is read only in StartupModule, so setting it afterwards does not affect a module
	// that is already running.
	std::atomic<double> GDelayedInitSeconds{-1.0};

	std::string ToUtf8(const FString& Text)
	{
		return ToUtf8Std(Text);
	}

	FString FromUtf8(std::string_view Text)
	{
		return FromUtf8Std(Text);
	}

	// "Python <first line of the command>", cut to a length that fits a log line.
	FString DescribeCommand(const FString& Command)
	{
		// Given "print(1)\nprint(2)" this gives "Python print(1) ...". The " ..." suffix counts
		// toward the limit, so a 198-character first line followed by more lines becomes 202
		// characters and is then cut to 200 plus "...".
		FString FirstLine = Command.TrimStartAndEnd();
		int32 LineEnd = INDEX_NONE;
		if (FirstLine.FindChar(TEXT('\n'), LineEnd))
		{
			FirstLine = FirstLine.Left(LineEnd).TrimEnd() + TEXT(" ...");
		}
		constexpr int32 MaxLength = 200;
		if (FirstLine.Len() > MaxLength)
		{
			FirstLine = FirstLine.Left(MaxLength) + TEXT("...");
		}
		return TEXT("Python ") + FirstLine;
	}

	EPythonLogOutputType ToLogOutputType(PythonEmbed::ELevel Level)
	{
		switch (Level)
		{
		case PythonEmbed::ELevel::Warning:
			return EPythonLogOutputType::Warning;
		case PythonEmbed::ELevel::Error:
			return EPythonLogOutputType::Error;
		default:
			return EPythonLogOutputType::Info;
		}
	}

	// The `unreal` package: next to the binaries when the build copied it there
	// (<build>/bin/../Python), else the source tree's copy.
	FString FindPackageDirectory()
	{
		Dl_info Info{};
		// dladdr on a function of this library gives the path of the loaded shared object, so the
		// package is found next to the binary whatever the working directory is.
		if (dladdr(reinterpret_cast<const void*>(&FindPackageDirectory), &Info) && Info.dli_fname)
		{
			const FString LibraryDir = FPaths::GetPath(FPaths::ConvertRelativePathToFull(FromUtf8(Info.dli_fname)));
			FString Candidate = LibraryDir / TEXT("../Python");
			FPaths::NormalizeDirectoryName(Candidate);
			FPaths::CollapseRelativeDirectories(Candidate);
			if (FPaths::FileExists(Candidate / TEXT("unreal/__init__.py")))
			{
				return Candidate;
			}
		}
		// The source-tree path is compiled in and used whenever the copy next to the binary lacks
		// unreal/__init__.py.
		return FromUtf8(HE_PYTHON_SOURCE_PACKAGE_DIR);
	}

	FString FullDirectory(const FString& Path)
	{
		FString Full = FPaths::ConvertRelativePathToFull(Path);
		FPaths::NormalizeDirectoryName(Full);
		return Full;
	}
}

class FPythonScriptPlugin final : public IPythonScriptPlugin
{
public:
	virtual void StartupModule() override
	{
		// Instance lets the PythonHeadless functions and the timer's game-thread task reach the
		// module. The timer task holds only a weak_ptr to AliveToken, so resetting the token turns
		// a pending task into a no-op.
		Instance = this;
		AliveToken = std::make_shared<int>(0);
		// The sink is set before any start so that output produced during initialisation is
		// logged. It is cleared only after Finalize so that output from interpreter shutdown still
		// arrives.
		PythonEmbed::FInterpreter::Get().SetOutputSink(
			[this](PythonEmbed::ELevel Level, std::string_view Text) { HandleOutput(Level, Text); });
		RegisterConsoleCommands();

		const double Delay = GDelayedInitSeconds.load();
		if (Delay < 0.0)
		{
			InitializePython();
		}
		else
		{
			UE_LOG(LogPython, Log, TEXT("Python initialisation delayed by %.3f seconds"), Delay);
			StartDelayTimer(Delay);
		}
	}

	virtual void ShutdownModule() override
	{
		StopDelayTimer();
		// StopDelayTimer has already joined the timer thread, but a task it posted may still be
		// queued, and the expired token stops that task.
		AliveToken.reset();
		if (PythonEmbed::FInterpreter::Get().IsInitialized())
		{
			// Listeners are told before Finalize, while they can still use Python.
			OnPythonShutdownEvent.Broadcast();
			PythonEmbed::FInterpreter::Get().Finalize();
		}
		UnregisterConsoleCommands();
		PythonEmbed::FInterpreter::Get().SetOutputSink(nullptr);
		if (Instance == this)
		{
			Instance = nullptr;
		}
	}

	virtual bool IsPythonAvailable() const override
	{
		// This stays true before a delayed start and becomes false only after a start has failed.
		return !bInitializationFailed;
	}

	virtual bool IsPythonInitialized() const override
	{
		return PythonEmbed::FInterpreter::Get().IsInitialized();
	}

	virtual bool ExecPythonCommand(const TCHAR* InPythonCommand) override
	{
		FPythonCommandEx Command;
		Command.Command = InPythonCommand ? InPythonCommand : TEXT("");
		return ExecPythonCommandEx(Command);
	}

	virtual bool ExecPythonCommandEx(FPythonCommandEx& InOutPythonCommand) override
	{
		// Both outputs are cleared first so that every early return leaves no stale result from an
		// earlier use of the same struct.
		InOutPythonCommand.CommandResult.Empty();
		InOutPythonCommand.LogOutput.Empty();
		if (!IsPythonInitialized())
		{
			// A command that comes before a delayed start starts Python now, on the game thread,
			// where the interpreter lives and OnPythonInitialized is broadcast. Other threads
			// cannot do that for it.
			if (!IsInGameThread())
			{
				InOutPythonCommand.CommandResult = TEXT("Python is not initialized yet");
				UE_LOG(LogPython, Error, TEXT("Cannot run a Python command off the game thread before Python is initialized"));
				return false;
			}
			if (!InitializePython())
			{
				InOutPythonCommand.CommandResult = TEXT("Python is not available");
				UE_LOG(LogPython, Error, TEXT("Cannot run a Python command: Python is not available"));
				return false;
			}
		}

		// ExecuteFile and any other value map to File.
		PythonEmbed::EMode Mode = PythonEmbed::EMode::File;
		switch (InOutPythonCommand.ExecutionMode)
		{
		case EPythonCommandExecutionMode::ExecuteStatement:
			Mode = PythonEmbed::EMode::Statement;
			break;
		case EPythonCommandExecutionMode::EvaluateStatement:
			Mode = PythonEmbed::EMode::Evaluate;
			break;
		default:
			break;
		}
		const PythonEmbed::EFileScope Scope = InOutPythonCommand.FileExecutionScope == EPythonFileExecutionScope::Public
			? PythonEmbed::EFileScope::Public
			: PythonEmbed::EFileScope::Private;

		// Output is captured per calling thread: a command sees what it wrote itself (nested
		// commands included in their own result only), not what other threads print meanwhile.
		TArray<FPythonLogOutputEntry> Captured;
		// CaptureStack is per thread and HandleOutput appends only to its top entry. A nested
		// command on the same thread therefore collects its own lines, and the outer command never
		// sees them.
		CaptureStack.push_back(&Captured);
		const FGameThreadActivityScope Activity(DescribeCommand(InOutPythonCommand.Command));
		const PythonEmbed::FExecResult Result =
			PythonEmbed::FInterpreter::Get().Exec(ToUtf8(InOutPythonCommand.Command), Mode, Scope);
		CaptureStack.pop_back();
		InOutPythonCommand.LogOutput = MoveTemp(Captured);
		InOutPythonCommand.CommandResult = FromUtf8(Result.Result);
		return Result.bSuccess;
	}

	virtual FSimpleMulticastDelegate& OnPythonInitialized() override
	{
		return OnPythonInitializedEvent;
	}

	virtual FSimpleMulticastDelegate& OnPythonShutdown() override
	{
		return OnPythonShutdownEvent;
	}

	// Starts the interpreter (once) and tells the listeners. Game thread.
	bool InitializePython()
	{
		if (IsPythonInitialized())
		{
			return true;
		}
		if (bInitializationFailed || !IsInGameThread())
		{
			return false;
		}
		// A start that comes from a command or py.init cancels a pending timer. When the timer's
		// own task calls this, the thread has already returned, so the join does not wait.
		StopDelayTimer();

		PackageDirectory = FindPackageDirectory();
		PythonEmbed::FInitOptions Options;
		Options.Home = HE_PYTHON_HOME;
		// The package folder goes first so that the `unreal` package found here wins over any
		// other copy on sys.path.
		Options.FrontPaths.push_back(ToUtf8(PackageDirectory));
		// As in the editor: the project's Content/Python (also when it appears later), then
		// the Content/Python folder of every plug-in that has one.
		Options.BackPaths.push_back(ToUtf8(FullDirectory(FPaths::ProjectContentDir() / TEXT("Python"))));
		for (const FString& Directory : GetPluginScriptDirectories())
		{
			Options.BackPaths.push_back(ToUtf8(Directory));
		}

		std::string Error;
		if (!PythonEmbed::FInterpreter::Get().Initialize(Options, Error))
		{
			// This is latched: InitializePython and IsPythonAvailable both return false from now
			// on.
			bInitializationFailed = true;
			UE_LOG(LogPython, Error, TEXT("Python could not be initialised: %s"), *FromUtf8(Error));
			return false;
		}
		UE_LOG(LogPython, Log, TEXT("Python initialised (package folder %s)"), *PackageDirectory);
		OnPythonInitializedEvent.Broadcast();
		return true;
	}

	static FPythonScriptPlugin* Instance;
	FString PackageDirectory;

private:
	// Content/Python of every enabled plug-in that has that folder.
	static TArray<FString> GetPluginScriptDirectories()
	{
		TArray<FString> Directories;
		for (const TSharedRef<IPlugin>& Plugin : IPluginManager::Get().GetEnabledPlugins())
		{
			const FString Directory = FullDirectory(Plugin->GetContentDir() / TEXT("Python"));
			if (FPaths::DirectoryExists(Directory))
			{
				// AddUnique drops duplicates when two plug-ins resolve to the same full path.
				Directories.AddUnique(Directory);
			}
		}
		return Directories;
	}

	void HandleOutput(PythonEmbed::ELevel Level, std::string_view Text)
	{
		const FString Line = FromUtf8(Text);
		switch (Level)
		{
		case PythonEmbed::ELevel::Warning:
			UE_LOG(LogPython, Warning, TEXT("%s"), *Line);
			break;
		case PythonEmbed::ELevel::Error:
			UE_LOG(LogPython, Error, TEXT("%s"), *Line);
			break;
		default:
			UE_LOG(LogPython, Log, TEXT("%s"), *Line);
			break;
		}
		// With an empty stack, such as output from another thread or from finalisation, the line
		// is only logged.
		if (!CaptureStack.empty())
		{
			FPythonLogOutputEntry Entry;
			Entry.Type = ToLogOutputType(Level);
			Entry.Output = Line;
			CaptureStack.back()->Add(MoveTemp(Entry));
		}
	}

	// Waits on its own thread, then starts the interpreter on the game thread.
	void StartDelayTimer(double Seconds)
	{
		StopDelayTimer();
		bTimerCancelled = false;
		std::weak_ptr<int> Alive = AliveToken;
		// wait_for with a predicate returns the predicate's value, so true means cancelled. The
		// predicate also covers a cancel that happened before the wait began, as well as spurious
		// wake-ups.
		TimerThread = std::thread([this, Seconds, Alive]()
		{
			std::unique_lock<std::mutex> Lock(TimerMutex);
			const bool bCancelled = TimerWake.wait_for(Lock, std::chrono::duration<double>(Seconds),
				[this] { return bTimerCancelled; });
			if (bCancelled)
			{
				return;
			}
			// InitializePython refuses off the game thread, so the start is posted there. The
			// module may have shut down before the task runs, which is why it checks the token and
			// Instance.
			AsyncTask(ENamedThreads::GameThread, [Alive]()
			{
				if (!Alive.expired() && Instance)
				{
					Instance->InitializePython();
				}
			});
		});
	}

	void StopDelayTimer()
	{
		if (!TimerThread.joinable())
		{
			return;
		}
		{
			std::lock_guard<std::mutex> Lock(TimerMutex);
			bTimerCancelled = true;
		}
		TimerWake.notify_all();
		// Joining from the timer thread itself would deadlock, so that case detaches instead.
		if (TimerThread.get_id() != std::this_thread::get_id())
		{
			TimerThread.join();
		}
		else
		{
			TimerThread.detach();
		}
	}

	void RegisterConsoleCommands()
	{
		IConsoleManager& Console = IConsoleManager::Get();
		ConsoleCommands.Add(Console.RegisterConsoleCommand(TEXT("py"),
			TEXT("Runs Python code: py <code>"),
			FConsoleCommandWithArgsDelegate::CreateLambda([this](const TArray<FString>& Args)
			{
				// Arguments are re-joined with single spaces, so runs of whitespace collapse. The
				// command runs in File mode, so "py tool.py -v" runs the file with argv ["<abs
				// path>", "-v"].
				ExecPythonCommand(*FString::Join(Args, TEXT(" ")));
			}),
			ECVF_Default));
		ConsoleCommands.Add(Console.RegisterConsoleCommand(TEXT("py.init"),
			TEXT("Starts the Python interpreter now when its start was delayed"),
			FConsoleCommandDelegate::CreateLambda([this]()
			{
				if (!IsPythonInitialized())
				{
					InitializePython();
				}
			}),
			ECVF_Default));
	}

	void UnregisterConsoleCommands()
	{
		for (IConsoleObject* Command : ConsoleCommands)
		{
			if (Command)
			{
				IConsoleManager::Get().UnregisterConsoleObject(Command);
			}
		}
		ConsoleCommands.Empty();
	}

	FSimpleMulticastDelegate OnPythonInitializedEvent;
	FSimpleMulticastDelegate OnPythonShutdownEvent;
	bool bInitializationFailed = false;

	// These are pointers to arrays on the stacks of running ExecPythonCommandEx calls, and each
	// pointer is valid only until its call pops it.
	static thread_local std::vector<TArray<FPythonLogOutputEntry>*> CaptureStack;

	std::shared_ptr<int> AliveToken;
	std::thread TimerThread;
	std::mutex TimerMutex;
	std::condition_variable TimerWake;
	bool bTimerCancelled = false;

	TArray<IConsoleObject*> ConsoleCommands;
};

FPythonScriptPlugin* FPythonScriptPlugin::Instance = nullptr;
thread_local std::vector<TArray<FPythonLogOutputEntry>*> FPythonScriptPlugin::CaptureStack;

IMPLEMENT_MODULE(FPythonScriptPlugin, PythonScriptPlugin)

namespace PythonHeadless
{
	void SetDelayedInitialization(double Seconds)
	{
		GDelayedInitSeconds = Seconds;
	}

	double GetDelayedInitialization()
	{
		return GDelayedInitSeconds.load();
	}

	bool RequestInterrupt()
	{
		return PythonEmbed::FInterpreter::Get().RequestInterrupt();
	}

	bool InitializeNow()
	{
		// This is false when the module has not started, has already shut down, or the start
		// failed.
		return FPythonScriptPlugin::Instance && FPythonScriptPlugin::Instance->InitializePython();
	}

	FString GetPackageDirectory()
	{
		return FPythonScriptPlugin::Instance ? FPythonScriptPlugin::Instance->PackageDirectory : FString();
	}
}

const TCHAR* LexToString(EPythonCommandExecutionMode Mode)
{
	switch (Mode)
	{
	case EPythonCommandExecutionMode::ExecuteStatement:
		return TEXT("ExecuteStatement");
	case EPythonCommandExecutionMode::EvaluateStatement:
		return TEXT("EvaluateStatement");
	default:
		// Any value other than the two named ones reads as ExecuteFile.
		return TEXT("ExecuteFile");
	}
}

const TCHAR* LexToString(EPythonFileExecutionScope Scope)
{
	return Scope == EPythonFileExecutionScope::Public ? TEXT("Public") : TEXT("Private");
}

const TCHAR* LexToString(EPythonLogOutputType Type)
{
	switch (Type)
	{
	case EPythonLogOutputType::Warning:
		return TEXT("Warning");
	case EPythonLogOutputType::Error:
		return TEXT("Error");
	default:
		return TEXT("Info");
	}
}

// Matching ignores case, so "executestatement" yields ExecuteStatement. Null or unknown text
// returns false and leaves OutMode unchanged.
bool LexTryParseString(EPythonCommandExecutionMode& OutMode, const TCHAR* Text)
{
	for (EPythonCommandExecutionMode Mode : {EPythonCommandExecutionMode::ExecuteFile,
			 EPythonCommandExecutionMode::ExecuteStatement, EPythonCommandExecutionMode::EvaluateStatement})
	{
		if (Text && FCString::Stricmp(Text, LexToString(Mode)) == 0)
		{
			OutMode = Mode;
			return true;
		}
	}
	return false;
}
