// A long session against the headless editor: mixed deploy, paste, enrich, listing and clipboard
// requests over real HTTP on a copy of the demo project, with the editor's resident memory printed
// at every interval. The project's content keeps its size: four Blueprints made from the demo's
// BP_Door document are deployed again and again under the same names (their graphs emptied and
// pasted anew each time), one paste goes into a graph between two deploys of its Blueprint, and
// nothing is saved. After a warm-up the memory should stay flat: what a deploy, a paste or a
// recompile replaces is collected, and notifications expire.
//
//   SoakEditor [--minutes 10] [--seconds S] [--interval 60]
//
// Prints one line per interval (elapsed time, requests so far, resident memory), then the spread
// of the readings after the first interval (the warm-up). Exits non-zero when a request fails.
#include "HeTest/BlueprintRequests.h"
#include "HeTest/HeadlessProcess.h"
#include "HeTest/HttpClient.h"
#include "HeTest/TestProject.h"

#include <boost/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace json = boost::json;

namespace
{
	struct FOptions
	{
		double Seconds = 600.0;
		double Interval = 60.0;
	};

	bool ParseOptions(int argc, char** argv, FOptions& Out)
	{
		for (int Index = 1; Index < argc; ++Index)
		{
			const std::string Arg = argv[Index];
			const bool bHasValue = Index + 1 < argc;
			if (Arg == "--minutes" && bHasValue)
			{
				Out.Seconds = std::atof(argv[++Index]) * 60.0;
			}
			else if (Arg == "--seconds" && bHasValue)
			{
				Out.Seconds = std::atof(argv[++Index]);
			}
			else if (Arg == "--interval" && bHasValue)
			{
				Out.Interval = std::atof(argv[++Index]);
			}
			else
			{
				std::fprintf(stderr, "usage: SoakEditor [--minutes N | --seconds N] [--interval SECONDS]\n");
				return false;
			}
		}
		return Out.Seconds > 0.0 && Out.Interval > 0.0;
	}

	/** VmRSS of a process, in MiB (-1 when unreadable). */
	double ResidentMiB(int Pid)
	{
		std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
		std::string Line;
		while (std::getline(Status, Line))
		{
			if (Line.rfind("VmRSS:", 0) == 0)
			{
				return std::atof(Line.c_str() + 6) / 1024.0;
			}
		}
		return -1.0;
	}

	class FSession
	{
	public:
		explicit FSession(HeTest::FHeadlessProcess& InEditor) : Editor(InEditor) {}

		/** Sends one request; a transport failure or a reply without Expected ends the soak. */
		std::string Send(const char* Method, const std::string& Path, const std::string& Body, const char* Expected)
		{
			const HeTest::FHttpResponse Reply = HeTest::HttpRequest(Method, Editor.Url(Path), Body, {}, std::chrono::minutes(5));
			++Requests;
			if (Reply.Status != 200 || Reply.Body.find(Expected) == std::string::npos)
			{
				std::fprintf(stderr, "SoakEditor: %s %s failed: %d %s %s\n", Method, Path.c_str(), Reply.Status, Reply.Error.c_str(), Reply.Body.substr(0, 400).c_str());
				std::exit(1);
			}
			return Reply.Body;
		}

		long Requests = 0;

	private:
		HeTest::FHeadlessProcess& Editor;
	};
}

int main(int argc, char** argv)
{
	FOptions Options;
	if (!ParseOptions(argc, argv, Options))
	{
		return 2;
	}
	HeTest::FTestProject Project;
	HeTest::FHeadlessProcess Editor;
	if (!Editor.Start(Project))
	{
		std::fprintf(stderr, "SoakEditor: headless-editor did not start: %s\n", Editor.Describe().c_str());
		return 1;
	}
	FSession Session(Editor);
	const json::object Door = json::parse(Session.Send("POST", "/trelvik/blueprint/enrich", "{\"blueprintPath\":\"/Game/Blueprints/BP_Door.BP_Door\"}", "\"success\":true")).as_object();
	const std::string EventGraphText = json::value_to<std::string>(Door.at("graphs").as_object().at("EventGraph").as_object().at("clipboardText"));
	std::vector<std::string> Deploys;
	for (int Index = 0; Index < 4; ++Index)
	{
		Deploys.push_back(HeTest::RedeployRequest(Door, "BP_Soak" + std::to_string(Index), "/Game/Soak"));
	}
	json::object PasteBody;
	PasteBody["graphName"] = "EventGraph";
	PasteBody["clipboardText"] = EventGraphText;
	json::object ClipboardBody;
	ClipboardBody["text"] = EventGraphText;
	const std::string Clipboard = json::serialize(ClipboardBody);

	std::printf("SoakEditor: %.0f s of deploy, paste, enrich, listing and clipboard requests on %s (pid %d)\n", Options.Seconds, Project.Dir().c_str(), Editor.Pid());
	std::printf("%10s %10s %12s\n", "elapsed s", "requests", "RSS MiB");
	std::printf("%10.0f %10ld %12.1f\n", 0.0, Session.Requests, ResidentMiB(Editor.Pid()));
	std::fflush(stdout);

	const auto Start = std::chrono::steady_clock::now();
	auto Elapsed = [&Start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(); };
	double NextReport = Options.Interval;
	std::vector<double> Readings;
	for (long Round = 0; Elapsed() < Options.Seconds; ++Round)
	{
		const int Slot = (int)(Round % 4);
		const std::string Name = "BP_Soak" + std::to_string(Slot);
		Session.Send("POST", "/trelvik/blueprint/deploy", Deploys[Slot], "\"success\":true");
		PasteBody["blueprintPath"] = "/Game/Soak/" + Name + "." + Name;
		Session.Send("POST", "/trelvik/blueprint/paste-nodes", json::serialize(PasteBody), "\"success\":true");
		const std::string Other = "BP_Soak" + std::to_string((Slot + 1) % 4);
		if (Round >= 3)
		{
			Session.Send("POST", "/trelvik/blueprint/enrich", "{\"blueprintPath\":\"/Game/Soak/" + Other + "." + Other + "\"}", "\"success\":true");
		}
		Session.Send("GET", "/trelvik/blueprints", "", "\"count\":");
		Session.Send("GET", "/trelvik/content/folders", "", "\"success\":true");
		Session.Send("POST", "/trelvik/clipboard/set", Clipboard, "\"success\":true");
		Session.Send("POST", "/trelvik/clipboard/get", "", "\"text\":");
		while (Elapsed() >= NextReport)
		{
			const double Resident = ResidentMiB(Editor.Pid());
			Readings.push_back(Resident);
			std::printf("%10.0f %10ld %12.1f\n", NextReport, Session.Requests, Resident);
			std::fflush(stdout);
			NextReport += Options.Interval;
		}
	}

	if (Readings.size() >= 2)
	{
		const auto [Low, High] = std::minmax_element(Readings.begin() + 1, Readings.end());
		std::printf("after the first interval: RSS from %.1f to %.1f MiB (spread %.1f MiB) over %zu readings\n", *Low, *High, *High - *Low, Readings.size() - 1);
	}
	const int Exit = Editor.Stop();
	if (Exit != 0)
	{
		std::fprintf(stderr, "SoakEditor: headless-editor exited with %d\n%s\n", Exit, Editor.Describe().c_str());
		return 1;
	}
	return 0;
}
