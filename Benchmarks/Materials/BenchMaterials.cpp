// What a large material costs the connector, at N = 1,000 and 5N = 5,000 expressions (each case
// repeated three times; the medians are compared). The material is generated in groups of five
// expressions: a constant and a scalar parameter multiplied together, the product fed to a Custom
// node, and a texture sample parameter of a shared texture; groups sit in a grid, as a large graph does.
// Timed:
//   - import: FEdGraphUtilities::ImportNodesFromText of the material's node text (every node but the
//     root) into the empty graph of a new material, and the pasted expressions moved into the material
//     as a paste does, beside the yardstick of a plain pass over the same
//     text (splitting it into lines and picking out the "Begin Object" lines);
//   - document: the material document as a push assembles it (SerializeMaterial, AddNodeTexturesMap,
//     AddNodeCustomCodeMap, the graph's node text as clipboardText) written as JSON text, beside the
//     yardstick of RapidJSON writing the same values (names, numbers, texture paths, code and the node
//     text, taken beforehand) after the same line pass over the node text.
// Prints both sizes' medians (real and CPU time) with the 5N/N ratio (linear growth gives about 5) and
// ours/yardstick.
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "EdGraphUtilities.h"
#include "Engine/Texture2D.h"
#include "Headless/StringConv.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "MaterialEditingLibrary.h"
#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Root.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionConstant.h"
#include "Materials/MaterialExpressionCustom.h"
#include "Materials/MaterialExpressionMultiply.h"
#include "Materials/MaterialExpressionScalarParameter.h"
#include "Materials/MaterialExpressionTextureSampleParameter2D.h"
#include "UObject/Package.h"

