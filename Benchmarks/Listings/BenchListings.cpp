// What the Blueprint listing and the content-folder routes cost on big projects: generated projects of
// 10,000 and 100,000 assets (Blueprints of several kinds among meshes, materials, textures and sounds,
// in a few thousand folders). Timed, at both sizes:
//   - the registry's start-up scan;
//   - the registry query of the Blueprint listing alone (GetAssets of UBlueprint with subclasses);
//   - the Blueprint listing reply: HandleListBlueprints + JsonObjectToString, what the route sends;
//   - the content-folder reply: HandleContentFolders + JsonObjectToString;
//   - yardsticks: the same registry query (or sub-path query) with RapidJSON writing the same entries
//     from the same FAssetData strings.
// Prints both sizes' times, the 100k/10k ratio of each (linear growth gives about 10) and ours/yardstick.
#include "CoreMinimal.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "ControlRigBlueprint.h"
#include "Dom/JsonObject.h"
#include "EditorUtilityWidgetBlueprint.h"
#include "Engine/Blueprint.h"
#include "Headless/AssetRegistryStartup.h"
#include "Headless/StringConv.h"
#include "WidgetBlueprint.h"

#include "Endpoints/TrelvikEndpoints.h"
#include "TrelvikHelpers.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "HeBench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <strings.h>

namespace fs = std::filesystem;

namespace
{
	struct FGeneratedProject
	{
		fs::path Root;
		int32 Assets = 0;
		int32 Blueprints = 0;
		int32 Folders = 0;
	};

	const std::string ActorParent = "/Script/CoreUObject.Class'/Script/Engine.Actor'";

