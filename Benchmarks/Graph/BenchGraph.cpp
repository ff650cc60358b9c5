// What node text and the Blueprint document cost on big graphs: a generated event graph of 10,000
// and of 40,000 nodes (custom events, branches, variable reads, calls, sequences, loop macros,
// reroute knots and comments, linked as an editor user would) in a Blueprint. Timed, at both sizes:
//   - export: FEdGraphUtilities::ExportNodesToText of every node (the copy of a whole graph);
//   - import: FEdGraphUtilities::ImportNodesFromText of that text into an empty graph (the paste);
//   - the Blueprint document: GatherBlueprintData of the Blueprint holding the graph;
//   - yardstick: one plain pass over the same text as a std::string, splitting it into lines and
//     picking out the "Begin Object" lines (the least any reader of the text must do).
// Prints MB/s and nodes/s, both sizes' times with the 40k/10k ratio (linear growth gives about 4),
// ours/yardstick for export and import, and the size of the text at both sizes.
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "EdGraphNode_Comment.h"
#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphPin.h"
#include "GameFramework/Actor.h"
#include "Headless/K2StandardMacros.h"
#include "Headless/StringConv.h"
#include "K2Node_CallFunction.h"
#include "K2Node_CustomEvent.h"
#include "K2Node_ExecutionSequence.h"
#include "K2Node_IfThenElse.h"
#include "K2Node_Knot.h"
#include "K2Node_MacroInstance.h"
#include "K2Node_VariableGet.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "UObject/Package.h"

#include "Endpoints/BlueprintEndpoints.h"

#include "HeBench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using K2 = UEdGraphSchema_K2;

namespace
{
	struct FBenchGraph
	{
		UBlueprint* Blueprint = nullptr;
		UEdGraph* Graph = nullptr;
		TSet<UObject*> Nodes;
		/** The export of every node, and the same as UTF-8 for the yardstick and the byte counts. */
		FString Text;
		std::string Utf8;
	};

	template <typename T>
	T* Place(UEdGraph* Graph, int32 X, int32 Y, TFunctionRef<void(T*)> Setup)
	{
		FGraphNodeCreator<T> Creator(*Graph);
		T* Node = Creator.CreateNode(false);
		Node->NodePosX = X;
		Node->NodePosY = Y;
		Setup(Node);
		Creator.Finalize();
		return Node;
	}

	UK2Node_CallFunction* Call(UEdGraph* Graph, const TCHAR* ClassPath, const TCHAR* Function, int32 X, int32 Y)
	{
		return Place<UK2Node_CallFunction>(Graph, X, Y, [&](UK2Node_CallFunction* Node)
		{
			UClass* Owner = FindObject<UClass>(nullptr, ClassPath);
			check(Owner);
			Node->FunctionReference.SetExternalMember(FName(Function), Owner);
		});
	}

	UK2Node_VariableGet* Get(UEdGraph* Graph, const TCHAR* Variable, int32 X, int32 Y)
	{
		return Place<UK2Node_VariableGet>(Graph, X, Y, [&](UK2Node_VariableGet* Node) { Node->VariableReference.SetSelfMember(FName(Variable)); });
	}

	void Link(UEdGraphNode* From, const TCHAR* Output, UEdGraphNode* To, const TCHAR* Input)
	{
		UEdGraphPin* Out = From->FindPin(FName(Output), EGPD_Output);
		UEdGraphPin* In = To->FindPin(FName(Input), EGPD_Input);
		check(Out && In);
		Out->MakeLinkTo(In);
	}

