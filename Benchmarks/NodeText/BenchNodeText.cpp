// What pasting node text of hostile shapes costs, at a size N and at 4N (each case repeated three
// times; the medians are compared):
//   - pins:        one node with N pin lines;
//   - links:       one pin whose LinkedTo lists all N pins of another node, each of which lists it back;
//   - definitions: one node with N sub-objects of a class nobody knows, declared and then defined;
//   - nodes:       N reroute knots.
// Timed: FEdGraphUtilities::ImportNodesFromText into an empty graph (the paste), and the yardstick:
// one plain pass over the same text as a std::string, splitting it into lines and picking out the
// "Begin Object" lines (the least any reader of the text must do). Prints, per shape, both sizes'
// medians with the 4N/N ratio (linear growth gives about 4) and ours/yardstick.
#include "CoreMinimal.h"
#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "EdGraph/EdGraph.h"
#include "Headless/StringConv.h"
#include "UObject/Package.h"

#include "HeBench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace
{
	enum EShape : int64_t
	{
		Pins,
		Links,
		Definitions,
		Nodes,
		ShapeCount
	};
	const char* const ShapeNames[] = {"pins", "links", "definitions", "nodes"};
	constexpr int64_t SmallSize = 5000;
	constexpr int64_t LargeSize = 20000;

	FString PinId(int32 Node, int32 Index)
	{
		return FString::Printf(TEXT("%08X%08X0000000000000000"), Node, Index + 1);
	}

	FString PinLine(const FString& Id, int32 Index, bool bOutput, const FString& Links)
	{
		return FString::Printf(TEXT("   CustomProperties Pin (PinId=%s,PinName=\"P%d\",%sPinType.PinCategory=\"wildcard\",%sPersistentGuid=00000000000000000000000000000000,bHidden=False,)\n"),
			*Id, Index, bOutput ? TEXT("Direction=\"EGPD_Output\",") : TEXT(""), *Links);
	}

	FString MakeText(EShape Shape, int32 N)
	{
		FString Text;
		Text.Reserve(N * 320);
		switch (Shape)
		{
		case Pins:
			Text += TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"A\"\n");
			for (int32 Index = 0; Index < N; ++Index)
			{
				Text += PinLine(PinId(1, Index), Index, true, FString());
			}
			Text += TEXT("End Object\n");
			break;
		case Links:
		{
			FString List = TEXT("LinkedTo=(");
			List.Reserve(N * 40);
			for (int32 Index = 0; Index < N; ++Index)
			{
				List += TEXT("B ") + PinId(2, Index) + TEXT(",");
			}
			List += TEXT("),");
			Text += TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"A\"\n") + PinLine(PinId(1, 0), 0, true, List) + TEXT("End Object\n");
			Text += TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"B\"\n");
			for (int32 Index = 0; Index < N; ++Index)
			{
				Text += PinLine(PinId(2, Index), Index, false, TEXT("LinkedTo=(A ") + PinId(1, 0) + TEXT(",),"));
			}
			Text += TEXT("End Object\n");
			break;
		}
		case Definitions:
			Text += TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"A\"\n");
			for (int32 Index = 0; Index < N; ++Index)
			{
				Text += FString::Printf(TEXT("   Begin Object Class=/Script/Nowhere.Thing Name=\"Thing_%d\"\n   End Object\n"), Index);
			}
			for (int32 Index = 0; Index < N; ++Index)
			{
				Text += FString::Printf(TEXT("   Begin Object Name=\"Thing_%d\"\n      Value=%d\n   End Object\n"), Index, Index);
			}
			Text += TEXT("End Object\n");
			break;
		default:
			for (int32 Index = 0; Index < N; ++Index)
			{
				Text += FString::Printf(TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K2Node_Knot_%d\"\n") TEXT("%s") TEXT("End Object\n"), Index, *PinLine(PinId(3, Index), 0, false, FString()));
			}
			break;
		}
		return Text;
	}

	struct FCase
	{
		FString Text;
		std::string Utf8;
		int32 Nodes = 0;
	};

	const FCase& Case(int64_t Shape, int64_t N)
	{
		static std::map<std::pair<int64_t, int64_t>, FCase> Cases;
		FCase& Made = Cases[{Shape, N}];
		if (Made.Text.IsEmpty())
		{
			Made.Text = MakeText((EShape)Shape, (int32)N);
			Made.Utf8 = ToUtf8Std(Made.Text);
			Made.Nodes = Shape == Nodes ? (int32)N : (Shape == Links ? 2 : 1);
		}
		return Made;
	}

	UEdGraph* EmptyGraph()
	{
		static UPackage* Package = CreatePackage(TEXT("/Game/BenchNodeText"));
		static int32 Counter = 0;
		UEdGraph* Graph = NewObject<UEdGraph>(Package, FName(*FString::Printf(TEXT("Paste_%d"), Counter++)));
		Graph->Schema = UEdGraphSchema_K2::StaticClass();
		return Graph;
	}

	void BM_Paste(benchmark::State& State)
	{
		const FCase& Text = Case(State.range(0), State.range(1));
		int32 Pasted = 0;
		for (auto _ : State)
		{
			// Each paste goes into an empty graph of its own, made outside the timing.
			State.PauseTiming();
			UEdGraph* Graph = EmptyGraph();
			TSet<UEdGraphNode*> Nodes;
			State.ResumeTiming();
			FEdGraphUtilities::ImportNodesFromText(Graph, Text.Text, Nodes);
			Pasted = Nodes.Num();
		}
		if (Pasted != Text.Nodes)
		{
			State.SkipWithError("the paste did not make every node");
		}
		State.SetBytesProcessed(State.iterations() * (int64_t)Text.Utf8.size());
	}

	/** The yardstick: split the text into lines and find the lines that begin objects. */
	void BM_YardstickLines(benchmark::State& State)
	{
		const std::string& Text = Case(State.range(0), State.range(1)).Utf8;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(HeBench::CountObjectLines(Text));
		}
		State.SetBytesProcessed(State.iterations() * (int64_t)Text.size());
	}

	void Sizes(benchmark::internal::Benchmark* Bench)
	{
		for (int64_t Shape = 0; Shape < ShapeCount; ++Shape)
		{
			Bench->Args({Shape, SmallSize});
			Bench->Args({Shape, LargeSize});
		}
	}
}