#include "Endpoints/MaterialEndpoints.h"
#include "TrelvikHelpers.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "HeBench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{
	constexpr int64_t SmallSize = 1000;
	constexpr int64_t LargeSize = 5000;
	constexpr int32 GroupSize = 5;

	UMaterial* NewMaterial(const FString& Name)
	{
		return NewObject<UMaterial>(CreatePackage(*(TEXT("/Game/BenchMaterials/") + Name)), FName(*Name), RF_Public | RF_Standalone);
	}

	/** The material's graph, made and filled from its expressions as the material editor does. */
	UMaterialGraph* GraphOf(UMaterial* Material)
	{
		if (!Material->MaterialGraph)
		{
			UMaterialGraph* Graph = CastChecked<UMaterialGraph>(FBlueprintEditorUtils::CreateNewGraph(Material, NAME_None, UMaterialGraph::StaticClass(), UMaterialGraphSchema::StaticClass()));
			Graph->Material = Material;
			Material->MaterialGraph = Graph;
			Graph->RebuildGraph();
		}
		return Cast<UMaterialGraph>(Material->MaterialGraph);
	}

	/** The generated material of Count expressions (Count / 5 groups). */
	UMaterial* MakeMaterial(int32 Count)
	{
		static UTexture2D* Texture = NewObject<UTexture2D>(CreatePackage(TEXT("/Game/BenchMaterials/T_Shared")), TEXT("T_Shared"), RF_Public | RF_Standalone);
		UMaterial* Material = NewMaterial(FString::Printf(TEXT("M_Generated_%d"), Count));
		Material->AddToRoot();
		UMaterialExpression* Previous = nullptr;
		for (int32 Group = 0; Group < Count / GroupSize; ++Group)
		{
			const int32 X = (Group % 40) * 700;
			const int32 Y = (Group / 40) * 500;
			auto* Constant = Cast<UMaterialExpressionConstant>(UMaterialEditingLibrary::CreateMaterialExpression(Material, UMaterialExpressionConstant::StaticClass(), X, Y));
			Constant->R = float(Group % 17) * 0.25f;
			auto* Scalar = Cast<UMaterialExpressionScalarParameter>(UMaterialEditingLibrary::CreateMaterialExpression(Material, UMaterialExpressionScalarParameter::StaticClass(), X, Y + 100));
			Scalar->ParameterName = FName(*FString::Printf(TEXT("Scale_%d"), Group));
			Scalar->DefaultValue = float(Group) * 0.5f;
			auto* Multiply = UMaterialEditingLibrary::CreateMaterialExpression(Material, UMaterialExpressionMultiply::StaticClass(), X + 250, Y);
			UMaterialEditingLibrary::ConnectMaterialExpressions(Constant, TEXT(""), Multiply, TEXT("A"));
			UMaterialEditingLibrary::ConnectMaterialExpressions(Scalar, TEXT(""), Multiply, TEXT("B"));
			auto* Custom = Cast<UMaterialExpressionCustom>(UMaterialEditingLibrary::CreateMaterialExpression(Material, UMaterialExpressionCustom::StaticClass(), X + 450, Y));
			Custom->Code = FString::Printf(TEXT("return Input * %d.0 + Previous;"), Group);
			Custom->Description = TEXT("Blend");
			Custom->Inputs.Reset();
			Custom->Inputs.AddDefaulted_GetRef().InputName = TEXT("Input");
			Custom->Inputs.AddDefaulted_GetRef().InputName = TEXT("Previous");
			UMaterialEditingLibrary::ConnectMaterialExpressions(Multiply, TEXT(""), Custom, TEXT("Input"));
			if (Previous)
			{
				UMaterialEditingLibrary::ConnectMaterialExpressions(Previous, TEXT(""), Custom, TEXT("Previous"));
			}
			Previous = Custom;
			auto* Sample = Cast<UMaterialExpressionTextureSampleParameter2D>(UMaterialEditingLibrary::CreateMaterialExpression(Material, UMaterialExpressionTextureSampleParameter2D::StaticClass(), X, Y + 250));
			Sample->ParameterName = FName(*FString::Printf(TEXT("Detail_%d"), Group));
			Sample->Texture = Texture;
		}
		if (Previous)
		{
			UMaterialEditingLibrary::ConnectMaterialProperty(Previous, TEXT(""), MP_BaseColor);
		}
		return Material;
	}

	/**
	 * The node text of every node of the material's graph; with bWithRoot false, the root node is left
	 * out. The export holds each expression as its node's sub-object, as the material editor's copy does.
	 */
	FString NodeText(UMaterial* Material, bool bWithRoot)
	{
		TSet<UObject*> Nodes;
		for (UEdGraphNode* Node : GraphOf(Material)->Nodes)
		{
			if (bWithRoot || !Node->IsA<UMaterialGraphNode_Root>())
			{
				Nodes.Add(Node);
			}
		}
		FString Text;
		FEdGraphUtilities::ExportNodesToText(Nodes, Text);
		return Text;
	}

	/** What the yardstick of the document writes: the document's values, taken beforehand. */
	struct FDocumentValues
	{
		std::string Name;
		std::string Path;
		std::vector<std::pair<std::string, double>> Scalars;
		std::vector<std::pair<std::string, std::string>> Textures;
		std::vector<std::pair<std::string, std::string>> NodeTextures;
		std::vector<std::pair<std::string, std::string>> Customs;
	};

	struct FCase
	{
		UMaterial* Material = nullptr;
		FString ImportText;
		std::string ImportUtf8;
		std::string DocumentUtf8;
		FDocumentValues Values;
	};

	const FCase& Case(int64_t Size)
	{
		static std::map<int64_t, FCase> Cases;
		FCase& Made = Cases[Size];
		if (!Made.Material)
		{
			Made.Material = MakeMaterial(int32(Size));
			Made.ImportText = NodeText(Made.Material, false);
			Made.ImportUtf8 = ToUtf8Std(Made.ImportText);
			Made.DocumentUtf8 = ToUtf8Std(NodeText(Made.Material, true));
			FDocumentValues& Values = Made.Values;
			Values.Name = ToUtf8Std(Made.Material->GetName());
			Values.Path = ToUtf8Std(Made.Material->GetPathName());
			for (UMaterialExpression* Expression : Made.Material->GetExpressionCollection().Expressions)
			{
				if (auto* Scalar = Cast<UMaterialExpressionScalarParameter>(Expression))
				{
					Values.Scalars.emplace_back(ToUtf8Std(Scalar->ParameterName.ToString()), double(Scalar->DefaultValue));
				}
				else if (auto* Sample = Cast<UMaterialExpressionTextureSampleParameter2D>(Expression))
				{
					Values.Textures.emplace_back(ToUtf8Std(Sample->ParameterName.ToString()), ToUtf8Std(Sample->Texture->GetPathName()));
					Values.NodeTextures.emplace_back(ToUtf8Std(Sample->GetName()), ToUtf8Std(Sample->Texture->GetPathName()));
				}
				else if (auto* Custom = Cast<UMaterialExpressionCustom>(Expression))
				{
					Values.Customs.emplace_back(ToUtf8Std(Custom->GetName()), ToUtf8Std(Custom->Code));
				}
			}
		}
		return Made;
	}

	/** What a paste does with the pasted nodes: their expressions move into the material. Returns the material's expression count. */
	int32 AdoptExpressions(UMaterial* Material, const TSet<UEdGraphNode*>& Nodes)
	{
		FMaterialExpressionCollection& Collection = Material->GetExpressionCollection();
		for (UEdGraphNode* Node : Nodes)
		{
			UMaterialGraphNode* MaterialNode = Cast<UMaterialGraphNode>(Node);
			if (MaterialNode && MaterialNode->MaterialExpression)
			{
				UMaterialExpression* Expression = MaterialNode->MaterialExpression;
				Expression->Rename(nullptr, Material, REN_DoNotDirty | REN_DontCreateRedirectors);
				Expression->Material = Material;
				Collection.Expressions.Add(Expression);
			}
		}
		return Collection.Expressions.Num();
	}

	void BM_Import(benchmark::State& State)
	{
		const FCase& Text = Case(State.range(0));
		int32 Imported = 0;
		static int32 Counter = 0;
		for (auto _ : State)
		{
			// Each paste goes into the empty graph of a new material, made outside the timing.
			State.PauseTiming();
			UMaterial* Target = NewMaterial(FString::Printf(TEXT("M_Pasted_%d"), Counter++));
			UMaterialGraph* Graph = GraphOf(Target);
			TSet<UEdGraphNode*> Nodes;
			State.ResumeTiming();
			FEdGraphUtilities::ImportNodesFromText(Graph, Text.ImportText, Nodes);
			Imported = AdoptExpressions(Target, Nodes);
		}
		if (Imported != State.range(0))
		{
			static std::string Message;
			Message = "the paste made " + std::to_string(Imported) + " expressions of " + std::to_string(State.range(0))
				+ " (the material holds " + std::to_string(Text.Material->GetExpressionCollection().Expressions.Num()) + ")";
			State.SkipWithError(Message.c_str());
		}
		State.SetBytesProcessed(State.iterations() * int64_t(Text.ImportUtf8.size()));
	}

	void BM_YardstickImportLines(benchmark::State& State)
	{
		const std::string& Text = Case(State.range(0)).ImportUtf8;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(HeBench::CountObjectLines(Text));
		}
		State.SetBytesProcessed(State.iterations() * int64_t(Text.size()));
	}

	void BM_Document(benchmark::State& State)
	{
		UMaterial* Material = Case(State.range(0)).Material;
		size_t Length = 0;
		for (auto _ : State)
		{
			TSharedPtr<FJsonObject> Document = SerializeMaterial(Material);
			AddNodeTexturesMap(Material, Document);
			AddNodeCustomCodeMap(Material, Document);
			const FString ClipboardText = NodeText(Material, true);
			if (!ClipboardText.IsEmpty())
			{
				Document->SetStringField(TEXT("clipboardText"), ClipboardText);
			}
			const FString Json = JsonObjectToString(Document);
			Length = size_t(Json.Len());
		}
		if (Length == 0)
		{
			State.SkipWithError("no document was written");
		}
	}

	void BM_YardstickDocument(benchmark::State& State)
	{
		const FCase& Made = Case(State.range(0));
		const FDocumentValues& Values = Made.Values;
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(HeBench::CountObjectLines(Made.DocumentUtf8));
			rapidjson::StringBuffer Buffer;
			rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
			Writer.StartObject();
			Writer.Key("name");
			Writer.String(Values.Name.c_str(), rapidjson::SizeType(Values.Name.size()));
			Writer.Key("path");
			Writer.String(Values.Path.c_str(), rapidjson::SizeType(Values.Path.size()));
			Writer.Key("scalarParameters");
			Writer.StartArray();
			for (const auto& [Name, Value] : Values.Scalars)
			{
				Writer.StartObject();
				Writer.Key("name");
				Writer.String(Name.c_str(), rapidjson::SizeType(Name.size()));
				Writer.Key("value");
				Writer.Double(Value);
				Writer.EndObject();
			}
			Writer.EndArray();
			Writer.Key("textureParameters");
			Writer.StartArray();
			for (const auto& [Name, Path] : Values.Textures)
			{
				Writer.StartObject();
				Writer.Key("name");
				Writer.String(Name.c_str(), rapidjson::SizeType(Name.size()));
				Writer.Key("texturePath");
				Writer.String(Path.c_str(), rapidjson::SizeType(Path.size()));
				Writer.EndObject();
			}
			Writer.EndArray();
			Writer.Key("nodeTextures");
			Writer.StartObject();
			for (const auto& [Name, Path] : Values.NodeTextures)
			{
				Writer.Key(Name.c_str(), rapidjson::SizeType(Name.size()));
				Writer.String(Path.c_str(), rapidjson::SizeType(Path.size()));
			}
			Writer.EndObject();
			Writer.Key("nodeCustomCode");
			Writer.StartObject();
			for (const auto& [Name, Code] : Values.Customs)
			{
				Writer.Key(Name.c_str(), rapidjson::SizeType(Name.size()));
				Writer.StartObject();
				Writer.Key("code");
				Writer.String(Code.c_str(), rapidjson::SizeType(Code.size()));
				Writer.EndObject();
			}
			Writer.EndObject();
			Writer.Key("clipboardText");
			Writer.String(Made.DocumentUtf8.c_str(), rapidjson::SizeType(Made.DocumentUtf8.size()));
			Writer.EndObject();
			benchmark::DoNotOptimize(Buffer.GetString());
		}
	}

	void Sizes(benchmark::internal::Benchmark* Bench)
	{
		Bench->Arg(SmallSize);
		Bench->Arg(LargeSize);
	}
}

