// Compact writer and reader of the Json module against RapidJSON on the same Blueprint-shaped
// document (graphs of 10k and 50k nodes with pins, connections and comments, plus long node-text
// strings). Prints MB/s of each (MB of the document's UTF-8 text) and the speed ratios.
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "HAL/UnrealMemory.h"
#include "Headless/StringConv.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

#include "HeBench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>

namespace
{
	/** The document in both forms, built once per size. */
	struct FBenchDocument
	{
		TSharedPtr<FJsonObject> Ours;
		FString Text;              // compact text, UTF-16
		std::string Utf8;          // the same text, UTF-8
		rapidjson::Document Rapid; // parsed from Utf8
	};

	FString Guid(std::mt19937_64& Random)
	{
		static const char Hex[] = "0123456789ABCDEF";
		FString Out;
		Out.Reserve(32);
		for (int32 Index = 0; Index < 32; ++Index)
		{
			Out.AppendChar(static_cast<TCHAR>(Hex[Random() & 15]));
		}
		return Out;
	}

	FString NodeText(std::mt19937_64& Random, int32 Approximate)
	{
		// Node text as graph editors copy it: Begin Object blocks, quoted values, tabs and newlines.
		FString Out;
		Out.Reserve(Approximate + 512);
		int32 Index = 0;
		while (Out.Len() < Approximate)
		{
			Out += FString::Printf(TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"K2Node_CallFunction_%d\"\r\n"), Index);
			Out += FString::Printf(TEXT("\tNodePosX=%d\r\n\tNodePosY=%d\r\n"), static_cast<int32>(Random() % 4000), static_cast<int32>(Random() % 4000));
			Out += TEXT("\tFunctionReference=(MemberParent=\"/Script/CoreUObject.Class'/Script/Engine.KismetSystemLibrary'\",MemberName=\"PrintString\")\r\n");
			Out += FString::Printf(TEXT("\tCustomProperties Pin (PinId=%s,PinName=\"execute\",PinType.PinCategory=\"exec\",LinkedTo=(K2Node_Event_0 %s,))\r\n"), *Guid(Random), *Guid(Random));
			Out += TEXT("\tCustomProperties Pin (PinName=\"InString\",PinType.PinCategory=\"string\",DefaultValue=\"Hello \\\"World\\\"\\n\")\r\n");
			Out += TEXT("End Object\r\n");
			++Index;
		}
		return Out;
	}

	TSharedPtr<FJsonValue> Str(const FString& Text) { return MakeShared<FJsonValueString>(Text); }
	TSharedPtr<FJsonValue> Num(double Value) { return MakeShared<FJsonValueNumber>(Value); }

	TSharedPtr<FJsonObject> MakeNode(std::mt19937_64& Random, int32 Index, const TArray<FString>& NodeIds)
	{
		static const TCHAR* const Types[] = {TEXT("K2Node_CallFunction"), TEXT("K2Node_VariableGet"), TEXT("K2Node_IfThenElse"),
			TEXT("K2Node_Event"), TEXT("K2Node_MacroInstance")};
		static const TCHAR* const Titles[] = {TEXT("Print String"), TEXT("Get Actor Location"), TEXT("Branch"), TEXT("Event BeginPlay"),
			TEXT("For Each Loop")};
		const int32 Kind = static_cast<int32>(Random() % 5);
		TSharedPtr<FJsonObject> Node = MakeShared<FJsonObject>();
		Node->SetStringField(TEXT("id"), NodeIds[Index]);
		Node->SetStringField(TEXT("type"), Types[Kind]);
		Node->SetStringField(TEXT("title"), Titles[Kind]);
		Node->SetStringField(TEXT("label"), FString::Printf(TEXT("%s %d"), Titles[Kind], Index));
		Node->SetStringField(TEXT("category"), TEXT("Utilities|Flow Control"));
		TArray<TSharedPtr<FJsonValue>> Position;
		Position.Add(Num(static_cast<double>(static_cast<int32>(Random() % 20000) - 10000)));
		Position.Add(Num(static_cast<double>(static_cast<int32>(Random() % 20000) - 10000) + 0.5));
		Node->SetArrayField(TEXT("position"), Position);
		Node->SetNumberField(TEXT("width"), 224.0);
		Node->SetBoolField(TEXT("enabled"), (Random() % 10) != 0);
		for (const TCHAR* Direction : {TEXT("inputs"), TEXT("outputs")})
		{
			TArray<TSharedPtr<FJsonValue>> Pins;
			const int32 PinCount = 1 + static_cast<int32>(Random() % 4);
			for (int32 PinIndex = 0; PinIndex < PinCount; ++PinIndex)
			{
				TSharedPtr<FJsonObject> Pin = MakeShared<FJsonObject>();
				Pin->SetStringField(TEXT("id"), Guid(Random));
				Pin->SetStringField(TEXT("name"), PinIndex == 0 ? FString(TEXT("exec")) : FString::Printf(TEXT("Param%d"), PinIndex));
				Pin->SetStringField(TEXT("type"), PinIndex == 0 ? TEXT("exec") : TEXT("float"));
				Pin->SetStringField(TEXT("defaultValue"), PinIndex == 0 ? FString() : FString::Printf(TEXT("%d.25"), static_cast<int32>(Random() % 100)));
				TArray<TSharedPtr<FJsonValue>> Links;
				if (Random() % 2)
				{
					TSharedPtr<FJsonObject> Link = MakeShared<FJsonObject>();
					Link->SetStringField(TEXT("nodeId"), NodeIds[static_cast<int32>(Random() % NodeIds.Num())]);
					Link->SetStringField(TEXT("pinName"), TEXT("then"));
					Links.Add(MakeShared<FJsonValueObject>(Link));
				}
				Pin->SetArrayField(TEXT("connections"), Links);
				Pins.Add(MakeShared<FJsonValueObject>(Pin));
			}
			Node->SetArrayField(Direction, Pins);
		}
		if (Random() % 8 == 0)
		{
			Node->SetStringField(TEXT("comment"), TEXT("Checks the \"state\" of the actor\nand branches.\tTODO"));
		}
		return Node;
	}

	std::unique_ptr<FBenchDocument> BuildDocument(int32 NodeCount)
	{
		std::mt19937_64 Random(static_cast<uint64>(NodeCount));
		auto Doc = std::make_unique<FBenchDocument>();
		Doc->Ours = MakeShared<FJsonObject>();
		FJsonObject& Root = *Doc->Ours;
		Root.SetStringField(TEXT("name"), TEXT("BP_Bench"));
		Root.SetStringField(TEXT("path"), TEXT("/Game/Bench/BP_Bench.BP_Bench"));
		Root.SetStringField(TEXT("parentClass"), TEXT("/Script/Engine.Actor"));

		TArray<FString> NodeIds;
		for (int32 Index = 0; Index < NodeCount; ++Index)
		{
			NodeIds.Add(Guid(Random));
		}
		TArray<TSharedPtr<FJsonValue>> Graphs;
		const int32 GraphCount = 4;
		for (int32 GraphIndex = 0; GraphIndex < GraphCount; ++GraphIndex)
		{
			TSharedPtr<FJsonObject> Graph = MakeShared<FJsonObject>();
			Graph->SetStringField(TEXT("name"), GraphIndex == 0 ? FString(TEXT("EventGraph")) : FString::Printf(TEXT("Function%d"), GraphIndex));
			TArray<TSharedPtr<FJsonValue>> Nodes;
			for (int32 Index = GraphIndex; Index < NodeCount; Index += GraphCount)
			{
				Nodes.Add(MakeShared<FJsonValueObject>(MakeNode(Random, Index, NodeIds)));
			}
			Graph->SetArrayField(TEXT("nodes"), Nodes);
			TArray<TSharedPtr<FJsonValue>> Comments;
			for (int32 Index = 0; Index < NodeCount / 200; ++Index)
			{
				TSharedPtr<FJsonObject> Comment = MakeShared<FJsonObject>();
				Comment->SetStringField(TEXT("text"), TEXT("Section: \"setup\"\nHandles the start-up."));
				Comment->SetNumberField(TEXT("x"), static_cast<double>(Random() % 10000));
				Comment->SetNumberField(TEXT("y"), static_cast<double>(Random() % 10000));
				Comments.Add(MakeShared<FJsonValueObject>(Comment));
			}
			Graph->SetArrayField(TEXT("comments"), Comments);
			Graphs.Add(MakeShared<FJsonValueObject>(Graph));
		}
		Root.SetArrayField(TEXT("graphs"), Graphs);

		TArray<TSharedPtr<FJsonValue>> Texts;
		for (int32 Index = 0; Index < NodeCount / 100; ++Index)
		{
			Texts.Add(Str(NodeText(Random, 20000 + static_cast<int32>(Random() % 20000))));
		}
		Root.SetArrayField(TEXT("nodeText"), Texts);

		auto Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Doc->Text);
		FJsonSerializer::Serialize(Doc->Ours.ToSharedRef(), Writer);
		Doc->Utf8 = ToUtf8Std(Doc->Text);
		Doc->Rapid.Parse(Doc->Utf8.c_str(), Doc->Utf8.size());
		if (Doc->Rapid.HasParseError())
		{
			std::fprintf(stderr, "BenchJson: RapidJSON could not parse the document\n");
			std::abort();
		}
		return Doc;
	}

	FBenchDocument& Document(int32 NodeCount)
	{
		static std::map<int32, std::unique_ptr<FBenchDocument>> Cache;
		std::unique_ptr<FBenchDocument>& Slot = Cache[NodeCount];
		if (!Slot)
		{
			Slot = BuildDocument(NodeCount);
		}
		return *Slot;
	}

	/** RapidJSON's writer with doubles written as "%.17g", like ours. */
	class FRapidWriter17g : public rapidjson::Writer<rapidjson::StringBuffer>
	{
	public:
		using rapidjson::Writer<rapidjson::StringBuffer>::Writer;
		bool Double(double Value)
		{
			char Buffer[32];
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::general, 17);
			return RawValue(Buffer, static_cast<size_t>(Result.ptr - Buffer), rapidjson::kNumberType);
		}
	};

	void OursWrite(benchmark::State& State)
	{
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			FString Out;
			auto Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
			FJsonSerializer::Serialize(Doc.Ours.ToSharedRef(), Writer);
			benchmark::DoNotOptimize(Out.Len());
		}
		State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Doc.Utf8.size()));
	}

	void RapidWrite(benchmark::State& State)
	{
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			rapidjson::StringBuffer Buffer;
			FRapidWriter17g Writer(Buffer);
			Doc.Rapid.Accept(Writer);
			benchmark::DoNotOptimize(Buffer.GetSize());
		}
		State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Doc.Utf8.size()));
	}

	void OursRead(benchmark::State& State)
	{
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			TSharedPtr<FJsonObject> Object;
			const bool bParsed = FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Doc.Text), Object);
			if (!bParsed)
			{
				State.SkipWithError("parse failed");
			}
			benchmark::DoNotOptimize(Object.Get());
		}
		State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Doc.Utf8.size()));
	}

	void RapidRead(benchmark::State& State)
	{
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			rapidjson::Document Parsed;
			Parsed.Parse(Doc.Utf8.c_str(), Doc.Utf8.size());
			if (Parsed.HasParseError())
			{
				State.SkipWithError("parse failed");
			}
			benchmark::DoNotOptimize(&Parsed);
		}
		State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Doc.Utf8.size()));
	}
}