// Pastes make objects that live on (nothing here collects them), so each paste runs a
// fixed, small number of times.
BENCHMARK(BM_YardstickLines)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);
BENCHMARK(BM_Paste)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(2);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	// The texts are made before any timing starts.
	for (int64_t Shape = 0; Shape < ShapeCount; ++Shape)
	{
		Case(Shape, SmallSize);
		Case(Shape, LargeSize);
	}
	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);

	std::printf("\nBenchNodeText: medians of 3; N = %lld, 4N = %lld\n", (long long)SmallSize, (long long)LargeSize);
	for (int64_t Shape = 0; Shape < ShapeCount; ++Shape)
	{
		auto Name = [Shape](const char* Kind, int64_t Size) { return std::string(Kind) + "/" + std::to_string(Shape) + "/" + std::to_string(Size); };
		const double Small = Reporter.Get(Name("BM_Paste", SmallSize));
		const double Large = Reporter.Get(Name("BM_Paste", LargeSize));
		const double YardSmall = Reporter.Get(Name("BM_YardstickLines", SmallSize));
		const double YardLarge = Reporter.Get(Name("BM_YardstickLines", LargeSize));
		if (Small > 0 && Large > 0 && YardSmall > 0 && YardLarge > 0)
		{
			std::printf("%-12s %6.2f MB: %9.3f ms   %6.2f MB: %9.3f ms   ratio 4N/N %5.2f (linear: ~4)   ours/yardstick %6.0f and %6.0f\n",
				ShapeNames[Shape], Case(Shape, SmallSize).Utf8.size() / 1e6, Small * 1e3, Case(Shape, LargeSize).Utf8.size() / 1e6, Large * 1e3,
				Large / Small, Small / YardSmall, Large / YardLarge);
		}
	}
	benchmark::Shutdown();
	return 0;
}