	/** A Blueprint whose event graph holds NodeCount nodes (made once per size, outside any timing). */
	const FBenchGraph& Graph(int32 NodeCount)
	{
		static std::map<int32, FBenchGraph> Made;
		auto Found = Made.find(NodeCount);
		if (Found != Made.end())
		{
			return Found->second;
		}
		FBenchGraph& Bench = Made[NodeCount];
		UPackage* Package = CreatePackage(*FString::Printf(TEXT("/Game/Bench/BP_Graph_%d"), NodeCount));
		Bench.Blueprint = FKismetEditorUtilities::CreateBlueprint(AActor::StaticClass(), Package, FName(*FString::Printf(TEXT("BP_Graph_%d"), NodeCount)),
			BPTYPE_Normal, UBlueprint::StaticClass(), UBlueprintGeneratedClass::StaticClass());
		Bench.Graph = FBlueprintEditorUtils::FindEventGraph(Bench.Blueprint);
		for (UEdGraphNode* Ghost : TArray<TObjectPtr<UEdGraphNode>>(Bench.Graph->Nodes))
		{
			FBlueprintEditorUtils::RemoveNode(Bench.Blueprint, Ghost, true);
		}
		auto Type = [](FName Category, EPinContainerType Container = EPinContainerType::None)
		{
			FEdGraphPinType Result;
			Result.PinCategory = Category;
			Result.ContainerType = Container;
			return Result;
		};
		FBlueprintEditorUtils::AddMemberVariable(Bench.Blueprint, FName(TEXT("bFlag")), Type(K2::PC_Boolean), TEXT("true"));
		FBlueprintEditorUtils::AddMemberVariable(Bench.Blueprint, FName(TEXT("Count")), Type(K2::PC_Int), TEXT("3"));
		FBlueprintEditorUtils::AddMemberVariable(Bench.Blueprint, FName(TEXT("Names")), Type(K2::PC_Name, EPinContainerType::Array));
		FKismetEditorUtilities::CompileBlueprint(Bench.Blueprint, EBlueprintCompileOptions::SkipGarbageCollection);

		const UE::K2StandardMacros::FMacroInfo* ForEach = UE::K2StandardMacros::FindStandardMacro(TEXT("ForEachLoop"));
		UEdGraph* G = Bench.Graph;
		// Units of ten nodes: event -> branch (on a variable) -> print (of a converted variable) ->
		// sequence -> for-each over an array variable; the branch's other way to a knot, or a comment.
		for (int32 Unit = 0; Unit * 10 < NodeCount; ++Unit)
		{
			const int32 Y = Unit * 400;
			UK2Node_CustomEvent* Event = Place<UK2Node_CustomEvent>(G, 0, Y, [&](UK2Node_CustomEvent* Node) { Node->CustomFunctionName = FName(*FString::Printf(TEXT("Step_%d"), Unit)); });
			UK2Node_IfThenElse* Branch = Place<UK2Node_IfThenElse>(G, 300, Y, [](UK2Node_IfThenElse*) {});
			UK2Node_VariableGet* Flag = Get(G, TEXT("bFlag"), 100, Y + 150);
			UK2Node_CallFunction* Print = Call(G, TEXT("/Script/Engine.KismetSystemLibrary"), TEXT("PrintString"), 600, Y);
			UK2Node_CallFunction* ToText = Call(G, TEXT("/Script/Engine.KismetStringLibrary"), TEXT("Conv_IntToString"), 400, Y + 200);
			UK2Node_VariableGet* Count = Get(G, TEXT("Count"), 200, Y + 250);
			UK2Node_ExecutionSequence* Sequence = Place<UK2Node_ExecutionSequence>(G, 900, Y, [](UK2Node_ExecutionSequence*) {});
			UK2Node_MacroInstance* Loop = Place<UK2Node_MacroInstance>(G, 1200, Y, [&](UK2Node_MacroInstance* Node)
			{
				Node->MacroGraphReference.UnresolvedMacroGraph = UE::K2StandardMacros::StandardMacroGraphReferenceText(TEXT("ForEachLoop"));
				Node->MacroGraphReference.UnresolvedGraphBlueprint = UE::K2StandardMacros::StandardMacroLibraryReferenceText();
				Node->MacroGraphReference.GraphGuid = ForEach->GraphGuid;
			});
			UK2Node_VariableGet* Names = Get(G, TEXT("Names"), 1000, Y + 200);
			Link(Event, TEXT("then"), Branch, TEXT("execute"));
			Link(Flag, TEXT("bFlag"), Branch, TEXT("Condition"));
			Link(Branch, TEXT("then"), Print, TEXT("execute"));
			Link(Count, TEXT("Count"), ToText, TEXT("InInt"));
			Link(ToText, TEXT("ReturnValue"), Print, TEXT("InString"));
			Link(Print, TEXT("then"), Sequence, TEXT("execute"));
			Link(Sequence, TEXT("then_0"), Loop, TEXT("Exec"));
			Link(Names, TEXT("Names"), Loop, TEXT("Array"));
			if (Unit % 2 == 0)
			{
				UK2Node_Knot* Knot = Place<UK2Node_Knot>(G, 600, Y + 300, [](UK2Node_Knot*) {});
				Link(Branch, TEXT("else"), Knot, TEXT("InputPin"));
			}
			else
			{
				Place<UEdGraphNode_Comment>(G, -40, Y - 40, [&](UEdGraphNode_Comment* Node)
				{
					Node->NodeComment = FString::Printf(TEXT("Step %d"), Unit);
					Node->CommentColor = FLinearColor(0.2f, 0.4f, 0.9f, 1.0f);
					Node->NodeWidth = 1500;
					Node->NodeHeight = 380;
				});
			}
		}
		check(Bench.Graph->Nodes.Num() == NodeCount);
		for (UEdGraphNode* Node : Bench.Graph->Nodes)
		{
			Bench.Nodes.Add(Node);
		}
		FEdGraphUtilities::ExportNodesToText(Bench.Nodes, Bench.Text);
		Bench.Utf8 = ToUtf8Std(Bench.Text);
		return Bench;
	}

