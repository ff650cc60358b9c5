#include "ProgramOptions.h"

#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace HeadlessEditor
{
	namespace
	{
		bool EqualsNoCase(std::string_view A, std::string_view B)
		{
			if (A.size() != B.size())
			{
				return false;
			}
			for (size_t Index = 0; Index < A.size(); ++Index)
			{
				if (std::tolower(static_cast<unsigned char>(A[Index])) != std::tolower(static_cast<unsigned char>(B[Index])))
				{
					return false;
				}
			}
			return true;
		}

		bool ParseInt(const std::string& Text, long long Min, long long Max, long long& Out)
		{
			if (Text.empty() || !(std::isdigit(static_cast<unsigned char>(Text[0])) || Text[0] == '-'))
			{
				return false;
			}
			errno = 0;
			char* End = nullptr;
			const long long Value = std::strtoll(Text.c_str(), &End, 10);
			if (errno != 0 || End == nullptr || *End != '\0' || Value < Min || Value > Max)
			{
				return false;
			}
			Out = Value;
			return true;
		}

		bool IsIpAddress(const std::string& Text)
		{
			unsigned char Buffer[16];
			return ::inet_pton(AF_INET, Text.c_str(), Buffer) == 1 || ::inet_pton(AF_INET6, Text.c_str(), Buffer) == 1;
		}

		std::string TrimSpaces(std::string_view Text)
		{
			const size_t First = Text.find_first_not_of(" \t");
			if (First == std::string_view::npos)
			{
				return {};
			}
			const size_t Last = Text.find_last_not_of(" \t");
			return std::string(Text.substr(First, Last - First + 1));
		}
	}

	int FProgramOptions::RemappedPort(int Port) const
	{
		int Result = Port;
		for (const FPortRemap& Remap : PortRemaps)
		{
			if (Remap.From == Port)
			{
				Result = Remap.To;
			}
		}
		return Result;
	}

	bool IsVerbosityName(const std::string& Name)
	{
		static const char* const Names[] = {
			"NoLogging", "Fatal", "Error", "Warning", "Display", "Log", "Verbose", "VeryVerbose", "All"};
		for (const char* Known : Names)
		{
			if (EqualsNoCase(Name, Known))
			{
				return true;
			}
		}
		return false;
	}

	std::string ProgramUsage()
	{
		return
			"usage: headless-editor --project DIR|FILE.uproject [options]\n"
			"\n"
			"Opens an Unreal project without a window, loads its enabled plug-ins and serves their\n"
			"HTTP routes. Console commands are read from standard input.\n"
			"\n"
			"options:\n"
			"  --project PATH          the project: a folder holding one .uproject, or the .uproject file\n"
			"  --bind ADDR             address the HTTP listeners bind to (default 127.0.0.1)\n"
			"  --remap-port P=Q        serve the routers of port P on port Q instead (0: any free port);\n"
			"                          repeatable, e.g. --remap-port 30010=0\n"
			"  --ready-file PATH       once serving, write the base URL of the router of port 30010\n"
			"                          (e.g. http://127.0.0.1:43127) to PATH\n"
			"  --exec \"CMD\"            run a console command after start-up; repeatable, run in order\n"
			"                          (-ExecCmds=\"A,B\" is accepted too)\n"
			"  --python-init-delay S   initialise Python S seconds after start-up instead of at once\n"
			"  --log \"CATEGORY LEVEL\"  set a log category's verbosity, e.g. --log \"LogTrelvik Verbose\"\n"
			"  --max-body-mb N         largest HTTP request body accepted, in MiB\n"
			"  --help                  print this text and exit\n"
			"\n"
			"console commands: help, quit (or exit), tab <TabId>, notifications, menus, menu <Entry>,\n"
			"  log <Category> <Verbosity>, echo <text>, and every registered console command.\n"
			"\n"
			"exit codes: 0 clean exit, 1 other failure, 2 bad arguments, 3 bad project,\n"
			"  4 port in use, 5 a plug-in failed to load, 6 stopped without a clean shut-down because\n"
			"  the program did not finish within a few seconds of SIGINT or SIGTERM.\n";
	}

	bool ParseProgramOptions(int Argc, const char* const* Argv, FProgramOptions& Out, std::string& Error)
	{
		Out = FProgramOptions();
		bool bHaveProject = false;
		for (int Index = 1; Index < Argc; ++Index)
		{
			std::string Arg = Argv[Index] ? Argv[Index] : "";

			// The engine's own spelling of start-up commands: -ExecCmds="a,b".
			if (Arg.size() > 10 && EqualsNoCase(std::string_view(Arg).substr(0, 10), "-ExecCmds="))
			{
				std::string_view List = std::string_view(Arg).substr(10);
				if (List.size() >= 2 && List.front() == '"' && List.back() == '"')
				{
					List = List.substr(1, List.size() - 2);
				}
				size_t Start = 0;
				while (Start <= List.size())
				{
					const size_t Comma = List.find(',', Start);
					const std::string Command = TrimSpaces(List.substr(Start, Comma == std::string_view::npos ? std::string_view::npos : Comma - Start));
					if (!Command.empty())
					{
						Out.ExecCommands.push_back(Command);
					}
					if (Comma == std::string_view::npos)
					{
						break;
					}
					Start = Comma + 1;
				}
				continue;
			}

			if (Arg.rfind("--", 0) != 0)
			{
				if (!bHaveProject && !Arg.empty() && Arg[0] != '-')
				{
					Out.Project = Arg;
					bHaveProject = true;
					continue;
				}
				Error = "unexpected argument '" + Arg + "'";
				return false;
			}

			std::string Name = Arg;
			std::optional<std::string> InlineValue;
			if (const size_t Equals = Arg.find('='); Equals != std::string::npos)
			{
				Name = Arg.substr(0, Equals);
				InlineValue = Arg.substr(Equals + 1);
			}

			if (Name == "--help" || Name == "-h")
			{
				Out.bHelp = true;
				continue;
			}

			static const char* const WithValue[] = {
				"--project", "--bind", "--remap-port", "--ready-file", "--exec", "--python-init-delay", "--log", "--max-body-mb"};
			bool bKnown = false;
			for (const char* Known : WithValue)
			{
				bKnown = bKnown || Name == Known;
			}
			if (!bKnown)
			{
				Error = "unknown option '" + Name + "'";
				return false;
			}
			std::string Value;
			if (InlineValue)
			{
				Value = *InlineValue;
			}
			else if (Index + 1 < Argc && Argv[Index + 1])
			{
				Value = Argv[++Index];
			}
			else
			{
				Error = "option " + Name + " needs a value";
				return false;
			}

			if (Name == "--project")
			{
				if (Value.empty())
				{
					Error = "option --project needs a value";
					return false;
				}
				Out.Project = Value;
				bHaveProject = true;
			}
			else if (Name == "--bind")
			{
				if (!IsIpAddress(Value))
				{
					Error = "--bind needs an IPv4 or IPv6 address, got '" + Value + "'";
					return false;
				}
				Out.BindAddress = Value;
			}
			else if (Name == "--remap-port")
			{
				const size_t Equals = Value.find('=');
				long long From = 0, To = 0;
				if (Equals == std::string::npos || !ParseInt(Value.substr(0, Equals), 1, 65535, From)
					|| !ParseInt(Value.substr(Equals + 1), 0, 65535, To))
				{
					Error = "--remap-port needs PORT=PORT (1-65535, target 0 for any free port), got '" + Value + "'";
					return false;
				}
				Out.PortRemaps.push_back({static_cast<int>(From), static_cast<int>(To)});
			}
			else if (Name == "--ready-file")
			{
				if (Value.empty())
				{
					Error = "option --ready-file needs a value";
					return false;
				}
				Out.ReadyFile = Value;
			}
			else if (Name == "--exec")
			{
				Out.ExecCommands.push_back(Value);
			}
			else if (Name == "--python-init-delay")
			{
				char* End = nullptr;
				errno = 0;
				const double Seconds = Value.empty() ? -1.0 : std::strtod(Value.c_str(), &End);
				if (Value.empty() || errno != 0 || *End != '\0' || !std::isfinite(Seconds) || Seconds < 0.0 || Seconds > 3600.0)
				{
					Error = "--python-init-delay needs a number of seconds from 0 to 3600, got '" + Value + "'";
					return false;
				}
				Out.PythonInitDelaySeconds = Seconds;
			}
			else if (Name == "--log")
			{
				const std::string Trimmed = TrimSpaces(Value);
				const size_t Split = Trimmed.find_first_of(" \t=:");
				const std::string Category = Split == std::string::npos ? std::string() : Trimmed.substr(0, Split);
				const std::string Verbosity = Split == std::string::npos ? std::string() : TrimSpaces(std::string_view(Trimmed).substr(Split + 1));
				if (Category.empty() || !IsVerbosityName(Verbosity))
				{
					Error = "--log needs \"CATEGORY VERBOSITY\" (verbosity: NoLogging, Fatal, Error, Warning, Display, Log, Verbose, VeryVerbose, All), got '" + Value + "'";
					return false;
				}
				Out.LogOverrides.push_back({Category, Verbosity});
			}
			else if (Name == "--max-body-mb")
			{
				long long Mb = 0;
				if (!ParseInt(Value, 1, 65536, Mb))
				{
					Error = "--max-body-mb needs a whole number of MiB from 1 to 65536, got '" + Value + "'";
					return false;
				}
				Out.MaxBodyMb = static_cast<std::uint64_t>(Mb);
			}
		}

		if (!Out.bHelp && !bHaveProject)
		{
			Error = "missing --project (see --help)";
			return false;
		}
		return true;
	}
}
