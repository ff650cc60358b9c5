// What a Blueprint deploy costs as the Blueprint grows: POST /trelvik/blueprint/deploy of a design
// with N variables (mixed types, each with a default) and N components (a tree ten deep, each with a
// property value), at N = 500 and N = 5,000, through a running headless-editor on a copy of the
// demo project: the plug-in's route, its Python deploy job, the members added one by one, the
// compiles (each ending with the editor's garbage collection) and the defaults, the reply. Every
// deploy runs in an editor started for it (after one small deploy that warms Python up), so each
// repetition finds the same objects in memory.
//
// Yardstick: the same bodies POSTed to /trelvik/clipboard/set of the same editor (the same socket,
// request framing and JSON parse of the body, and a reply), which costs in proportion to the size.
//
// Prints the time of each case (median of the repetitions), the 5,000/500 growth of each (linear
// growth gives about 10) and deploy/yardstick at both sizes.
//
//   BenchDeploy [Google Benchmark flags]
#include "HeBench/BenchSupport.h"
#include "HeTest/HeadlessProcess.h"
#include "HeTest/HttpClient.h"
#include "HeTest/TestProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

namespace
{
	/** The design of a Blueprint with Count variables and Count components. */
	std::string DeployBody(const std::string& Name, int Count)
	{
		static const char* const Types[] = {"int", "real", "bool", "string", "vector"};
		std::string Body = "{\"name\":\"" + Name + "\",\"path\":\"/Game/BenchDeploy\",\"variables\":[";
		for (int Index = 0; Index < Count; ++Index)
		{
			const int Kind = Index % 5;
			std::string Default;
			switch (Kind)
			{
			case 0: Default = "\"" + std::to_string(Index) + "\""; break;
			case 1: Default = "\"1.5\""; break;
			case 2: Default = "\"true\""; break;
			case 3: Default = "\"text " + std::to_string(Index) + "\""; break;
			default: Default = "{\"x\":1,\"y\":2,\"z\":3}"; break;
			}
			Body += (Index ? ",{" : "{");
			Body += "\"name\":\"Var" + std::to_string(Index) + "\",\"type\":\"" + Types[Kind] + "\",\"defaultValue\":" + Default + "}";
		}
		Body += "],\"components\":[";
		static const char* const Classes[] = {"SceneComponent", "StaticMeshComponent", "PointLightComponent"};
		for (int Index = 0; Index < Count; ++Index)
		{
			const std::string Parent = Index % 10 == 0 ? std::string("root") : "Comp" + std::to_string(Index - 1);
			Body += (Index ? ",{" : "{");
			Body += "\"name\":\"Comp" + std::to_string(Index) + "\",\"class\":\"" + Classes[Index % 3] + "\",\"parent\":\"" + Parent
				+ "\",\"properties\":{\"relative_location\":{\"x\":" + std::to_string(Index) + ",\"y\":0,\"z\":0}}}";
		}
		Body += "]}";
		return Body;
	}

	struct FEditor
	{
		HeTest::FTestProject Project;
		HeTest::FHeadlessProcess Process;
	};

	std::unique_ptr<FEditor>& RunningEditor()
	{
		static std::unique_ptr<FEditor> Running;
		return Running;
	}

	/** The editor of the runs; a fresh one (new process, new copy of the project) when asked. */
	FEditor& Editor(bool bFresh = false)
	{
		std::unique_ptr<FEditor>& Running = RunningEditor();
		if (Running && !bFresh)
		{
			return *Running;
		}
		if (Running)
		{
			Running->Process.Stop();
			Running.reset();
		}
		Running = std::make_unique<FEditor>();
		if (!Running->Process.Start(Running->Project))
		{
			std::fprintf(stderr, "BenchDeploy: headless-editor did not start: %s\n", Running->Process.Describe().c_str());
			std::exit(1);
		}
		const std::string Body = DeployBody("BP_BenchWarmUp", 20);
		const HeTest::FHttpResponse Reply = HeTest::HttpPost(Running->Process.Url("/trelvik/blueprint/deploy"), Body, {}, std::chrono::minutes(5));
		if (Reply.Body.find("\"success\":true") == std::string::npos)
		{
			std::fprintf(stderr, "BenchDeploy: the warm-up deploy failed: %d %s %s\n", Reply.Status, Reply.Body.substr(0, 400).c_str(), Reply.Error.c_str());
			std::exit(1);
		}
		return *Running;
	}