BENCHMARK(OursWrite)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(RapidWrite)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(OursRead)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(RapidRead)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);

	std::printf("\nBenchJson: MB/s over the document's UTF-8 size; ratio = our speed / RapidJSON's speed (goal >= 0.5)\n");
	std::printf("BenchJson: small blocks of FMemory and operator new come from %s; RapidJSON uses the C library's malloc\n",
		UE::Core::Private::IsBinnedMallocActive() ? "the binned allocator" : "the C library's malloc (HE_MALLOC=system or a sanitizer build)");
	for (const int32 Nodes : {10000, 50000})
	{
		const double Megabytes = static_cast<double>(Document(Nodes).Utf8.size()) / 1e6;
		for (const char* Kind : {"Write", "Read"})
		{
			const std::string Suffix = std::string(Kind) + "/" + std::to_string(Nodes);
			const double Ours = Reporter.Get("Ours" + Suffix);
			const double Rapid = Reporter.Get("Rapid" + Suffix);
			if (Ours < 0 || Rapid < 0)
			{
				continue;
			}
			std::printf("BenchJson %-6s %5d nodes (%.1f MB): ours %7.1f MB/s, RapidJSON %7.1f MB/s, ratio %.2f\n",
				Kind, Nodes, Megabytes, Megabytes / Ours, Megabytes / Rapid, Rapid / Ours);
		}
	}
	benchmark::Shutdown();
	return 0;
}
