// The asset registry's start-up scan and a Blueprint listing (GetAssets of UBlueprint with
// subclasses under /Game, building the name, path, package path and ParentClass tag strings of every
// entry, as the listing routes do) on generated projects of 10,000 and 100,000 asset files.
// Yardstick: a plain std::filesystem walk that opens every file with std::ifstream and reads its
// header bytes. Prints both sizes, the 100k/10k ratios (linear growth gives about 10) and ours/yardstick.
#include "CoreMinimal.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "Headless/AssetRegistryStartup.h"
#include "Headless/StringConv.h"
#include "Engine/Blueprint.h"
#include "WidgetBlueprint.h"

#include "HeBench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace
{
	// One generated project per size; Blueprints counts the files written with a Blueprint or
	// WidgetBlueprint class, and the listing benchmark uses it as the number of assets it expects.
	struct FGeneratedProject
	{
		fs::path Root;
		int32 Files = 0;
		int32 Blueprints = 0;
	};

	/** Writes a project of Count asset files in nested folders (once per size, removed at exit). */
	const FGeneratedProject& Project(int32 Count)
	{
		// Keyed by Count, so the benchmarks and main share one written project per size;
		// references returned from it stay valid because std::map never moves its elements when
		// others are inserted.
		static std::map<int32, FGeneratedProject> Projects;
		auto Found = Projects.find(Count);
		if (Found != Projects.end())
		{
			return Found->second;
		}
		// The entry is inserted before any file is written, and the reference handed back points
		// into the map.
		FGeneratedProject& Out = Projects[Count];
		Out.Root = HeBench::FreshTempDir("assetregistry", Count);
		const int32 FilesPerFolder = 100;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Layout: 100 files per folder, 20 Set folders per Area; for example Index 4321 gives
			// Folder 43, written under Area2/Set3 with package path /Game/Area2/Set3.
			const int32 Folder = Index / FilesPerFolder;
			const fs::path Dir = Out.Root / "Content" / ("Area" + std::to_string(Folder / 20)) / ("Set" + std::to_string(Folder % 20));
			// Indices run in order, so creating the folder on the first file of each block of 100
			// makes it exist before any of that block's files is opened.
			if (Index % FilesPerFolder == 0)
			{
				fs::create_directories(Dir);
			}
			const std::string PackagePath = "/Game/Area" + std::to_string(Folder / 20) + "/Set" + std::to_string(Folder % 20);
			std::string Name;
			std::string Header;
			// Each ten consecutive indices give four Blueprints, one widget Blueprint, two meshes,
			// one material and two textures, so 10,000 files hold 5,000 Blueprints of either kind.
			switch (Index % 10)
			{
			case 0:
			case 1:
			case 2:
			case 3:
				Name = "BP_Thing" + std::to_string(Index);
				Header = "Class=/Script/Engine.Blueprint\nTag ParentClass=/Script/CoreUObject.Class'/Script/Engine.Actor'\nTag BlueprintType=BPTYPE_Normal\nTag GeneratedClass=/Script/Engine.BlueprintGeneratedClass'" + PackagePath + "/" + Name + "." + Name + "_C'\nTag NativeParentClass=/Script/CoreUObject.Class'/Script/Engine.Actor'\n";
				++Out.Blueprints;
				break;
			case 4:
				Name = "WBP_Panel" + std::to_string(Index);
				Header = "Class=/Script/UMGEditor.WidgetBlueprint\nTag ParentClass=/Script/CoreUObject.Class'/Script/UMG.UserWidget'\nTag BlueprintType=BPTYPE_Normal\n";
				++Out.Blueprints;
				break;
			case 5:
			case 6:
				Name = "SM_Rock" + std::to_string(Index);
				Header = "Class=/Script/Engine.StaticMesh\n";
				break;
			case 7:
				Name = "M_Surface" + std::to_string(Index);
				Header = "Class=/Script/Engine.Material\n";
				break;
			default:
				Name = "T_Pattern" + std::to_string(Index);
				Header = "Class=/Script/Engine.Texture2D\nTag Dimensions=512x512\n";
				break;
			}
			// The header ends with a newline and the body begins after another, so the first
			// "\n\n" in each file marks the header's end, which is what the yardstick measures.
			std::ofstream File(Dir / (Name + ".uasset"), std::ios::binary);
			File << "TextAsset 1\n" << Header << "\nBegin Object Class=/Script/Engine.Object Name=\"" << Name << "\"\n"
				 << "   Description=\"Generated for the asset registry benchmark; the body is never read by a scan.\"\n"
				 << "   Numbers(0)=1\n   Numbers(1)=2\n   Numbers(2)=3\nEnd Object\n";
		}
		Out.Files = Count;
		return Out;
	}

	HeBench::FTempDirCleanup GCleanup("assetregistry");

	FString ContentDir(int32 Count)
	{
		// The content folder is handed to the registry as an FString converted from the UTF-8
		// path.
		return FromUtf8Std((Project(Count).Root / "Content").string());
	}

	void BM_OursScan(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		const FString Dir = ContentDir(Count);
		for (auto _ : State)
		{
			// Emptying the registry first makes every timed iteration a full start-up scan rather
			// than a rescan of a registry that already holds the assets.
			UE::AssetRegistry::Headless::ResetRegistry();
			const int32 Found = UE::AssetRegistry::Headless::ScanProjectContent(Dir);
			// A scan that reports another count than the files written marks the run as an error
			// instead of timing it.
			if (Found != Count)
			{
				State.SkipWithError("scan found a different number of assets");
			}
		}
		State.SetItemsProcessed(State.iterations() * Count);
	}

	void BM_YardstickScan(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		const fs::path Dir = Project(Count).Root / "Content";
		// One 4096-byte buffer is reused for every file; each generated header fits within it.
		std::string Buffer(4096, '\0');
		for (auto _ : State)
		{
			int32 Found = 0;
			size_t HeaderBytes = 0;
			// The recursive walk also yields the folders, which the check below skips along with
			// anything not ending in .uasset.
			for (const auto& Entry : fs::recursive_directory_iterator(Dir))
			{
				if (!Entry.is_regular_file() || Entry.path().extension() != ".uasset")
				{
					continue;
				}
				std::ifstream File(Entry.path(), std::ios::binary);
				File.read(Buffer.data(), (std::streamsize)Buffer.size());
				const std::string_view Read(Buffer.data(), (size_t)File.gcount());
				const size_t End = Read.find("\n\n");
				// Counts bytes up to the first blank line, or the whole read when the header has
				// none.
				HeaderBytes += End == std::string_view::npos ? Read.size() : End;
				++Found;
			}
			benchmark::DoNotOptimize(HeaderBytes);
			if (Found != Count)
			{
				State.SkipWithError("walk found a different number of files");
			}
		}
		State.SetItemsProcessed(State.iterations() * Count);
	}

	void BM_OursBlueprintListing(benchmark::State& State)
	{
		const int32 Count = (int32)State.range(0);
		// The scan happens once before timing, so only the query and the string building below are
		// timed.
		UE::AssetRegistry::Headless::ResetRegistry();
		UE::AssetRegistry::Headless::ScanProjectContent(ContentDir(Count));
		IAssetRegistry& Registry = FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
		// Besides checking that the class exists, calling StaticClass makes the widget Blueprint
		// class available before the listing, whose expected count includes the widget Blueprint
		// files.
		check(UWidgetBlueprint::StaticClass());
		const FName ParentClassTag(TEXT("ParentClass"));
		for (auto _ : State)
		{
			// The filter is built inside the loop, so its construction is timed along with the
			// query.
			FARFilter Filter;
			Filter.ClassPaths.Add(UBlueprint::StaticClass()->GetStructPathName());
			Filter.PackagePaths.Add(TEXT("/Game"));
			Filter.bRecursivePaths = true;
			Filter.bRecursiveClasses = true;
			TArray<FAssetData> Assets;
			Registry.GetAssets(Filter, Assets);
			size_t Characters = 0;
			for (const FAssetData& Asset : Assets)
			{
				const FString Name = Asset.AssetName.ToString();
				const FString Path = Asset.GetObjectPathString();
				const FString Class = Asset.AssetClassPath.ToString();
				const FString PackagePath = Asset.PackagePath.ToString();
				FAssetTagValueRef Parent = Asset.TagsAndValues.FindTag(ParentClassTag);
				// An asset without the ParentClass tag contributes an empty string.
				const FString ParentText = Parent.IsSet() ? Parent.AsString() : FString();
				Characters += Name.Len() + Path.Len() + Class.Len() + PackagePath.Len() + ParentText.Len();
			}
			benchmark::DoNotOptimize(Characters);
			// Expected count is Project(Count).Blueprints, for example 5,000 at 10,000 files.
			if (Assets.Num() != Project(Count).Blueprints)
			{
				State.SkipWithError("listing found a different number of Blueprints");
			}
		}
		State.SetItemsProcessed(State.iterations() * Project(Count).Blueprints);
	}
}

