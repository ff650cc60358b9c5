// Process-level pieces of headless-editor that need no engine module: finding the project
// file, writing the ready file atomically, the standard-input reader and signal handling.
#pragma once

#include <atomic>
#include <functional>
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
}
