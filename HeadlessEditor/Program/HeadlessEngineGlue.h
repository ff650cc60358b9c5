// Start-up, main loop and shut-down of the headless editor's engine side.
#pragma once

#include "ProgramOptions.h"
#include "ProgramSupport.h"

#include <memory>
#include <string>

namespace HeadlessEditor
{
	class FProgramConsole;
	class FStdinReader;

	/** The stop watchdog's view of the engine: the game thread's activity and the Python interrupt. */
	FStopWatchdogHooks MakeStopWatchdogHooks();

	class FHeadlessEngine
	{
	public:
		FHeadlessEngine(const FProgramOptions& InOptions, const std::string& InUprojectFile);
		~FHeadlessEngine();

		/** Runs the start-up sequence up to listening HTTP. Returns an exit code (0 when
		 *  serving) and on failure a one-line reason. */
		int Start(std::string& OutError);

		/** "headless-editor: project Demo ready at http://127.0.0.1:30010" */
		std::string ReadyLine() const;

		/** The base URL of the router of port 30010, or "none" when nothing listens for it. */
		std::string ReadyFileContent() const;

		/** Runs --exec commands, then pumps the game thread until quit or a stop signal. */
		void Run();

		/** Shuts everything down in reverse order; safe to call more than once. */
		void Stop();

	private:
		const FProgramOptions& Options;
		std::string UprojectFile;
		std::string ProjectName;
		std::unique_ptr<FProgramConsole> Console;
		std::unique_ptr<FStdinReader> StdinReader;
		bool bEngineStarted = false;
		bool bStopped = false;
	};
}