BENCHMARK(BM_OursScan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_YardstickScan)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_OursBlueprintListing)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	// Projects are written before timing starts.
	Project(10000);
	Project(100000);
	// The reporter keeps each run's time under its name, and the Get calls below read it back by
	// that name.
	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);

	auto Get = [&Reporter](const std::string& Name) { return Reporter.Get(Name); };
	std::printf("\nBenchAssetRegistry (times per run, seconds)\n");
	for (const char* Kind : {"BM_OursScan", "BM_YardstickScan", "BM_OursBlueprintListing"})
	{
		// Names have the form "BM_OursScan/10000", matching the argument given with Arg at
		// registration.
		const double Small = Get(std::string(Kind) + "/10000");
		const double Large = Get(std::string(Kind) + "/100000");
		// A line is printed only when both times are positive.
		if (Small > 0 && Large > 0)
		{
			// For example 0.5 s at 10k and 5.0 s at 100k print a ratio of 10.00, which is linear
			// growth.
			std::printf("%-26s 10k files %8.4f s, 100k files %8.4f s, ratio 100k/10k %5.2f (linear: ~10)\n", Kind, Small, Large, Large / Small);
		}
	}
	for (const char* Size : {"10000", "100000"})
	{
		const double Ours = Get(std::string("BM_OursScan/") + Size);
		const double Yardstick = Get(std::string("BM_YardstickScan/") + Size);
		if (Ours > 0 && Yardstick > 0)
		{
			// A value of 2.00 means our scan took twice as long as the plain walk at that size.
			std::printf("start-up scan at %6s files: ours/yardstick %.2f (ours %.4f s, plain walk + ifstream %.4f s)\n", Size, Ours / Yardstick, Ours, Yardstick);
		}
	}
	benchmark::Shutdown();
	return 0;
}