	/** Posts Body to Path and gives the seconds the reply took; an error reply stops the benchmark. */
	double TimedPost(benchmark::State& State, const std::string& Path, const std::string& Body, const char* Expected)
	{
		const auto Start = std::chrono::steady_clock::now();
		const HeTest::FHttpResponse Reply = HeTest::HttpPost(Editor().Process.Url(Path), Body, {}, std::chrono::minutes(30));
		const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
		if (Reply.Status != 200 || Reply.Body.find(Expected) == std::string::npos)
		{
			State.SkipWithError(("unexpected reply from " + Path + ": " + std::to_string(Reply.Status) + " " + Reply.Body.substr(0, 300) + Reply.Error).c_str());
		}
		return Seconds;
	}

	void BM_Deploy(benchmark::State& State)
	{
		const int Count = (int)State.range(0);
		static int Serial = 0;
		for (auto _ : State)
		{
			State.PauseTiming();
			Editor(true);
			const std::string Body = DeployBody("BP_Bench" + std::to_string(Count) + "_" + std::to_string(Serial++), Count);
			State.ResumeTiming();
			State.SetIterationTime(TimedPost(State, "/trelvik/blueprint/deploy", Body, "\"success\":true"));
		}
	}

	void BM_YardstickClipboard(benchmark::State& State)
	{
		const int Count = (int)State.range(0);
		const std::string Body = DeployBody("BP_BenchYardstick", Count);
		for (auto _ : State)
		{
			State.SetIterationTime(TimedPost(State, "/trelvik/clipboard/set", Body, "\"success\":false"));
		}
	}
}

// Each case runs one request per repetition; the median of five is reported.
#define HE_DEPLOY_BENCHMARK(Function, Count) \
	BENCHMARK(Function)->Arg(Count)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false)
HE_DEPLOY_BENCHMARK(BM_YardstickClipboard, 500);
HE_DEPLOY_BENCHMARK(BM_YardstickClipboard, 5000);
HE_DEPLOY_BENCHMARK(BM_Deploy, 500);
HE_DEPLOY_BENCHMARK(BM_Deploy, 5000);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	Editor();

	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();

	const double Deploy500 = Reporter.Get("BM_Deploy/500");
	const double Deploy5000 = Reporter.Get("BM_Deploy/5000");
	const double Yard500 = Reporter.Get("BM_YardstickClipboard/500");
	const double Yard5000 = Reporter.Get("BM_YardstickClipboard/5000");
	std::printf("\nBenchDeploy: N variables and N components per deploy (median of the repetitions)\n");
	if (Deploy500 > 0 && Deploy5000 > 0)
	{
		std::printf("%-24s 500 %10.1f ms   5000 %10.1f ms   growth 5000/500 %6.2f (linear: ~10)\n", "deploy", Deploy500 * 1e3, Deploy5000 * 1e3, Deploy5000 / Deploy500);
	}
	if (Yard500 > 0 && Yard5000 > 0)
	{
		std::printf("%-24s 500 %10.1f ms   5000 %10.1f ms   growth 5000/500 %6.2f (linear: ~10)\n", "yardstick (clipboard)", Yard500 * 1e3, Yard5000 * 1e3, Yard5000 / Yard500);
	}
	if (Deploy500 > 0 && Yard500 > 0 && Deploy5000 > 0 && Yard5000 > 0)
	{
		std::printf("deploy/yardstick          500 %8.1f   5000 %8.1f\n", Deploy500 / Yard500, Deploy5000 / Yard5000);
	}
	RunningEditor().reset();
	return 0;
}
