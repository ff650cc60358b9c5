// The Json module's writers and reader against RapidJSON (the yardstick, run in the same program)
// on the same Blueprint-shaped document (BlueprintDocument.h) of 10k and 50k nodes:
//   Write        object -> FString, compact (what a route's reply text is)
//   WritePretty  object -> FString, pretty (tabs, CR LF); RapidJSON's pretty writer with tabs
//   Reply        object -> UTF-8 body, as a route sends it (compact FString, then
//                FHttpServerResponse::Create); RapidJSON writes UTF-8 directly
//   Read         FString -> object (the tree freed again); RapidJSON parses the UTF-8 text
// Every case is repeated, the repetitions of all cases shuffled together; the ratio lines use the
// medians (ratio = RapidJSON's time / ours, so above 1 means faster than RapidJSON). MB/s are over
// the document's UTF-8 size.
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "HAL/UnrealMemory.h"
#include "Headless/StringConv.h"
#include "HttpServerResponse.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

#include "BlueprintDocument.h"
#include "HeBench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
	constexpr int Repetitions = 5;

	/** The document in both forms, built once per size. */
	struct FBenchDocument
	{
		TSharedPtr<FJsonObject> Ours;
		FString Text;              // compact text, UTF-16
		std::string Utf8;          // the same text, UTF-8
		size_t PrettyUtf8Size = 0; // size of our pretty text in UTF-8
		rapidjson::Document Rapid; // parsed from Utf8
	};

	std::unique_ptr<FBenchDocument> BuildDocument(int32 NodeCount)
	{
		auto Doc = std::make_unique<FBenchDocument>();
		Doc->Ours = BlueprintDocument::Build(NodeCount);
		auto Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Doc->Text);
		FJsonSerializer::Serialize(Doc->Ours.ToSharedRef(), Writer);
		Doc->Utf8 = ToUtf8Std(Doc->Text);
		FString Pretty;
		FJsonSerializer::Serialize(Doc->Ours.ToSharedRef(), TJsonWriterFactory<>::Create(&Pretty));
		Doc->PrettyUtf8Size = ToUtf8Std(Pretty).size();
		Doc->Rapid.Parse(Doc->Utf8.c_str(), Doc->Utf8.size());
		if (Doc->Rapid.HasParseError())
		{
			std::fprintf(stderr, "BenchJson: RapidJSON could not parse the document\n");
			std::abort();
		}
		return Doc;
	}

	std::map<int32, std::unique_ptr<FBenchDocument>>& Documents()
	{
		static std::map<int32, std::unique_ptr<FBenchDocument>> Cache;
		return Cache;
	}

	FBenchDocument& Document(int32 NodeCount)
	{
		std::unique_ptr<FBenchDocument>& Slot = Documents()[NodeCount];
		if (!Slot)
		{
			Slot = BuildDocument(NodeCount);
		}
		return *Slot;
	}

	/** RapidJSON's writers with doubles written as "%.17g", like ours. */
	template <typename WriterBase>
	class TRapidWriter17g : public WriterBase
	{
	public:
		using WriterBase::WriterBase;
		bool Double(double Value)
		{
			char Buffer[32];
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::general, 17);
			return WriterBase::RawValue(Buffer, static_cast<size_t>(Result.ptr - Buffer), rapidjson::kNumberType);
		}
	};
	using FRapidWriter = TRapidWriter17g<rapidjson::Writer<rapidjson::StringBuffer>>;
	using FRapidPrettyWriter = TRapidWriter17g<rapidjson::PrettyWriter<rapidjson::StringBuffer>>;

	void SetBytes(benchmark::State& State, size_t Bytes)
	{
		State.SetBytesProcessed(static_cast<int64_t>(State.iterations()) * static_cast<int64_t>(Bytes));
	}

	void OursWrite(benchmark::State& State)
	{
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			FString Out;
			FJsonSerializer::Serialize(Doc.Ours.ToSharedRef(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out));
			benchmark::DoNotOptimize(Out.Len());
		}
		SetBytes(State, Doc.Utf8.size());
	}

	void RapidWrite(benchmark::State& State)
	{
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			rapidjson::StringBuffer Buffer;
			FRapidWriter Writer(Buffer);
			Doc.Rapid.Accept(Writer);
			benchmark::DoNotOptimize(Buffer.GetSize());
		}
		SetBytes(State, Doc.Utf8.size());
	}

	void OursWritePretty(benchmark::State& State)
	{
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			FString Out;
			FJsonSerializer::Serialize(Doc.Ours.ToSharedRef(), TJsonWriterFactory<>::Create(&Out));
			benchmark::DoNotOptimize(Out.Len());
		}
		SetBytes(State, Doc.PrettyUtf8Size);
	}

	void RapidWritePretty(benchmark::State& State)
	{
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			rapidjson::StringBuffer Buffer;
			FRapidPrettyWriter Writer(Buffer);
			Writer.SetIndent('\t', 1);
			Doc.Rapid.Accept(Writer);
			benchmark::DoNotOptimize(Buffer.GetSize());
		}
		SetBytes(State, Doc.PrettyUtf8Size);
	}

	void OursReply(benchmark::State& State)
	{
		// What a route does with its reply object: compact text, then the UTF-8 body of the response.
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			FString Text;
			FJsonSerializer::Serialize(Doc.Ours.ToSharedRef(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
			TUniquePtr<FHttpServerResponse> Response = FHttpServerResponse::Create(Text, TEXT("application/json"));
			benchmark::DoNotOptimize(Response->Body.Num());
		}
		SetBytes(State, Doc.Utf8.size());
	}

	void RapidReply(benchmark::State& State)
	{
		// RapidJSON's writer gives the UTF-8 body directly.
		RapidWrite(State);
	}

	void OursRead(benchmark::State& State)
	{
		FBenchDocument& Doc = Document(static_cast<int32>(State.range(0)));
		for (auto _ : State)
		{
			TSharedPtr<FJsonObject> Object;
			if (!FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Doc.Text), Object))
			{
				State.SkipWithError("parse failed");
			}
			benchmark::DoNotOptimize(Object.Get());
		}
		SetBytes(State, Doc.Utf8.size());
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
		SetBytes(State, Doc.Utf8.size());
	}

	void Sizes(benchmark::internal::Benchmark* Case)
	{
		Case->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->DisplayAggregatesOnly(true);
	}
}

