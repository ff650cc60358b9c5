// headless-editor: opens a project, loads its enabled plug-ins, serves their HTTP routes and
// runs console commands on the game thread until quit, SIGINT or SIGTERM.
#include "HeadlessConsole.h"
#include "HeadlessEngineGlue.h"
#include "ProgramOptions.h"
#include "ProgramSupport.h"

#include <string>

using namespace HeadlessEditor;

namespace
{
	int Fail(int ExitCode, const std::string& Message)
	{
		PrintErrorLine("headless-editor: error: " + Message);
		return ExitCode;
	}
}

int main(int Argc, char** Argv)
{
	EnsureStandardDescriptors();

	FProgramOptions Options;
	std::string Error;
	if (!ParseProgramOptions(Argc, Argv, Options, Error))
	{
		return Fail(ExitBadArguments, Error);
	}
	if (Options.bHelp)
	{
		std::fputs(ProgramUsage().c_str(), stdout);
		std::fflush(stdout);
		return ExitClean;
	}

	std::string UprojectFile;
	if (!ResolveProjectFile(Options.Project, UprojectFile, Error))
	{
		return Fail(ExitBadProject, Error);
	}

	InstallStopSignalHandlers();
	// A stop request ends the program within seconds, also while the game thread is stuck.
	FStopWatchdog Watchdog(MakeStopWatchdogHooks());
	Watchdog.Start();

	FHeadlessEngine Engine(Options, UprojectFile);
	const int StartCode = Engine.Start(Error);
	if (StartCode != ExitClean)
	{
		Watchdog.BeginShutdown();
		Engine.Stop();
		return Fail(StartCode, Error);
	}

	PrintLine(Engine.ReadyLine());
	if (!Options.ReadyFile.empty())
	{
		if (!WriteFileAtomically(Options.ReadyFile, Engine.ReadyFileContent() + "\n", Error))
		{
			Watchdog.BeginShutdown();
			Engine.Stop();
			return Fail(ExitOther, Error);
		}
	}

	Engine.Run();
	Watchdog.BeginShutdown();
	Engine.Stop();
	return ExitClean;
}
