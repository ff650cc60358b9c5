// The asset registry: scan order, filters, tags, sub-paths and assets made in memory.
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Headless/AssetRegistryStartup.h"
#include "Headless/StringConv.h"
#include "Headless/AssetFiles.h"
#include "UObject/UObjectHash.h"
#include "Engine/Blueprint.h"
#include "WidgetBlueprint.h"
#include "EditorUtilityWidgetBlueprint.h"
#include "ControlRigBlueprint.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Actor.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

inline void PrintTo(const FString& Value, std::ostream* Out)
{
	*Out << '"' << ToUtf8Std(Value) << '"';
}

namespace
{
	struct FAssetFile
	{
		const char* Path;   // relative to Content, without extension
		const char* Class;
		const char* Tags;   // "Tag A=1\n..." lines
	};

	const FAssetFile ProjectFiles[] = {
		{"Blueprints/BP_Door", "/Script/Engine.Blueprint", "Tag ParentClass=/Script/CoreUObject.Class'/Script/Engine.Actor'\nTag BlueprintType=BPTYPE_Normal\n"},
		{"Blueprints/BP_Lamp", "/Script/Engine.Blueprint", ""},
		{"Blueprints/Sub/BP_Switch", "/Script/Engine.Blueprint", "Tag ParentClass=/Script/CoreUObject.Class'/Script/Engine.Actor'\n"},
		{"UI/WBP_Menu", "/Script/UMGEditor.WidgetBlueprint", "Tag ParentClass=/Script/CoreUObject.Class'/Script/UMG.UserWidget'\n"},
		{"UI/EUW_Tool", "/Script/Blutility.EditorUtilityWidgetBlueprint", ""},
		{"audio/Click", "/Script/Engine.SoundWave", "Tag Duration=0.25\n"},
		{"Characters/Hero/CR_Hero", "/Script/ControlRigDeveloper.ControlRigBlueprint", ""},
		{"Characters/Hero/SM_Hero", "/Script/Engine.StaticMesh", ""},
		{"materials/M_Base", "/Script/Engine.Material", ""},
		{"A_Root", "/Script/Engine.StaticMesh", ""},
		{"Other/PluginThing", "/Script/SomePlugin.PluginBlueprint", ""},
	};

	class FTestProject
	{
	public:
		FTestProject()
		{
			// The modules of the Blueprint kinds are loaded, as in the editor (their classes exist once loaded).
			check(UWidgetBlueprint::StaticClass() && UEditorUtilityWidgetBlueprint::StaticClass() && UControlRigBlueprint::StaticClass());
			static int32 Counter = 0;
			Root = fs::temp_directory_path() / ("assetregistry-test-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
			fs::remove_all(Root);
			fs::create_directories(Root / "Content" / "Empty" / "Deeper");
			for (const FAssetFile& File : ProjectFiles)
			{
				Write(File.Path, File.Class, File.Tags);
			}
			std::ofstream(Root / "Content" / "Blueprints" / "notes.txt") << "not an asset\n";
			std::ofstream(Root / "Content" / "Blueprints" / "Broken.uasset") << "garbage\n";
			UE::AssetRegistry::Headless::ResetRegistry();
			Count = UE::AssetRegistry::Headless::ScanProjectContent(FromUtf8Std((Root / "Content").string()));
		}
		~FTestProject()
		{
			UE::AssetRegistry::Headless::ResetRegistry();
			std::error_code Error;
			fs::remove_all(Root, Error);
		}
		void Write(const std::string& Path, const std::string& Class, const std::string& Tags)
		{
			const fs::path File = Root / "Content" / (Path + ".uasset");
			fs::create_directories(File.parent_path());
			const std::string Name = File.stem().string();
			std::ofstream(File) << "TextAsset 1\nClass=" << Class << "\n" << Tags << "\nBegin Object Class=" << Class << " Name=\"" << Name << "\"\nEnd Object\n";
		}
		fs::path Root;
		int32 Count = 0;
	};

	TArray<FString> Names(const TArray<FAssetData>& Assets)
	{
		TArray<FString> Result;
		for (const FAssetData& Asset : Assets)
		{
			Result.Add(Asset.AssetName.ToString());
		}
		return Result;
	}

