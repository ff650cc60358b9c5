// Command-line parsing of headless-editor: accepted forms, defaults and the errors that make
// the program exit with code 2.
#include "ProgramOptions.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace HeadlessEditor;

namespace
{
	bool Parse(std::initializer_list<const char*> Args, FProgramOptions& Options, std::string& Error)
	{
		std::vector<const char*> Argv = {"headless-editor"};
		Argv.insert(Argv.end(), Args.begin(), Args.end());
		return ParseProgramOptions(static_cast<int>(Argv.size()), Argv.data(), Options, Error);
	}
}

TEST(ProgramOptions, DefaultsAndEveryOption)
{
	FProgramOptions Options;
	std::string Error;
	ASSERT_TRUE(Parse({"--project", "/p/Demo", "--bind", "::1", "--remap-port", "30010=0", "--remap-port=8000=8001",
		"--ready-file", "/tmp/r", "--exec", "help", "--exec=tab TrelvikStatus", "--python-init-delay", "1.5",
		"--log", "LogTrelvik Verbose", "--max-body-mb", "64"}, Options, Error)) << Error;
	EXPECT_EQ(Options.Project, "/p/Demo");
	EXPECT_EQ(Options.BindAddress, "::1");
	ASSERT_EQ(Options.PortRemaps.size(), 2u);
	EXPECT_EQ(Options.RemappedPort(30010), 0);
	EXPECT_EQ(Options.RemappedPort(8000), 8001);
	EXPECT_EQ(Options.RemappedPort(1234), 1234);
	EXPECT_EQ(Options.ReadyFile, "/tmp/r");
	EXPECT_EQ(Options.ExecCommands, (std::vector<std::string>{"help", "tab TrelvikStatus"}));
	EXPECT_DOUBLE_EQ(Options.PythonInitDelaySeconds.value_or(-1), 1.5);
	ASSERT_EQ(Options.LogOverrides.size(), 1u);
	EXPECT_EQ(Options.LogOverrides[0].Category, "LogTrelvik");
	EXPECT_EQ(Options.LogOverrides[0].Verbosity, "Verbose");
	EXPECT_EQ(Options.MaxBodyMb.value_or(0), 64u);

	ASSERT_TRUE(Parse({"--project=Demo"}, Options, Error)) << Error;
	EXPECT_EQ(Options.BindAddress, "127.0.0.1");
	EXPECT_TRUE(Options.PortRemaps.empty());
	EXPECT_EQ(Options.RemappedPort(30010), 30010);
	EXPECT_FALSE(Options.PythonInitDelaySeconds.has_value());
	EXPECT_FALSE(Options.MaxBodyMb.has_value());
}

TEST(ProgramOptions, LaterRemapOfTheSamePortWins)
{
	FProgramOptions Options;
	std::string Error;
	ASSERT_TRUE(Parse({"--project", "D", "--remap-port", "30010=4000", "--remap-port", "30010=0"}, Options, Error));
	EXPECT_EQ(Options.RemappedPort(30010), 0);
}

TEST(ProgramOptions, ExecCommandsKeepOrderAcrossBothSpellings)
{
	FProgramOptions Options;
	std::string Error;
	ASSERT_TRUE(Parse({"--project", "D", "--exec", "a", "-ExecCmds=\"b, c d ,e\"", "--exec", "f"}, Options, Error)) << Error;
	EXPECT_EQ(Options.ExecCommands, (std::vector<std::string>{"a", "b", "c d", "e", "f"}));
}

TEST(ProgramOptions, HelpNeedsNoProject)
{
	FProgramOptions Options;
	std::string Error;
	ASSERT_TRUE(Parse({"--help"}, Options, Error)) << Error;
	EXPECT_TRUE(Options.bHelp);
	EXPECT_NE(ProgramUsage().find("--remap-port"), std::string::npos);
}

TEST(ProgramOptions, PositionalProjectIsAccepted)
{
	FProgramOptions Options;
	std::string Error;
	ASSERT_TRUE(Parse({"Projects/Demo"}, Options, Error)) << Error;
	EXPECT_EQ(Options.Project, "Projects/Demo");
}

TEST(ProgramOptions, BadArgumentsGiveOneLineErrors)
{
	struct FCase { std::vector<const char*> Args; const char* Mentions; };
	const FCase Cases[] = {
		{{}, "--project"},
		{{"--project"}, "--project"},
		{{"--project", ""}, "--project"},
		{{"--project", "D", "--frobnicate"}, "--frobnicate"},
		{{"--project", "D", "extra"}, "extra"},
		{{"--project", "D", "--bind", "localhostish"}, "--bind"},
		{{"--project", "D", "--bind", "256.1.1.1"}, "--bind"},
		{{"--project", "D", "--remap-port", "30010"}, "--remap-port"},
		{{"--project", "D", "--remap-port", "30010=70000"}, "--remap-port"},
		{{"--project", "D", "--remap-port", "0=5"}, "--remap-port"},
		{{"--project", "D", "--remap-port", "a=5"}, "--remap-port"},
		{{"--project", "D", "--remap-port", "30010=-1"}, "--remap-port"},
		{{"--project", "D", "--remap-port", "30010=5x"}, "--remap-port"},
		{{"--project", "D", "--python-init-delay", "-1"}, "--python-init-delay"},
		{{"--project", "D", "--python-init-delay", "soon"}, "--python-init-delay"},
		{{"--project", "D", "--python-init-delay", "nan"}, "--python-init-delay"},
		{{"--project", "D", "--log", "LogTrelvik"}, "--log"},
		{{"--project", "D", "--log", "LogTrelvik Loud"}, "--log"},
		{{"--project", "D", "--max-body-mb", "0"}, "--max-body-mb"},
		{{"--project", "D", "--max-body-mb", "1e3"}, "--max-body-mb"},
		{{"--project", "D", "--ready-file"}, "--ready-file"},
	};
	for (const FCase& Case : Cases)
	{
		std::vector<const char*> Argv = {"headless-editor"};
		Argv.insert(Argv.end(), Case.Args.begin(), Case.Args.end());
		FProgramOptions Options;
		std::string Error;
		std::string Shown;
		for (const char* Arg : Case.Args)
		{
			Shown += std::string(Arg) + " ";
		}
		EXPECT_FALSE(ParseProgramOptions(static_cast<int>(Argv.size()), Argv.data(), Options, Error)) << Shown;
		EXPECT_NE(Error.find(Case.Mentions), std::string::npos) << Shown << "-> " << Error;
		EXPECT_EQ(Error.find('\n'), std::string::npos) << "one line: " << Error;
	}
}

TEST(ProgramOptions, VerbosityNamesIgnoreCase)
{
	for (const char* Name : {"verbose", "VeryVerbose", "LOG", "display", "nologging", "All"})
	{
		EXPECT_TRUE(IsVerbosityName(Name)) << Name;
	}
	for (const char* Name : {"", "Verbosee", "Info", "Debug"})
	{
		EXPECT_FALSE(IsVerbosityName(Name)) << Name;
	}
}
