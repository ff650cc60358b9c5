// Process-level pieces of headless-editor that need no engine module: finding the project
// file, writing the ready file atomically, the standard-input reader and signal handling.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace HeadlessEditor
{
	/** Finds the .uproject: Path is the file itself or a folder holding exactly one. On failure
	 *  returns false with a one-line reason (missing folder, no or several .uproject files). */
	bool ResolveProjectFile(const std::string& Path, std::string& OutUprojectFile, std::string& Error);

	/** Writes Content to Path through a temporary file in the same folder and a rename, so a
	 *  reader sees either nothing or the whole content. */
	bool WriteFileAtomically(const std::string& Path, const std::string& Content, std::string& Error);

	/** Writes one line (a line feed is added) to standard output and flushes it; serialised with
	 *  every other line this program prints, so lines from several threads never mix. */
	void PrintLine(const std::string& Line);

	/** The same on standard error. */
	void PrintErrorLine(const std::string& Line);

	/** Reads standard input line by line on its own thread and hands each line to a callback.
	 *  End of input ends the reader only (it does not stop the program). Stop() ends the thread
	 *  even while it waits for input. */
	class FStdinReader
	{
	public:
		explicit FStdinReader(std::function<void(std::string)> InOnLine);
		~FStdinReader();
		FStdinReader(const FStdinReader&) = delete;
		FStdinReader& operator=(const FStdinReader&) = delete;

		void Start();
		void Stop();

		/** True once the reader has stopped reading (end of input, no input, or Stop). */
		bool HasEnded() const { return bEnded.load(); }

	private:
		void Run();
		void RunLoop();

		std::function<void(std::string)> OnLine;
		std::thread Thread;
		int WakePipe[2] = {-1, -1};
		std::atomic<bool> bEnded{false};
	};

	/** Opens /dev/null on standard input, output or error when the program was started with one
	 *  of them closed, so no file or socket opened later takes descriptor 0, 1 or 2. Call first. */
	void EnsureStandardDescriptors();

	/** SIGINT and SIGTERM set a flag instead of ending the process; the main loop polls it. */
	void InstallStopSignalHandlers();

	/** The signal that asked the program to stop, or 0. */
	int GetStopSignal();

	/** A write end that is signalled when a stop signal arrives (for waking a waiting loop). */
	int GetStopSignalFd();

	/** How the stop watchdog reaches into the engine side. Both are called on the watchdog's thread. */
	struct FStopWatchdogHooks
	{
		/** What the game thread is busy with, for the lines the watchdog prints ("" when unknown). */
		std::function<std::string()> DescribeActivity;
		/** Asks the running script code to stop, without waiting; true when something was running. */
		std::function<bool()> RequestInterrupt;
	};

	struct FStopWatchdogTimings
	{
		/** After a stop signal, how long the game thread may take before running scripts are asked to stop. */
		std::chrono::milliseconds InterruptAfter{500};
		/** After a stop signal, how long the game thread may take to leave the main loop. */
		std::chrono::milliseconds GracePeriod{3000};
		/** From BeginShutdown, how long the shut-down may take. */
		std::chrono::milliseconds ShutdownPeriod{10000};
	};

	/**
	 * Makes a stop request (SIGINT, SIGTERM) end the program whatever the game thread is doing. The
	 * main loop notices a stop signal within a moment when it is idle; when the game thread is busy
	 * (a hung script, a handler that never returns), the watchdog first asks the running script
	 * code to stop so the game thread can unwind and shut down cleanly, and when the main loop has
	 * still not ended after the grace period (or the shut-down after its own period), prints one
	 * line naming what was running and ends the process at once with ExitStopTimedOut. Waiting HTTP
	 * clients then see their connection closed.
	 */
	class FStopWatchdog
	{
	public:
		explicit FStopWatchdog(FStopWatchdogHooks InHooks, FStopWatchdogTimings InTimings = {});
		~FStopWatchdog();
		FStopWatchdog(const FStopWatchdog&) = delete;
		FStopWatchdog& operator=(const FStopWatchdog&) = delete;

		/** Starts watching for stop signals (InstallStopSignalHandlers first). */
		void Start();

		/** The main loop has ended and the clean shut-down begins: from now on no script is
		 *  interrupted, and the shut-down gets its own period. */
		void BeginShutdown();

	private:
		using FClock = std::chrono::steady_clock;

		void Run();
		bool WaitForStopSignal();
		[[noreturn]] void ExitNow(const std::string& Reason);

		FStopWatchdogHooks Hooks;
		FStopWatchdogTimings Timings;
		std::thread Thread;
		std::mutex Mutex;
		std::condition_variable Changed;
		bool bStopping = false; // the watchdog itself ends (destructor)
		bool bShutdownBegun = false;
		FClock::time_point ShutdownBegan;
		int WakePipe[2] = {-1, -1};
	};
}