	/** Writes a project of Count assets (once per size; removed at exit). About 45 assets a folder. */
	const FGeneratedProject& Project(int32 Count)
	{
		static std::map<int32, FGeneratedProject> Projects;
		auto Found = Projects.find(Count);
		if (Found != Projects.end())
		{
			return Found->second;
		}
		FGeneratedProject& Out = Projects[Count];
		Out.Root = HeBench::FreshTempDir("listings", Count);
		const int32 PerFolder = 45;
		std::map<std::string, bool> SeenFolders;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const int32 Folder = Index / PerFolder;
			// Three levels, mixed letter case, as real projects have them.
			const std::string Relative = "Area" + std::to_string(Folder / 100) + "/" + (Folder % 3 ? "zone" : "Zone") + std::to_string((Folder / 10) % 10) + "/Set" + std::to_string(Folder % 10);
			const fs::path Dir = Out.Root / "Content" / Relative;
			if (Index % PerFolder == 0)
			{
				fs::create_directories(Dir);
			}
			const std::string PackagePath = "/Game/" + Relative;
			std::string Name;
			std::string Header;
			switch (Index % 20)
			{
			case 0:
			case 1:
			case 2:
			case 3:
			case 4:
			case 5:
				Name = "BP_Thing" + std::to_string(Index);
				Header = "Class=/Script/Engine.Blueprint\nTag BlueprintType=BPTYPE_Normal\nTag BlueprintDescription=Generated\n"
						 + (Index % 40 == 5 ? std::string() : "Tag ParentClass=" + ActorParent + "\n")
						 + "Tag GeneratedClass=/Script/Engine.BlueprintGeneratedClass'" + PackagePath + "/" + Name + "." + Name + "_C'\nTag NativeParentClass=" + ActorParent + "\n";
				++Out.Blueprints;
				break;
			case 6:
				Name = "WBP_Panel" + std::to_string(Index);
				Header = "Class=/Script/UMGEditor.WidgetBlueprint\nTag ParentClass=/Script/CoreUObject.Class'/Script/UMG.UserWidget'\nTag BlueprintType=BPTYPE_Normal\n";
				++Out.Blueprints;
				break;
			case 7:
				Name = (Index % 40 == 7 ? "CR_Rig" : "EUW_Tool") + std::to_string(Index);
				Header = Index % 40 == 7 ? "Class=/Script/ControlRigDeveloper.ControlRigBlueprint\nTag ParentClass=/Script/CoreUObject.Class'/Script/ControlRig.ControlRig'\n"
										 : "Class=/Script/Blutility.EditorUtilityWidgetBlueprint\nTag ParentClass=/Script/CoreUObject.Class'/Script/Blutility.EditorUtilityWidget'\n";
				++Out.Blueprints;
				break;
			case 8:
			case 9:
			case 10:
			case 11:
				Name = "SM_Rock" + std::to_string(Index);
				Header = "Class=/Script/Engine.StaticMesh\nTag Triangles=1200\n";
				break;
			case 12:
			case 13:
				Name = "M_Surface" + std::to_string(Index);
				Header = "Class=/Script/Engine.Material\n";
				break;
			case 14:
			case 15:
			case 16:
				Name = "T_Pattern" + std::to_string(Index);
				Header = "Class=/Script/Engine.Texture2D\nTag Dimensions=512x512\nTag Format=PF_DXT5\n";
				break;
			default:
				Name = "S_Click" + std::to_string(Index);
				Header = "Class=/Script/Engine.SoundWave\nTag Duration=0.25\n";
				break;
			}
			std::ofstream File(Dir / (Name + ".uasset"), std::ios::binary);
			File << "TextAsset 1\n" << Header << "\nBegin Object Class=/Script/Engine.Object Name=\"" << Name << "\"\nEnd Object\n";
		}
		for (const auto& Entry : fs::recursive_directory_iterator(Out.Root / "Content"))
		{
			Out.Folders += Entry.is_directory() ? 1 : 0;
		}
		Out.Assets = Count;
		return Out;
	}

	HeBench::FTempDirCleanup GCleanup("listings");

	FString ContentDir(int32 Count)
	{
		return FromUtf8Std((Project(Count).Root / "Content").string());
	}

	/** The size of the project the registry holds now (0: none). */
	int32 GScanned = 0;

	/** Makes the registry hold exactly the project of Count assets. */
	void EnsureScanned(int32 Count)
	{
		if (GScanned != Count)
		{
			UE::AssetRegistry::Headless::ResetRegistry();
			UE::AssetRegistry::Headless::ScanProjectContent(ContentDir(Count));
			GScanned = Count;
		}
	}

	IAssetRegistry& Registry()
	{
		return FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
	}

	TArray<FAssetData> QueryBlueprints()
	{
		FARFilter Filter;
		Filter.ClassPaths.Add(UBlueprint::StaticClass()->GetStructPathName());
		Filter.PackagePaths.Add(TEXT("/Game"));
		Filter.bRecursivePaths = true;
		Filter.bRecursiveClasses = true;
		TArray<FAssetData> Assets;
		Registry().GetAssets(Filter, Assets, true);
		return Assets;
	}

	void WriteString(rapidjson::Writer<rapidjson::StringBuffer>& Writer, const FString& Text)
	{
		const FTCHARToUTF8 Utf8(*Text);
		Writer.String(Utf8.Get(), (rapidjson::SizeType)Utf8.Length());
	}

	/** The yardstick's Blueprint listing: the same query, the same strings, written by RapidJSON. */
	std::string YardstickBlueprintListing()
	{
		static const FName ParentClassTag(TEXT("ParentClass"));
		const TArray<FAssetData> Assets = QueryBlueprints();
		rapidjson::StringBuffer Buffer;
		rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
		Writer.StartObject();
		Writer.Key("blueprints");
		Writer.StartArray();
		for (const FAssetData& Asset : Assets)
		{
			Writer.StartObject();
			Writer.Key("name");
			WriteString(Writer, Asset.AssetName.ToString());
			Writer.Key("path");
			WriteString(Writer, Asset.GetObjectPathString());
			Writer.Key("class");
			WriteString(Writer, Asset.AssetClassPath.ToString());
			const FAssetTagValueRef Parent = Asset.TagsAndValues.FindTag(ParentClassTag);
			if (Parent.IsSet())
			{
				Writer.Key("parentClass");
				WriteString(Writer, Parent.AsString());
			}
			Writer.Key("packagePath");
			WriteString(Writer, Asset.PackagePath.ToString());
			Writer.EndObject();
		}
		Writer.EndArray();
		Writer.Key("count");
		Writer.Int(Assets.Num());
		Writer.EndObject();
		return std::string(Buffer.GetString(), Buffer.GetSize());
	}

	/** The yardstick's folder listing: the same sub-path query, sorted ignoring case, written by RapidJSON. */
	std::string YardstickContentFolders()
	{
		TArray<FString> SubPaths;
		Registry().GetSubPaths(FString(TEXT("/Game")), SubPaths, true);
		std::vector<std::string> Sorted;
		Sorted.reserve(SubPaths.Num());
		for (const FString& Path : SubPaths)
		{
			Sorted.push_back(ToUtf8Std(Path));
		}
		std::sort(Sorted.begin(), Sorted.end(), [](const std::string& A, const std::string& B) { return ::strcasecmp(A.c_str(), B.c_str()) < 0; });
		rapidjson::StringBuffer Buffer;
		rapidjson::Writer<rapidjson::StringBuffer> Writer(Buffer);
		Writer.StartObject();
		Writer.Key("success");
		Writer.Bool(true);
		Writer.Key("folders");
		Writer.StartArray();
		Writer.String("/Game");
		for (size_t Index = 0; Index < Sorted.size() && Index < 499; ++Index)
		{
			Writer.String(Sorted[Index].c_str(), (rapidjson::SizeType)Sorted[Index].size());
		}
		Writer.EndArray();
		Writer.Key("total");
		Writer.Int((int)Sorted.size() + 1);
		if (Sorted.size() + 1 > 500)
		{
			Writer.Key("truncated");
			Writer.Bool(true);
		}
		Writer.EndObject();
		return std::string(Buffer.GetString(), Buffer.GetSize());
	}

	void BM_Scan(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		const FString Dir = ContentDir(Count);
		for (auto _ : State)
		{
			UE::AssetRegistry::Headless::ResetRegistry();
			if (UE::AssetRegistry::Headless::ScanProjectContent(Dir) != Count)
			{
				State.SkipWithError("the scan found a different number of assets");
			}
		}
		// The registry now holds this project.
		GScanned = Count;
		State.SetItemsProcessed(State.iterations() * Count);
	}

	void BM_RegistryQuery(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		EnsureScanned(Count);
		for (auto _ : State)
		{
			const TArray<FAssetData> Assets = QueryBlueprints();
			if (Assets.Num() != Project(Count).Blueprints)
			{
				State.SkipWithError("the query found a different number of Blueprints");
			}
		}
		State.SetItemsProcessed(State.iterations() * Project(Count).Blueprints);
	}

	void BM_BlueprintListingReply(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		EnsureScanned(Count);
		size_t Bytes = 0;
		for (auto _ : State)
		{
			const FString Reply = JsonObjectToString(HandleListBlueprints());
			Bytes = (size_t)Reply.Len();
			benchmark::DoNotOptimize(Reply);
		}
		State.counters["chars"] = (double)Bytes;
		State.SetItemsProcessed(State.iterations() * Project(Count).Blueprints);
	}

	void BM_YardstickBlueprintListing(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		EnsureScanned(Count);
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(YardstickBlueprintListing());
		}
		State.SetItemsProcessed(State.iterations() * Project(Count).Blueprints);
	}

	void BM_ContentFoldersReply(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		EnsureScanned(Count);
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(JsonObjectToString(HandleContentFolders()));
		}
		State.SetItemsProcessed(State.iterations() * Project(Count).Folders);
	}

	void BM_YardstickContentFolders(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		EnsureScanned(Count);
		for (auto _ : State)
		{
			benchmark::DoNotOptimize(YardstickContentFolders());
		}
		State.SetItemsProcessed(State.iterations() * Project(Count).Folders);
	}

	/** Checks once, outside the timing, that ours and the yardstick write the very same replies. */
	bool SameReplies(int32 Count)
	{
		EnsureScanned(Count);
		const std::string Ours = ToUtf8Std(JsonObjectToString(HandleListBlueprints()));
		const std::string Theirs = YardstickBlueprintListing();
		const std::string OursFolders = ToUtf8Std(JsonObjectToString(HandleContentFolders()));
		const std::string TheirsFolders = YardstickContentFolders();
		if (Ours != Theirs || OursFolders != TheirsFolders)
		{
			std::fprintf(stderr, "BenchListings: ours and the yardstick differ at %d assets (listing %s, folders %s)\n", Count,
				Ours == Theirs ? "same" : "differs", OursFolders == TheirsFolders ? "same" : "differs");
			return false;
		}
		return true;
	}
}