	void BM_Export(benchmark::State& State)
	{
		const FBenchGraph& Bench = Graph((int32)State.range(0));
		for (auto _ : State)
		{
			FString Text;
			FEdGraphUtilities::ExportNodesToText(Bench.Nodes, Text);
			benchmark::DoNotOptimize(Text.Len());
		}
		State.SetBytesProcessed(State.iterations() * (int64_t)Bench.Utf8.size());
		State.SetItemsProcessed(State.iterations() * State.range(0));
	}

	void BM_Import(benchmark::State& State)
	{
		const FBenchGraph& Bench = Graph((int32)State.range(0));
		int32 Imported = 0;
		for (auto _ : State)
		{
			// Each paste goes into an empty graph of its own, made outside the timing.
			State.PauseTiming();
			static int32 Counter = 0;
			UEdGraph* Target = NewObject<UEdGraph>(Bench.Blueprint, FName(*FString::Printf(TEXT("Paste_%d"), Counter++)));
			Target->Schema = UEdGraphSchema_K2::StaticClass();
			TSet<UEdGraphNode*> Pasted;
			State.ResumeTiming();
			FEdGraphUtilities::ImportNodesFromText(Target, Bench.Text, Pasted);
			Imported = Pasted.Num();
		}
		if (Imported != State.range(0))
		{
			State.SkipWithError("the paste did not make every node");
		}
		State.SetBytesProcessed(State.iterations() * (int64_t)Bench.Utf8.size());
		State.SetItemsProcessed(State.iterations() * State.range(0));
	}

	void BM_GatherBlueprintData(benchmark::State& State)
	{
		const FBenchGraph& Bench = Graph((int32)State.range(0));
		for (auto _ : State)
		{
			TSharedPtr<FJsonObject> Document = GatherBlueprintData(Bench.Blueprint);
			benchmark::DoNotOptimize(Document.Get());
		}
		State.SetItemsProcessed(State.iterations() * State.range(0));
	}

	/** The yardstick: split the text into lines and find the lines that begin objects. */
	void BM_YardstickLines(benchmark::State& State)
	{
		const FBenchGraph& Bench = Graph((int32)State.range(0));
		const std::string& Text = Bench.Utf8;
		int64_t Objects = 0;
		for (auto _ : State)
		{
			Objects = HeBench::CountObjectLines(Text);
			benchmark::DoNotOptimize(Objects);
		}
		if (Objects != State.range(0))
		{
			State.SkipWithError("the yardstick counted another number of objects");
		}
		State.SetBytesProcessed(State.iterations() * (int64_t)Text.size());
		State.SetItemsProcessed(State.iterations() * State.range(0));
	}
}

// Pastes make objects that live on (the object system keeps every object), so the import runs a
// fixed, small number of times; the others run for a second.
BENCHMARK(BM_YardstickLines)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Export)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_GatherBlueprintData)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_Import)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(4);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	// The graphs are made before any timing starts.
	const FBenchGraph& Small = Graph(10000);
	const FBenchGraph& Large = Graph(40000);

	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);

	auto Get = [&Reporter](const std::string& Name) { return Reporter.Get(Name); };
	std::printf("\nBenchGraph: node text of 10,000 nodes is %.2f MB, of 40,000 nodes %.2f MB (ratio %.2f)\n",
		Small.Utf8.size() / 1e6, Large.Utf8.size() / 1e6, (double)Large.Utf8.size() / (double)Small.Utf8.size());
	for (const char* Kind : {"BM_Export", "BM_Import", "BM_GatherBlueprintData", "BM_YardstickLines"})
	{
		const double TenK = Get(std::string(Kind) + "/10000");
		const double FortyK = Get(std::string(Kind) + "/40000");
		if (TenK > 0 && FortyK > 0)
		{
			std::printf("%-24s 10k %9.3f ms (%7.1f MB/s, %9.0f nodes/s)   40k %9.3f ms (%7.1f MB/s, %9.0f nodes/s)   ratio 40k/10k %5.2f (linear: ~4)\n", Kind,
				TenK * 1e3, Small.Utf8.size() / 1e6 / TenK, 10000 / TenK,
				FortyK * 1e3, Large.Utf8.size() / 1e6 / FortyK, 40000 / FortyK, FortyK / TenK);
		}
	}
	for (const char* Kind : {"BM_Export", "BM_Import"})
	{
		for (const char* Size : {"10000", "40000"})
		{
			const double Ours = Get(std::string(Kind) + "/" + Size);
			const double Yardstick = Get(std::string("BM_YardstickLines/") + Size);
			if (Ours > 0 && Yardstick > 0)
			{
				std::printf("%-24s at %5s nodes: ours/yardstick (line split) %7.1f\n", Kind, Size, Ours / Yardstick);
			}
		}
	}
	benchmark::Shutdown();
	return 0;
}
