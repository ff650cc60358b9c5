// Test support: a headless-editor process driven by a test.
//
// Typical use:
//
//   HeTest::FTestProject Project;                       // a copy of Projects/Demo
//   HeTest::FHeadlessProcess Editor;
//   ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
//   auto Reply = HeTest::HttpGet(Editor.Url("/trelvik/status"));
//   EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
//
// Start() runs `headless-editor --project DIR --remap-port 30010=0 --ready-file F` plus the
// extra arguments, waits until the ready file appears (the program writes it atomically once its
// listeners serve) and reads the base URL of the router of port 30010 from it. Standard output
// and standard error are captured line by line on their own threads; console lines can be sent
// on standard input. The process is killed when the object goes away.
#pragma once

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace HeTest
{
	class FTestProject;

	/** How long Start() waits for the ready file by default: generous, as sanitizer builds start
	 *  slowly on small machines. HE_READY_TIMEOUT (seconds) in the environment overrides it. */
	std::chrono::milliseconds DefaultReadyTimeout();

	/** Index of the first line at or after From that contains Needle, or std::string::npos. */
	size_t FindLine(const std::vector<std::string>& Lines, std::string_view Needle, size_t From = 0);

	/** True when each needle is found in a line after the line of the needle before it. */
	bool ContainsInOrder(const std::vector<std::string>& Lines, const std::vector<std::string>& Needles);

	class FHeadlessProcess
	{
	public:
		FHeadlessProcess();
		~FHeadlessProcess();
		FHeadlessProcess(const FHeadlessProcess&) = delete;
		FHeadlessProcess& operator=(const FHeadlessProcess&) = delete;

		/** Starts the editor on the project with the test defaults (--project, --remap-port
		 *  30010=0, --ready-file) followed by ExtraArgs, and waits until it is ready. False when
		 *  it could not be started, exited, or did not get ready in time (see Describe()). */
		bool Start(const FTestProject& Project, const std::vector<std::string>& ExtraArgs = {},
			std::chrono::milliseconds ReadyTimeout = DefaultReadyTimeout());

		/** Starts the editor with exactly these arguments and does not wait for anything. An object
		 *  whose earlier process has ended may be started again; the earlier output is dropped. */
		bool StartRaw(const std::vector<std::string>& Args);

		/** Waits until the ready file (given with --ready-file in StartRaw's arguments or by
		 *  Start) holds the base URL. False when the process ends first or on timeout. */
		bool WaitReady(std::chrono::milliseconds Timeout = DefaultReadyTimeout());

		/** Base URL of the router of port 30010, as the ready file gives it ("http://127.0.0.1:43127");
		 *  empty when nothing listens for that port (the file says "none": no routes were bound). */
		const std::string& BaseUrl() const { return ReadyUrl; }

		/** BaseUrl() + Path. */
		std::string Url(std::string_view Path) const { return ReadyUrl + std::string(Path); }

		/** The port of BaseUrl(), 0 before ready. */
		int Port() const;

		/** Writes one console line (a line feed is added) to the program's standard input. */
		bool SendLine(const std::string& Line);

		/** Closes the program's standard input (end of input must not stop it). */
		void CloseStdin();

		/** Sends Signal and waits for the exit. Returns the exit code (128 + signal number when
		 *  killed by a signal), or -1 when it did not end in time (it is then killed). */
		int Stop(int Signal = SIGINT, std::chrono::milliseconds Timeout = std::chrono::seconds(120));

		/** Waits for the process to end by itself; the exit code as Stop() gives it, or nothing on timeout. */
		std::optional<int> Wait(std::chrono::milliseconds Timeout);

		bool IsRunning();

		/** The exit code once the process has ended. */
		std::optional<int> ExitCode() const { return Exited; }

		int Pid() const { return ChildPid; }

		/** Copies of the lines captured so far (without line ends). */
		std::vector<std::string> StdoutLines() const;
		std::vector<std::string> StderrLines() const;

		/** Waits until a line at index >= From of standard output (or error) contains Needle;
		 *  returns its index or std::string::npos on timeout or when the stream ended. */
		size_t WaitForStdout(std::string_view Needle, std::chrono::milliseconds Timeout = std::chrono::seconds(60), size_t From = 0);
		size_t WaitForStderr(std::string_view Needle, std::chrono::milliseconds Timeout = std::chrono::seconds(60), size_t From = 0);

		/** Runs a console line and returns the standard output lines it printed: sends Line and
		 *  then an echo of a unique marker (the built-in `echo` command), and collects the lines
		 *  printed before the marker. Empty optional on timeout. */
		std::optional<std::vector<std::string>> RunConsole(const std::string& Line,
			std::chrono::milliseconds Timeout = std::chrono::seconds(60));

		/** A multi-line account for failure messages: command line, state, exit code, captured output. */
		std::string Describe() const;

		/** Last start error, if any. */
		const std::string& LastError() const { return Error; }

		/** The ready file's path (inside a temporary folder of this object when Start() made it). */
		const std::filesystem::path& ReadyFilePath() const { return ReadyFile; }

	private:
		struct FStream
		{
			int Fd = -1;
			std::vector<std::string> Lines;
			bool bClosed = false;
			std::thread Reader;
		};

		void ReadLoop(FStream& Stream);
		size_t WaitFor(FStream& Stream, std::string_view Needle, std::chrono::milliseconds Timeout, size_t From);
		void Reap(bool bBlock);
		void KillNow();
		void JoinReaders();

		std::vector<std::string> CommandLine;
		std::filesystem::path ReadyFile;
		std::filesystem::path OwnTempDir;
		std::string ReadyUrl;
		std::string Error;
		int ChildPid = -1;
		int StdinFd = -1;
		std::optional<int> Exited;
		FStream Out;
		FStream Err;
		mutable std::mutex Mutex;
		std::condition_variable Changed;
		unsigned MarkerCounter = 0;
	};
}
