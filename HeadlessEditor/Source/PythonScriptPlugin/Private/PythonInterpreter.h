// The embedded CPython interpreter, seen through standard types only.
//
// This layer knows nothing of the engine: text is UTF-8 in std::string, output goes to a
// callback. The module glue (PythonScriptPlugin.cpp) turns it into the engine-facing
// IPythonScriptPlugin. Python.h and pybind11 stay inside PythonInterpreter.cpp.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace PythonEmbed
{
	enum class ELevel
	{
		Info,
		Warning,
		Error,
	};

	enum class EMode
	{
		File,      // literal code run as a module body, or the path of a .py file with arguments
		Statement, // one interactive statement; expression values are echoed to stdout
		Evaluate,  // one expression; its repr() is the result
	};

	enum class EFileScope
	{
		Private, // a .py file runs in a fresh dict of its own
		Public,  // a .py file runs in __main__'s dict
	};

	struct FInitOptions
	{
		// The installation prefix of the Python whose library we embed (its stdlib is
		// <Home>/lib/python3.X). Empty: let CPython work it out.
		std::string Home;
		// Folders put in front of sys.path (our own packages, so they win over anything else).
		std::vector<std::string> FrontPaths;
		// Folders added at the end of sys.path (project and plug-in script folders).
		std::vector<std::string> BackPaths;
	};

	struct FExecResult
	{
		bool bSuccess = false;
		// Evaluate: repr() of the value. On failure: the formatted exception.
		std::string Result;
	};

	// Receives every line of output: sys.stdout/sys.stderr (line-buffered), the log
	// functions of the native module and the tracebacks of failed commands.
	using FOutputSink = std::function<void(ELevel, std::string_view)>;

	class FInterpreter
	{
	public:
		static FInterpreter& Get();

		// Starts CPython with an isolated configuration (environment variables such as
		// PYTHONHOME/PYTHONPATH and the user site folder are ignored), installs the output
		// streams and releases the GIL. Returns false with a message when CPython refuses.
		bool Initialize(const FInitOptions& Options, std::string& OutError);

		// Flushes the output streams and finalises CPython. Safe to call when not running.
		void Finalize();

		bool IsInitialized() const { return bInitialized; }

		// Runs one command in __main__ (takes the GIL; may be called from any thread, and
		// re-entrantly from inside a running command). Never throws: a Python exception is
		// reported through the sink at Error, traceback included, and gives bSuccess=false.
		FExecResult Exec(std::string_view Command, EMode Mode, EFileScope Scope);

		// Asks the running commands to stop: KeyboardInterrupt is raised in the interpreter's main
		// thread (the one that started it) at its next bytecode, as a SIGINT does in a Python
		// program. Callable from any thread without the GIL and never waits. False when no command
		// is running. Code that catches the exception, or blocks in C without a way out, runs on.
		bool RequestInterrupt();

		// Adds a folder to sys.path unless it is there already.
		void AddSysPath(const std::string& Path, bool bFront);

		void SetOutputSink(FOutputSink Sink);

		// Sends one piece of text to the sink (split into lines). Used by the streams and the
		// native module's log functions; callable with or without the GIL.
		void Emit(ELevel Level, std::string_view Text);

	private:
		FInterpreter() = default;
		void FlushStreams();
		void ReportCurrentException(FExecResult& Out);

		std::atomic<bool> bInitialized{false};
		// Commands running now (nested ones included), on any thread.
		std::atomic<int> RunningCommands{0};
		// The thread that started the interpreter (a pthread_t), where KeyboardInterrupt is raised,
		// and the real-time signal whose CPython handler raises it there.
		unsigned long MainThread = 0;
		std::atomic<bool> bCanInterrupt{false};
		static int InterruptSignal();
		void* SavedThreadState = nullptr; // PyThreadState* released after initialisation
		std::mutex SinkMutex;
		FOutputSink Sink;
	};

	// The module created by the interpreter for the native side of the `unreal` package.
	inline constexpr const char* NativeModuleName = "_unreal_core";
}
