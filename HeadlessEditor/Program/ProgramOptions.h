// Command line of headless-editor: parsing, validation and the --help text.
// Plain C++ with no engine types, so it is unit-tested on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace HeadlessEditor
{
	/** Exit codes of the program. */
	enum EExitCode : int
	{
		ExitClean = 0,
		ExitOther = 1,
		ExitBadArguments = 2,
		ExitBadProject = 3,
		ExitPortInUse = 4,
		ExitPluginFailed = 5,
		ExitStopTimedOut = 6, // a stop request was not honoured within the grace period
	};

	struct FPortRemap
	{
		int From = 0;
		int To = 0; // 0: any free port
	};

	struct FLogVerbosityOverride
	{
		std::string Category;
		std::string Verbosity; // as typed; validated against the engine's names
	};

	struct FProgramOptions
	{
		std::string Project;                   // folder holding one .uproject, or the .uproject file
		std::string BindAddress = "127.0.0.1";
		std::vector<FPortRemap> PortRemaps;    // in command-line order; a later one for the same port wins
		std::string ReadyFile;
		std::vector<std::string> ExecCommands; // console commands run after start-up, in order
		std::optional<double> PythonInitDelaySeconds;
		std::vector<FLogVerbosityOverride> LogOverrides;
		std::optional<std::uint64_t> MaxBodyMb;
		bool bHelp = false;

		/** The port that a router asked for on Port listens on (Port itself when not remapped). */
		int RemappedPort(int Port) const;
	};

	/** Parses argv (argv[0] is skipped). Accepts "--name value" and "--name=value". On failure
	 *  returns false and a one-line message in Error. */
	bool ParseProgramOptions(int Argc, const char* const* Argv, FProgramOptions& Out, std::string& Error);

	/** The --help text (several lines, ends with a line feed). */
	std::string ProgramUsage();

	/** True for the engine's verbosity names (NoLogging, Fatal, Error, Warning, Display, Log,
	 *  Verbose, VeryVerbose, All), compared without case. */
	bool IsVerbosityName(const std::string& Name);
}