	FString Join(const TArray<FString>& Items)
	{
		FString Result;
		for (const FString& Item : Items)
		{
			Result += Result.IsEmpty() ? Item : FString(TEXT(",")) + Item;
		}
		return Result;
	}

	IAssetRegistry& Registry()
	{
		return FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
	}
}

TEST(AssetRegistryScan, OrderIsDepthFirstByteWise)
{
	FTestProject Project;
	EXPECT_EQ(Project.Count, 11) << "the broken file and the text file are skipped";
	TArray<FAssetData> All;
	Registry().GetAllAssets(All);
	// Entries of each folder sorted byte-wise (upper case before lower case), folders entered where they sort.
	EXPECT_EQ(Join(Names(All)), FString(TEXT("A_Root,BP_Door,BP_Lamp,BP_Switch,CR_Hero,SM_Hero,PluginThing,EUW_Tool,WBP_Menu,Click,M_Base")));
	EXPECT_FALSE(Registry().IsLoadingAssets());
	const FAssetData& Door = All[1];
	EXPECT_EQ(Door.PackageName.ToString(), FString(TEXT("/Game/Blueprints/BP_Door")));
	EXPECT_EQ(Door.PackagePath.ToString(), FString(TEXT("/Game/Blueprints")));
	EXPECT_EQ(Door.AssetClassPath.ToString(), FString(TEXT("/Script/Engine.Blueprint")));
	EXPECT_EQ(Door.GetObjectPathString(), FString(TEXT("/Game/Blueprints/BP_Door.BP_Door")));
	EXPECT_EQ(All[0].PackagePath.ToString(), FString(TEXT("/Game")));
	EXPECT_TRUE(Door.IsValid());
	EXPECT_FALSE(FAssetData().IsValid());
	EXPECT_EQ(FAssetData().GetObjectPathString(), FString());
}

TEST(AssetRegistryScan, TagsComeFromTheHeader)
{
	FTestProject Project;
	const FAssetData Door = Registry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Blueprints/BP_Door.BP_Door")));
	ASSERT_TRUE(Door.IsValid());
	FAssetTagValueRef Parent = Door.TagsAndValues.FindTag(TEXT("ParentClass"));
	ASSERT_TRUE(Parent.IsSet());
	EXPECT_EQ(Parent.AsString(), FString(TEXT("/Script/CoreUObject.Class'/Script/Engine.Actor'")));
	EXPECT_TRUE(Door.FindTag(TEXT("BlueprintType")));
	FString Value;
	EXPECT_TRUE(Door.GetTagValue(TEXT("BlueprintType"), Value));
	EXPECT_EQ(Value, FString(TEXT("BPTYPE_Normal")));
	const FAssetData Lamp = Registry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Blueprints/BP_Lamp.BP_Lamp")));
	ASSERT_TRUE(Lamp.IsValid());
	EXPECT_FALSE(Lamp.TagsAndValues.FindTag(TEXT("ParentClass")).IsSet()) << "saved without the tag";
	EXPECT_FALSE(Registry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Blueprints/BP_Lamp"))).IsValid()) << "a package path is not an object path";
	EXPECT_FALSE(Registry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Blueprints/Nope.Nope"))).IsValid());
}

TEST(AssetRegistryQuery, FiltersByTable)
{
	FTestProject Project;
	const FTopLevelAssetPath BlueprintClass = UBlueprint::StaticClass()->GetStructPathName();
	const FTopLevelAssetPath MeshClass = UStaticMesh::StaticClass()->GetStructPathName();
	auto Make = [](TFunction<void(FARFilter&)> Setup)
	{
		FARFilter Filter;
		Setup(Filter);
		return Filter;
	};
	struct FCase
	{
		const TCHAR* Label;
		FARFilter Filter;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{TEXT("blueprint class exact"), Make([&](FARFilter& F) { F.ClassPaths.Add(BlueprintClass); }), TEXT("BP_Door,BP_Lamp,BP_Switch")},
		{TEXT("blueprint class with subclasses"), Make([&](FARFilter& F) { F.ClassPaths.Add(BlueprintClass); F.bRecursiveClasses = true; }), TEXT("BP_Door,BP_Lamp,BP_Switch,CR_Hero,EUW_Tool,WBP_Menu")},
		{TEXT("excluding widgets"), Make([&](FARFilter& F) { F.ClassPaths.Add(BlueprintClass); F.bRecursiveClasses = true; F.RecursiveClassPathsExclusionSet.Add(UWidgetBlueprint::StaticClass()->GetStructPathName()); }), TEXT("BP_Door,BP_Lamp,BP_Switch,CR_Hero")},
		{TEXT("class and path"), Make([&](FARFilter& F) { F.ClassPaths.Add(BlueprintClass); F.bRecursiveClasses = true; F.PackagePaths.Add(TEXT("/Game/Blueprints")); }), TEXT("BP_Door,BP_Lamp")},
		{TEXT("path recursive"), Make([&](FARFilter& F) { F.PackagePaths.Add(TEXT("/Game/Blueprints")); F.bRecursivePaths = true; }), TEXT("BP_Door,BP_Lamp,BP_Switch")},
		{TEXT("path trailing slash"), Make([&](FARFilter& F) { F.PackagePaths.Add(TEXT("/Game/Characters/")); F.bRecursivePaths = true; }), TEXT("CR_Hero,SM_Hero")},
		{TEXT("two classes"), Make([&](FARFilter& F) { F.ClassPaths.Add(MeshClass); F.ClassPaths.Add(BlueprintClass); }), TEXT("A_Root,BP_Door,BP_Lamp,BP_Switch,SM_Hero")},
		{TEXT("unloaded module class"), Make([&](FARFilter& F) { F.ClassPaths.Add(FTopLevelAssetPath(TEXT("/Script/SomePlugin.PluginBlueprint"))); F.bRecursiveClasses = true; }), TEXT("PluginThing")},
		{TEXT("tag present"), Make([&](FARFilter& F) { F.TagsAndValues.Add(TEXT("ParentClass"), TOptional<FString>()); }), TEXT("BP_Door,BP_Switch,WBP_Menu")},
		{TEXT("tag value"), Make([&](FARFilter& F) { F.TagsAndValues.Add(TEXT("ParentClass"), FString(TEXT("/Script/CoreUObject.Class'/Script/UMG.UserWidget'"))); }), TEXT("WBP_Menu")},
		{TEXT("package names"), Make([&](FARFilter& F) { F.PackageNames.Add(TEXT("/Game/audio/Click")); F.PackageNames.Add(TEXT("/Game/A_Root")); }), TEXT("A_Root,Click")},
		{TEXT("object paths"), Make([&](FARFilter& F) { F.SoftObjectPaths.Add(FSoftObjectPath(TEXT("/Game/materials/M_Base.M_Base"))); }), TEXT("M_Base")},
		{TEXT("root path only"), Make([&](FARFilter& F) { F.PackagePaths.Add(TEXT("/Game")); }), TEXT("A_Root")},
		{TEXT("outside /Game"), Make([&](FARFilter& F) { F.PackagePaths.Add(TEXT("/Engine")); F.bRecursivePaths = true; }), TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		TArray<FAssetData> Found;
		Registry().GetAssets(Case.Filter, Found);
		EXPECT_EQ(Join(Names(Found)), FString(Case.Expected)) << ToUtf8Std(Case.Label);
	}
	TArray<FAssetData> ByClass;
	Registry().GetAssetsByClass(UWidgetBlueprint::StaticClass()->GetStructPathName(), ByClass, true);
	EXPECT_EQ(Join(Names(ByClass)), FString(TEXT("EUW_Tool,WBP_Menu")));
	TArray<FAssetData> ByPath;
	Registry().GetAssetsByPath(TEXT("/Game/UI"), ByPath);
	EXPECT_EQ(ByPath.Num(), 2);
	EXPECT_TRUE(ByPath[0].IsInstanceOf(UBlueprint::StaticClass()));
	EXPECT_EQ(ByPath[0].GetClass(), UEditorUtilityWidgetBlueprint::StaticClass());
	EXPECT_TRUE(Registry().HasAssets(TEXT("/Game/Characters"), true));
	EXPECT_FALSE(Registry().HasAssets(TEXT("/Game/Characters"), false));
}

TEST(AssetRegistryQuery, SubPaths)
{
	FTestProject Project;
	TArray<FString> Direct;
	Registry().GetSubPaths(TEXT("/Game"), Direct, false);
	EXPECT_EQ(Join(Direct), FString(TEXT("/Game/Blueprints,/Game/Characters,/Game/Empty,/Game/Other,/Game/UI,/Game/audio,/Game/materials")));
	TArray<FString> All;
	Registry().GetSubPaths(TEXT("/Game/"), All, true);
	EXPECT_EQ(Join(All), FString(TEXT("/Game/Blueprints,/Game/Blueprints/Sub,/Game/Characters,/Game/Characters/Hero,/Game/Empty,/Game/Empty/Deeper,/Game/Other,/Game/UI,/Game/audio,/Game/materials")));
	TArray<FString> Leaf;
	Registry().GetSubPaths(TEXT("/Game/materials"), Leaf, true);
	EXPECT_EQ(Leaf.Num(), 0);
	EXPECT_TRUE(Registry().PathExists(TEXT("/Game/Empty/Deeper")));
	EXPECT_FALSE(Registry().PathExists(TEXT("/Game/Nope")));
}

TEST(AssetRegistryMemory, CreatedAssetsComeAfterScannedOnes)
{
	FTestProject Project;
	UPackage* Package = CreatePackage(TEXT("/Game/Generated/New/BP_Made"));
	UBlueprint* Blueprint = NewObject<UBlueprint>(Package, TEXT("BP_Made"), RF_Public | RF_Standalone);
	Blueprint->ParentClass = AActor::StaticClass();
	int32 Added = 0;
	FDelegateHandle Handle = Registry().OnAssetAdded().AddLambda([&Added](const FAssetData&) { ++Added; });
	FAssetRegistryModule::AssetCreated(Blueprint);
	Registry().AssetCreated(Blueprint);
	Registry().OnAssetAdded().Remove(Handle);
	EXPECT_EQ(Added, 1) << "a second notification updates the same entry";

	FARFilter Filter;
	Filter.ClassPaths.Add(UBlueprint::StaticClass()->GetStructPathName());
	Filter.PackagePaths.Add(TEXT("/Game"));
	Filter.bRecursivePaths = true;
	TArray<FAssetData> Found;
	Registry().GetAssets(Filter, Found);
	EXPECT_EQ(Join(Names(Found)), FString(TEXT("BP_Door,BP_Lamp,BP_Switch,BP_Made")));
	EXPECT_EQ(Found.Last().TagsAndValues.FindTag(TEXT("ParentClass")).AsString(), FString(TEXT("/Script/CoreUObject.Class'/Script/Engine.Actor'")));
	EXPECT_EQ(Found.Last().GetAsset(), Blueprint);
	Filter.bIncludeOnlyOnDiskAssets = true;
	Found.Reset();
	Registry().GetAssets(Filter, Found);
	EXPECT_EQ(Join(Names(Found)), FString(TEXT("BP_Door,BP_Lamp,BP_Switch")));
	EXPECT_TRUE(Registry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Generated/New/BP_Made.BP_Made"))).IsValid());
	EXPECT_FALSE(Registry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Generated/New/BP_Made.BP_Made")), true).IsValid());
	TArray<FString> Paths;
	Registry().GetSubPaths(TEXT("/Game/Generated"), Paths, true);
	EXPECT_EQ(Join(Paths), FString(TEXT("/Game/Generated/New")));

	// Saving puts it on disk; deleting takes it out.
	FSavePackageArgs Args;
	ASSERT_TRUE(UPackage::SavePackage(Package, Blueprint, nullptr, Args));
	EXPECT_TRUE(Registry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Generated/New/BP_Made.BP_Made")), true).IsValid());
	EXPECT_TRUE(fs::exists(Project.Root / "Content/Generated/New/BP_Made.uasset"));
	Registry().AssetDeleted(Blueprint);
	EXPECT_FALSE(Registry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Generated/New/BP_Made.BP_Made"))).IsValid());
	Blueprint->MarkAsGarbage();
	Package->MarkAsGarbage();

	// A new scan finds the saved file in its place in the folder order.
	UE::AssetRegistry::Headless::ScanProjectContent(FromUtf8Std((Project.Root / "Content").string()));
	Found.Reset();
	Filter.bIncludeOnlyOnDiskAssets = false;
	Registry().GetAssets(Filter, Found);
	EXPECT_EQ(Join(Names(Found)), FString(TEXT("BP_Door,BP_Lamp,BP_Switch,BP_Made")));
}

TEST(DemoContent, ListsAndLoadsEveryAsset)
{
	check(UWidgetBlueprint::StaticClass() && UEditorUtilityWidgetBlueprint::StaticClass() && UControlRigBlueprint::StaticClass());
	UE::AssetRegistry::Headless::ResetRegistry();
	const FString Content = FromUtf8Std((fs::path(HE_SOURCE_DIR) / "Projects/Demo/Content").string());
	const int32 Count = UE::AssetRegistry::Headless::ScanProjectContent(Content);
	EXPECT_GE(Count, 9);

	// The Blueprint listing's query: class UBlueprint with subclasses under /Game.
	FARFilter Filter;
	Filter.ClassPaths.Add(UBlueprint::StaticClass()->GetStructPathName());
	Filter.PackagePaths.Add(TEXT("/Game"));
	Filter.bRecursivePaths = true;
	Filter.bRecursiveClasses = true;
	TArray<FAssetData> Blueprints;
	Registry().GetAssets(Filter, Blueprints);
	EXPECT_EQ(Join(Names(Blueprints)), FString(TEXT("BP_Door,BP_Lamp,BP_Pickup,BP_Hero,CR_Hero,CR_HeroPreview,EUW_AssetTool,WBP_HUD,WBP_MainMenu")));
	for (const FAssetData& Asset : Blueprints)
	{
		const bool bHasParent = Asset.TagsAndValues.FindTag(TEXT("ParentClass")).IsSet();
		EXPECT_EQ(bHasParent, Asset.AssetName != FName(TEXT("BP_Lamp"))) << ToUtf8Std(Asset.AssetName.ToString());
	}
	TArray<FString> Folders;
	Registry().GetSubPaths(TEXT("/Game"), Folders, true);
	Folders.Sort([](const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; });
	EXPECT_EQ(Join(Folders), FString(TEXT("/Game/audio,/Game/Blueprints,/Game/Blueprints/Pickups,/Game/Characters,/Game/Characters/Hero,/Game/materials,/Game/Meshes,/Game/Textures,/Game/Textures/Generated,/Game/UI,/Game/UI/Tools")));

	TArray<FAssetData> All;
	Registry().GetAllAssets(All);
	for (const FAssetData& Asset : All)
	{
		UObject* Loaded = Asset.GetAsset();
		ASSERT_NE(Loaded, nullptr) << ToUtf8Std(Asset.GetObjectPathString());
		EXPECT_EQ(Loaded->GetClass()->GetStructPathName(), Asset.AssetClassPath);
	}
	UBlueprint* Door = LoadObject<UBlueprint>(nullptr, TEXT("/Game/Blueprints/BP_Door.BP_Door"));
	ASSERT_NE(Door, nullptr);
	ASSERT_NE(Door->GeneratedClass.Get(), nullptr);
	EXPECT_EQ(Door->GeneratedClass->GetPathName(), FString(TEXT("/Game/Blueprints/BP_Door.BP_Door_C")));

	TArray<UObject*> Packages;
	GetObjectsOfClass(UPackage::StaticClass(), Packages);
	for (UObject* Package : Packages)
	{
		if (Package->GetName().StartsWith(TEXT("/Game/")))
		{
			UE::AssetFile::UnloadPackage((UPackage*)Package);
		}
	}
	UE::AssetRegistry::Headless::ResetRegistry();
}