// Pastes make objects that live on (nothing here collects them), so each paste runs a fixed, small
// number of times.
BENCHMARK(BM_YardstickImportLines)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);
BENCHMARK(BM_Import)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Repetitions(3)->Iterations(2);
BENCHMARK(BM_YardstickDocument)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);
BENCHMARK(BM_Document)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	// The materials and their texts are made before any timing starts.
	Case(SmallSize);
	Case(LargeSize);
	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);

	std::printf("\nBenchMaterials: medians of 3; N = %lld, 5N = %lld expressions\n", (long long)SmallSize, (long long)LargeSize);
	// Real and CPU time: on a machine busy with other work the CPU time of this single-threaded work is the steadier figure.
	auto Line = [&Reporter](const char* What, const char* Ours, const char* Yardstick, double Megabytes[2])
	{
		auto Name = [](const char* Kind, int64_t Size) { return std::string(Kind) + "/" + std::to_string(Size); };
		for (const bool bCpu : {false, true})
		{
			auto Time = [&Reporter, bCpu](const std::string& Case) { return bCpu ? Reporter.GetCpu(Case) : Reporter.Get(Case); };
			const double Small = Time(Name(Ours, SmallSize));
			const double Large = Time(Name(Ours, LargeSize));
			const double YardSmall = Time(Name(Yardstick, SmallSize));
			const double YardLarge = Time(Name(Yardstick, LargeSize));
			if (Small > 0 && Large > 0 && YardSmall > 0 && YardLarge > 0)
			{
				std::printf("%-9s %-4s %6.2f MB: %9.3f ms   %6.2f MB: %9.3f ms   ratio 5N/N %5.2f (linear: ~5)   ours/yardstick %6.1f and %6.1f\n",
					What, bCpu ? "cpu" : "real", Megabytes[0], Small * 1e3, Megabytes[1], Large * 1e3, Large / Small, Small / YardSmall, Large / YardLarge);
			}
		}
	};
	double TextSizes[2] = { Case(SmallSize).ImportUtf8.size() / 1e6, Case(LargeSize).ImportUtf8.size() / 1e6 };
	Line("import", "BM_Import", "BM_YardstickImportLines", TextSizes);
	double DocumentSizes[2] = { Case(SmallSize).DocumentUtf8.size() / 1e6, Case(LargeSize).DocumentUtf8.size() / 1e6 };
	Line("document", "BM_Document", "BM_YardstickDocument", DocumentSizes);
	benchmark::Shutdown();
	return 0;
}