// Ours and the yardstick side by side, per size, so that both see the same state of the machine.
BENCHMARK(OursWrite)->Apply(Sizes);
BENCHMARK(RapidWrite)->Apply(Sizes);
BENCHMARK(OursWritePretty)->Apply(Sizes);
BENCHMARK(RapidWritePretty)->Apply(Sizes);
BENCHMARK(OursReply)->Apply(Sizes);
BENCHMARK(RapidReply)->Apply(Sizes);
BENCHMARK(OursRead)->Apply(Sizes);
BENCHMARK(RapidRead)->Apply(Sizes);

int main(int argc, char** argv)
{
	// The repetitions of all cases run in a shuffled order (unless told otherwise), so that ours and
	// the yardstick see the same states of a busy machine and their ratio stays fair.
	std::vector<char*> Arguments(argv, argv + argc);
	char Interleave[] = "--benchmark_enable_random_interleaving=true";
	if (std::none_of(Arguments.begin(), Arguments.end(), [](const char* Argument) { return std::strstr(Argument, "random_interleaving") != nullptr; }))
	{
		Arguments.insert(Arguments.begin() + 1, Interleave);
	}
	argc = static_cast<int>(Arguments.size());
	Arguments.push_back(nullptr);
	argv = Arguments.data();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);

	std::printf("\nBenchJson: medians of %d repetitions; MB/s over the document's UTF-8 size; ratio = RapidJSON's time / ours (goal >= 1.0)\n",
		Repetitions);
	std::printf("BenchJson: small blocks of FMemory and operator new come from %s; RapidJSON uses the C library's malloc\n",
		UE::Core::Private::IsBinnedMallocActive() ? "the binned allocator" : "the C library's malloc (HE_MALLOC=system or a sanitizer build)");
	for (const int32 Nodes : {10000, 50000})
	{
		const auto Found = Documents().find(Nodes);
		if (Found == Documents().end() || !Found->second)
		{
			continue;
		}
		const FBenchDocument& Doc = *Found->second;
		for (const char* Kind : {"Write", "WritePretty", "Reply", "Read"})
		{
			const std::string Suffix = std::string(Kind) + "/" + std::to_string(Nodes);
			const double Ours = Reporter.Get("Ours" + Suffix);
			const double Rapid = Reporter.Get("Rapid" + Suffix);
			if (Ours < 0 || Rapid < 0)
			{
				continue;
			}
			const double Megabytes = static_cast<double>(std::string(Kind) == "WritePretty" ? Doc.PrettyUtf8Size : Doc.Utf8.size()) / 1e6;
			std::printf("BenchJson %-11s %5d nodes (%5.1f MB): ours %7.1f MB/s, RapidJSON %7.1f MB/s, ratio %.2f\n",
				Kind, Nodes, Megabytes, Megabytes / Ours, Megabytes / Rapid, Rapid / Ours);
		}
	}
	benchmark::Shutdown();
	return 0;
}