// The registry is scanned once per size, as the editor does at start-up, and every listing of one size
// runs on that scan before the next size is scanned (a freed registry of the other size would leave its
// holes in the heap). The repeated scans of BM_Scan come last for the same reason.
#define HE_LISTING_BENCHMARKS(Size) \
	BENCHMARK(BM_RegistryQuery)->Arg(Size)->Unit(benchmark::kMillisecond)->MinTime(1.0); \
	BENCHMARK(BM_BlueprintListingReply)->Arg(Size)->Unit(benchmark::kMillisecond)->MinTime(1.0); \
	BENCHMARK(BM_YardstickBlueprintListing)->Arg(Size)->Unit(benchmark::kMillisecond)->MinTime(1.0); \
	BENCHMARK(BM_ContentFoldersReply)->Arg(Size)->Unit(benchmark::kMillisecond)->MinTime(1.0); \
	BENCHMARK(BM_YardstickContentFolders)->Arg(Size)->Unit(benchmark::kMillisecond)->MinTime(1.0);
HE_LISTING_BENCHMARKS(10000)
HE_LISTING_BENCHMARKS(100000)
BENCHMARK(BM_Scan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	// The Blueprint kinds' classes exist once their modules are loaded, as in the editor.
	check(UWidgetBlueprint::StaticClass() && UEditorUtilityWidgetBlueprint::StaticClass() && UControlRigBlueprint::StaticClass());
	// Projects are written before any timing starts.
	Project(10000);
	Project(100000);
	if (!SameReplies(10000))
	{
		return 1;
	}

	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	// The big project's replies are compared after the timing, so they do not shape its heap.
	const bool bSameAtLargeSize = SameReplies(100000);

	auto Get = [&Reporter](const std::string& Name) { return Reporter.Get(Name); };
	std::printf("\nBenchListings: %d Blueprints in %d folders at 10k assets, %d in %d at 100k (times per run)\n",
		Project(10000).Blueprints, Project(10000).Folders, Project(100000).Blueprints, Project(100000).Folders);
	for (const char* Kind : {"BM_Scan", "BM_RegistryQuery", "BM_BlueprintListingReply", "BM_YardstickBlueprintListing", "BM_ContentFoldersReply", "BM_YardstickContentFolders"})
	{
		const double Small = Get(std::string(Kind) + "/10000");
		const double Large = Get(std::string(Kind) + "/100000");
		if (Small > 0 && Large > 0)
		{
			std::printf("%-30s 10k %9.3f ms   100k %9.3f ms   ratio 100k/10k %6.2f (linear: ~10)\n", Kind, Small * 1e3, Large * 1e3, Large / Small);
		}
	}
	const std::pair<const char*, const char*> Pairs[] = {
		{"BM_BlueprintListingReply", "BM_YardstickBlueprintListing"},
		{"BM_ContentFoldersReply", "BM_YardstickContentFolders"},
	};
	for (const auto& Pair : Pairs)
	{
		for (const char* Size : {"10000", "100000"})
		{
			const double Ours = Get(std::string(Pair.first) + "/" + Size);
			const double Yardstick = Get(std::string(Pair.second) + "/" + Size);
			if (Ours > 0 && Yardstick > 0)
			{
				std::printf("%-30s at %6s assets: ours/yardstick (RapidJSON) %6.2f\n", Pair.first, Size, Ours / Yardstick);
			}
		}
	}
	benchmark::Shutdown();
	return bSameAtLargeSize ? 0 : 1;
}
