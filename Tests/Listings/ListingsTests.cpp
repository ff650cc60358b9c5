// Asset listings (the shared builder and the Blueprint listing) and the content-folder listing, on
// small projects that each test writes and the asset registry scans. Replies are compared as the
// compact JSON text the routes send.
#include "TrelvikAssetListing.h"
#include "TrelvikHelpers.h"
#include "Endpoints/TrelvikEndpoints.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Animation/AnimBlueprint.h"
#include "ControlRigBlueprint.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "EditorUtilityBlueprint.h"
#include "EditorUtilityWidgetBlueprint.h"
#include "Engine/Blueprint.h"
#include "GameFramework/Actor.h"
#include "Headless/AssetRegistryStartup.h"
#include "Headless/StringConv.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "WidgetBlueprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
	const char* const BlueprintClass = "/Script/Engine.Blueprint";
	const char* const WidgetClass = "/Script/UMGEditor.WidgetBlueprint";
	const char* const UtilityWidgetClass = "/Script/Blutility.EditorUtilityWidgetBlueprint";
	const char* const ControlRigClass = "/Script/ControlRigDeveloper.ControlRigBlueprint";
	const char* const AnimClass = "/Script/Engine.AnimBlueprint";
	const char* const UtilityClass = "/Script/Blutility.EditorUtilityBlueprint";
	const char* const ActorParent = "Tag ParentClass=/Script/CoreUObject.Class'/Script/Engine.Actor'\n";

	struct FAssetFile
	{
		std::string Path;   // below the content folder, without extension
		std::string Class;
		std::string Tags;   // "Tag Name=Value\n" lines
	};

	/** Writes one asset file in the project format (header, then a minimal body). */
	void WriteAssetFile(const fs::path& ContentDir, const FAssetFile& File)
	{
		const fs::path Target = ContentDir / (File.Path + ".uasset");
		fs::create_directories(Target.parent_path());
		const std::string Name = Target.stem().string();
		std::ofstream(Target, std::ios::binary) << "TextAsset 1\nClass=" << File.Class << "\n" << File.Tags << "\nBegin Object Class="
												 << File.Class << " Name=\"" << Name << "\"\nEnd Object\n";
	}

	/**
	 * A project folder of its own, scanned into a fresh registry as /Game. Extra content roots
	 * (other plug-ins, engine content) can be mounted beside it; all is undone at the end.
	 */
	class FListingProject
	{
	public:
		explicit FListingProject(const std::vector<FAssetFile>& Files, const std::vector<std::string>& EmptyFolders = {})
		{
			// The modules of the Blueprint kinds are loaded, as in the editor: their classes exist.
			check(UWidgetBlueprint::StaticClass() && UEditorUtilityWidgetBlueprint::StaticClass() && UControlRigBlueprint::StaticClass()
				&& UAnimBlueprint::StaticClass() && UEditorUtilityBlueprint::StaticClass());
			static int32 Counter = 0;
			Root = fs::temp_directory_path() / ("listings-test-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
			fs::remove_all(Root);
			fs::create_directories(Root / "Content");
			for (const FAssetFile& File : Files)
			{
				WriteAssetFile(Root / "Content", File);
			}
			for (const std::string& Folder : EmptyFolders)
			{
				fs::create_directories(Root / "Content" / Folder);
			}
			UE::AssetRegistry::Headless::ResetRegistry();
			UE::AssetRegistry::Headless::ScanProjectContent(FromUtf8Std((Root / "Content").string()));
		}

		~FListingProject()
		{
			for (const auto& Mount : Mounts)
			{
				FPackageName::UnRegisterMountPoint(Mount.first, Mount.second);
			}
			for (UObject* Object : Made)
			{
				Registry().AssetDeleted(Object);
				Object->MarkAsGarbage();
				Object->GetOutermost()->MarkAsGarbage();
			}
			UE::AssetRegistry::Headless::ResetRegistry();
			std::error_code Error;
			fs::remove_all(Root, Error);
		}

		/** Mounts another content root ("/SomePlugin") holding the given files and scans it. */
		void MountOther(const FString& RootPath, const std::vector<FAssetFile>& Files)
		{
			const fs::path Dir = Root / ("Mount" + std::to_string(Mounts.size()));
			fs::create_directories(Dir);
			for (const FAssetFile& File : Files)
			{
				WriteAssetFile(Dir, File);
			}
			const FString ContentPath = FromUtf8Std(Dir.string()) + TEXT("/");
			FPackageName::RegisterMountPoint(RootPath + TEXT("/"), ContentPath);
			Mounts.emplace_back(RootPath + TEXT("/"), ContentPath);
			Registry().ScanPathsSynchronous({RootPath}, true);
		}

		/** A Blueprint made in memory and reported to the registry (not saved). */
		UBlueprint* MakeBlueprintInMemory(const FString& PackageName)
		{
			UPackage* Package = CreatePackage(*PackageName);
			UBlueprint* Blueprint = NewObject<UBlueprint>(Package, *FPackageName::GetLongPackageAssetName(PackageName), RF_Public | RF_Standalone);
			Blueprint->ParentClass = AActor::StaticClass();
			FAssetRegistryModule::AssetCreated(Blueprint);
			Made.push_back(Blueprint);
			return Blueprint;
		}

		static IAssetRegistry& Registry()
		{
			return FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();
		}

		fs::path Root;

	private:
		std::vector<std::pair<FString, FString>> Mounts;
		std::vector<UObject*> Made;
	};

	std::string Text(const TSharedPtr<FJsonObject>& Object)
	{
		return ToUtf8Std(JsonObjectToString(Object));
	}

	/** The `name`s of a listing's entries, comma-separated. */
	std::string EntryNames(const TSharedPtr<FJsonObject>& Listing, const FString& PluralKey)
	{
		std::string Names;
		for (const TSharedPtr<FJsonValue>& Entry : Listing->GetArrayField(PluralKey))
		{
			Names += (Names.empty() ? "" : ",") + ToUtf8Std(Entry->AsObject()->GetStringField(TEXT("name")));
		}
		return Names;
	}

	std::string BlueprintEntry(const std::string& Name, const std::string& PackagePath, const std::string& Class, const char* Parent)
	{
		std::string Entry = "{\"name\":\"" + Name + "\",\"path\":\"" + PackagePath + "/" + Name + "." + Name + "\",\"class\":\"" + Class + "\"";
		if (Parent)
		{
			Entry += std::string(",\"parentClass\":\"") + Parent + "\"";
		}
		return Entry + ",\"packagePath\":\"" + PackagePath + "\"}";
	}

	FTopLevelAssetPath ClassPathOf(const char* Path)
	{
		return FTopLevelAssetPath(FromUtf8Std(Path));
	}
}

// ---- The Blueprint listing -----------------------------------------------------------------------

TEST(BlueprintListing, EveryKindOfBlueprintWithItsOwnClassAndKeysInOrder)
{
	FListingProject Project({
		{"BP_Root", BlueprintClass, ActorParent},
		{"Characters/ABP_Walk", AnimClass, "Tag ParentClass=/Script/CoreUObject.Class'/Script/Engine.AnimInstance'\n"},
		{"Tools/EUB_Batch", UtilityClass, "Tag ParentClass=/Script/CoreUObject.Class'/Script/Blutility.EditorUtilityObject'\n"},
		{"Blueprints/BP_Door", BlueprintClass, std::string(ActorParent) + "Tag BlueprintType=BPTYPE_Normal\n"},
		{"Blueprints/BP_Lamp", BlueprintClass, "Tag BlueprintType=BPTYPE_Normal\n"},
		{"Blueprints/BP_Blank", BlueprintClass, "Tag ParentClass=\n"},
		{"Meshes/SM_Rock", "/Script/Engine.StaticMesh", ""},
		{"Rigs/CR_Arm", ControlRigClass, "Tag ParentClass=/Script/CoreUObject.Class'/Script/ControlRig.ControlRig'\n"},
		{"UI/Tools/EUW_Tool", UtilityWidgetClass, "Tag ParentClass=/Script/CoreUObject.Class'/Script/Blutility.EditorUtilityWidget'\n"},
		{"UI/WBP_Menu", WidgetClass, "Tag ParentClass=/Script/CoreUObject.Class'/Script/UMG.UserWidget'\n"},
		{"materials/M_Base", "/Script/Engine.Material", "Tag ParentClass=/Script/CoreUObject.Class'/Script/Engine.Actor'\n"},
	});

	const std::string Expected = "{\"blueprints\":["
		+ BlueprintEntry("BP_Root", "/Game", BlueprintClass, "/Script/CoreUObject.Class'/Script/Engine.Actor'") + ","
		+ BlueprintEntry("BP_Blank", "/Game/Blueprints", BlueprintClass, "") + ","
		+ BlueprintEntry("BP_Door", "/Game/Blueprints", BlueprintClass, "/Script/CoreUObject.Class'/Script/Engine.Actor'") + ","
		+ BlueprintEntry("BP_Lamp", "/Game/Blueprints", BlueprintClass, nullptr) + ","
		+ BlueprintEntry("ABP_Walk", "/Game/Characters", AnimClass, "/Script/CoreUObject.Class'/Script/Engine.AnimInstance'") + ","
		+ BlueprintEntry("CR_Arm", "/Game/Rigs", ControlRigClass, "/Script/CoreUObject.Class'/Script/ControlRig.ControlRig'") + ","
		+ BlueprintEntry("EUB_Batch", "/Game/Tools", UtilityClass, "/Script/CoreUObject.Class'/Script/Blutility.EditorUtilityObject'") + ","
		+ BlueprintEntry("EUW_Tool", "/Game/UI/Tools", UtilityWidgetClass, "/Script/CoreUObject.Class'/Script/Blutility.EditorUtilityWidget'") + ","
		+ BlueprintEntry("WBP_Menu", "/Game/UI", WidgetClass, "/Script/CoreUObject.Class'/Script/UMG.UserWidget'")
		+ "],\"count\":9}";
	EXPECT_EQ(Text(HandleListBlueprints()), Expected);
}

TEST(BlueprintListing, KeepsTheRegistryOrderInsteadOfSorting)
{
	// Byte-wise folder order puts upper case first (BP_C before BP_d, Zeta before alpha); assets made
	// in memory come after every scanned one, whatever their names.
	FListingProject Project({
		{"BP_d", BlueprintClass, ""},
		{"BP_C", BlueprintClass, ""},
		{"alpha/BP_B", BlueprintClass, ""},
		{"Zeta/BP_A", BlueprintClass, ""},
	});
	Project.MakeBlueprintInMemory(TEXT("/Game/Aaa/BP_0"));

	const TSharedPtr<FJsonObject> Listing = HandleListBlueprints();
	EXPECT_EQ(EntryNames(Listing, TEXT("blueprints")), "BP_C,BP_d,BP_A,BP_B,BP_0");
	EXPECT_EQ(Listing->GetIntegerField(TEXT("count")), 5);
	const TSharedPtr<FJsonObject> Made = Listing->GetArrayField(TEXT("blueprints")).Last()->AsObject();
	EXPECT_EQ(Text(Made), BlueprintEntry("BP_0", "/Game/Aaa", BlueprintClass, "/Script/CoreUObject.Class'/Script/Engine.Actor'"))
		<< "an asset known only in memory is listed with the tags of its object";
}

TEST(BlueprintListing, NothingOutsideGame)
{
	FListingProject Project({{"Blueprints/BP_Inside", BlueprintClass, ""}});
	// Other content roots, one of them sharing the "/Game" prefix, and an asset made in engine content.
	Project.MountOther(TEXT("/GameExtra"), {{"BP_Neighbour", BlueprintClass, ""}, {"Deep/BP_Deeper", BlueprintClass, ""}});
	Project.MountOther(TEXT("/SomePlugin"), {{"Widgets/WBP_Plugin", WidgetClass, ""}});
	Project.MakeBlueprintInMemory(TEXT("/Engine/Made/BP_EngineSide"));

	TArray<FAssetData> Everything;
	FListingProject::Registry().GetAllAssets(Everything);
	ASSERT_EQ(Everything.Num(), 5) << "the other roots were scanned";

	EXPECT_EQ(Text(HandleListBlueprints()), "{\"blueprints\":[" + BlueprintEntry("BP_Inside", "/Game/Blueprints", BlueprintClass, nullptr) + "],\"count\":1}");
	EXPECT_EQ(Text(HandleContentFolders()), "{\"success\":true,\"folders\":[\"/Game\",\"/Game/Blueprints\"],\"total\":2}");
}

TEST(BlueprintListing, ProjectsWithoutBlueprintsGiveAnEmptyArray)
{
	const std::vector<std::vector<FAssetFile>> Projects = {
		{},
		{{"Meshes/SM_Rock", "/Script/Engine.StaticMesh", ""}, {"M_Base", "/Script/Engine.Material", "Tag ParentClass=X\n"}},
	};
	for (const std::vector<FAssetFile>& Files : Projects)
	{
		FListingProject Project(Files);
		EXPECT_EQ(Text(HandleListBlueprints()), "{\"blueprints\":[],\"count\":0}") << Files.size() << " files";
	}
}

// ---- The shared listing builder (as the other listing routes use it) ------------------------------

TEST(AssetListing, KeysFollowNameAndPathInTheRouteOrder)
{
	FListingProject Project({
		{"Textures/T_Full", "/Script/Engine.Texture2D", "Tag Format=PF_B8G8R8A8\nTag Dimensions=64x32\nTag Parent=/Game/M.M\n"},
		{"Textures/T_Zero", "/Script/Engine.Texture2D", ""},
	});

	struct FCase
	{
		const char* Label;
		TArray<FTrelvikListingField> Fields;
		const char* Expected;
	};
	const FTrelvikListingFieldWriter LoadedExtras = [](const FAssetData& Asset, FJsonObject& Entry)
	{
		Entry.SetNumberField(TEXT("nameLength"), Asset.AssetName.ToString().Len());
		Entry.SetBoolField(TEXT("root"), Asset.PackagePath == FName(TEXT("/Game")));
	};
	const FCase Cases[] = {
		{"default: package path only", FTrelvikListingQuery(FTopLevelAssetPath(), false).Fields,
			"{\"name\":\"T_Full\",\"path\":\"/Game/Textures/T_Full.T_Full\",\"packagePath\":\"/Game/Textures\"},"
			"{\"name\":\"T_Zero\",\"path\":\"/Game/Textures/T_Zero.T_Zero\",\"packagePath\":\"/Game/Textures\"}"},
		{"tags after the package path, in the route's order, absent ones left out",
			{FTrelvikListingField::PackagePath(), FTrelvikListingField::Tag(TEXT("dimensions"), TEXT("Dimensions")), FTrelvikListingField::Tag(TEXT("format"), TEXT("Format"))},
			"{\"name\":\"T_Full\",\"path\":\"/Game/Textures/T_Full.T_Full\",\"packagePath\":\"/Game/Textures\",\"dimensions\":\"64x32\",\"format\":\"PF_B8G8R8A8\"},"
			"{\"name\":\"T_Zero\",\"path\":\"/Game/Textures/T_Zero.T_Zero\",\"packagePath\":\"/Game/Textures\"}"},
		{"class before the package path, a tag after it",
			{FTrelvikListingField::ClassPath(TEXT("class")), FTrelvikListingField::PackagePath(), FTrelvikListingField::Tag(TEXT("parent"), TEXT("Parent"))},
			"{\"name\":\"T_Full\",\"path\":\"/Game/Textures/T_Full.T_Full\",\"class\":\"/Script/Engine.Texture2D\",\"packagePath\":\"/Game/Textures\",\"parent\":\"/Game/M.M\"},"
			"{\"name\":\"T_Zero\",\"path\":\"/Game/Textures/T_Zero.T_Zero\",\"class\":\"/Script/Engine.Texture2D\",\"packagePath\":\"/Game/Textures\"}"},
		{"no package path (the MetaSound shape)", {FTrelvikListingField::FixedText(TEXT("type"), TEXT("Source"))},
			"{\"name\":\"T_Full\",\"path\":\"/Game/Textures/T_Full.T_Full\",\"type\":\"Source\"},"
			"{\"name\":\"T_Zero\",\"path\":\"/Game/Textures/T_Zero.T_Zero\",\"type\":\"Source\"}"},
		{"a route's own writer at its place", {FTrelvikListingField::PackagePath(), FTrelvikListingField::Custom(LoadedExtras)},
			"{\"name\":\"T_Full\",\"path\":\"/Game/Textures/T_Full.T_Full\",\"packagePath\":\"/Game/Textures\",\"nameLength\":6,\"root\":false},"
			"{\"name\":\"T_Zero\",\"path\":\"/Game/Textures/T_Zero.T_Zero\",\"packagePath\":\"/Game/Textures\",\"nameLength\":6,\"root\":false}"},
	};
	for (const FCase& Case : Cases)
	{
		FTrelvikListingQuery Query(ClassPathOf("/Script/Engine.Texture2D"), false);
		Query.Fields = Case.Fields;
		FTrelvikAssetListing Listing(TEXT("textures"));
		EXPECT_EQ(Listing.AddQuery(Query), 2) << Case.Label;
		EXPECT_EQ(Text(Listing.ToJson()), std::string("{\"textures\":[") + Case.Expected + "],\"count\":2}") << Case.Label;
	}
}

TEST(AssetListing, QueriesFillOneArrayInTheirOrder)
{
	FListingProject Project({
		{"Kinds/BP_Plain", BlueprintClass, ""},
		{"Kinds/WBP_Panel", WidgetClass, ""},
		{"Tools/EUW_Tool", UtilityWidgetClass, ""},
		{"Tools/CR_Rig", ControlRigClass, ""},
		{"Sounds/MSS_Hum", "/Script/MetasoundEngine.MetaSoundSource", ""},
		{"Sounds/MSP_Mix", "/Script/MetasoundEngine.MetaSoundPatch", ""},
	});

	struct FQuerySpec
	{
		const char* Class;
		bool bRecursive;
		std::vector<const char*> Excluded;
		const char* Type;
	};
	struct FCase
	{
		const char* Label;
		std::vector<FQuerySpec> Queries;
		const char* Expected; // name:type entries in reply order
	};
	const FCase Cases[] = {
		{"subclasses counted, one kind left out, then that kind alone",
			{{BlueprintClass, true, {WidgetClass}, "Other"}, {WidgetClass, true, {}, "Widget"}},
			"BP_Plain:Other,CR_Rig:Other,WBP_Panel:Widget,EUW_Tool:Widget"},
		{"subclasses not counted", {{BlueprintClass, false, {}, "Exact"}}, "BP_Plain:Exact"},
		{"an asset found by two queries is listed twice",
			{{BlueprintClass, false, {}, "First"}, {BlueprintClass, true, {}, "Second"}},
			"BP_Plain:First,BP_Plain:Second,WBP_Panel:Second,CR_Rig:Second,EUW_Tool:Second"},
		{"classes of a module that is not loaded, named by path",
			{{"/Script/MetasoundEngine.MetaSoundSource", false, {}, "Source"}, {"/Script/MetasoundEngine.MetaSoundPatch", false, {}, "Patch"}},
			"MSS_Hum:Source,MSP_Mix:Patch"},
		{"a class nobody has", {{"/Script/Niagara.NiagaraSystem", false, {}, "System"}}, ""},
		{"redirectors are filtered out for the editor", {{"/Script/CoreUObject.ObjectRedirector", false, {}, "Redirector"}}, ""},
	};
	// A redirector left behind by a move: listed by the registry, never by a listing.
	WriteAssetFile(Project.Root / "Content", {"Kinds/BP_Moved", "/Script/CoreUObject.ObjectRedirector", ""});
	UE::AssetRegistry::Headless::ScanProjectContent(FromUtf8Std((Project.Root / "Content").string()));

	for (const FCase& Case : Cases)
	{
		FTrelvikAssetListing Listing(TEXT("things"));
		int32 Added = 0;
		for (const FQuerySpec& Spec : Case.Queries)
		{
			FTrelvikListingQuery Query(ClassPathOf(Spec.Class), Spec.bRecursive);
			for (const char* Excluded : Spec.Excluded)
			{
				Query.ExcludedClassPaths.Add(ClassPathOf(Excluded));
			}
			Query.Fields = {FTrelvikListingField::FixedText(TEXT("type"), FromUtf8Std(Spec.Type))};
			Added += Listing.AddQuery(Query);
		}
		const TSharedPtr<FJsonObject> Reply = Listing.ToJson();
		std::string Got;
		for (const TSharedPtr<FJsonValue>& Entry : Reply->GetArrayField(TEXT("things")))
		{
			Got += (Got.empty() ? "" : ",") + ToUtf8Std(Entry->AsObject()->GetStringField(TEXT("name")) + TEXT(":") + Entry->AsObject()->GetStringField(TEXT("type")));
		}
		EXPECT_EQ(Got, Case.Expected) << Case.Label;
		EXPECT_EQ(Reply->GetIntegerField(TEXT("count")), Added) << Case.Label;
		EXPECT_EQ(Reply->Values.Num(), 2) << Case.Label << ": the plural key and count, nothing else";
	}

	TArray<FAssetData> Redirectors;
	FARFilter Filter;
	Filter.ClassPaths.Add(ClassPathOf("/Script/CoreUObject.ObjectRedirector"));
	FListingProject::Registry().GetAssets(Filter, Redirectors, false);
	EXPECT_EQ(Redirectors.Num(), 1) << "the registry itself knows the redirector";
}

// ---- The content-folder listing ------------------------------------------------------------------

TEST(ContentFolders, GameFirstThenSubFoldersSortedIgnoringCase)
{
	struct FCase
	{
		const char* Label;
		std::vector<std::string> Folders;
		const char* Expected;
	};
	const FCase Cases[] = {
		{"empty project", {}, "{\"success\":true,\"folders\":[\"/Game\"],\"total\":1}"},
		{"b and A", {"b", "A"}, "{\"success\":true,\"folders\":[\"/Game\",\"/Game/A\",\"/Game/b\"],\"total\":3}"},
		{"Zed and apple (bytes would put Zed first)", {"Zed", "apple"}, "{\"success\":true,\"folders\":[\"/Game\",\"/Game/apple\",\"/Game/Zed\"],\"total\":3}"},
		{"every depth, each folder by its whole path", {"b", "A/z", "B2", "c", "a_x/Deep/Deeper"},
			"{\"success\":true,\"folders\":[\"/Game\",\"/Game/A\",\"/Game/A/z\",\"/Game/a_x\",\"/Game/a_x/Deep\",\"/Game/a_x/Deep/Deeper\",\"/Game/b\",\"/Game/B2\",\"/Game/c\"],\"total\":9}"},
	};
	for (const FCase& Case : Cases)
	{
		FListingProject Project({}, Case.Folders);
		EXPECT_EQ(Text(HandleContentFolders()), Case.Expected) << Case.Label;
	}
}

TEST(ContentFolders, AtMost500EntriesWithTruncatedAbove)
{
	struct FCase
	{
		int32 SubFolders;
		bool bTruncated;
	};
	for (const FCase& Case : {FCase{499, false}, FCase{500, true}})
	{
		// Even numbers in lower case, odd in upper case: by bytes every "F" folder sorts before
		// every "f" folder, ignoring case they interleave by number.
		std::vector<std::string> Folders;
		for (int32 Index = 0; Index < Case.SubFolders; ++Index)
		{
			char Name[8];
			std::snprintf(Name, sizeof(Name), "%c%03d", Index % 2 ? 'F' : 'f', Index);
			Folders.push_back(Name);
		}
		FListingProject Project({}, Folders);
		const TSharedPtr<FJsonObject> Reply = HandleContentFolders();
		const TArray<TSharedPtr<FJsonValue>>& Listed = Reply->GetArrayField(TEXT("folders"));

		ASSERT_EQ(Listed.Num(), 500) << Case.SubFolders;
		EXPECT_EQ(Listed[0]->AsString(), FString(TEXT("/Game")));
		for (int32 Index = 1; Index < Listed.Num(); ++Index)
		{
			char Name[16];
			std::snprintf(Name, sizeof(Name), "/Game/%c%03d", (Index - 1) % 2 ? 'F' : 'f', Index - 1);
			ASSERT_EQ(ToUtf8Std(Listed[Index]->AsString()), Name) << Case.SubFolders << " sub-folders, entry " << Index;
		}
		EXPECT_EQ(Reply->GetIntegerField(TEXT("total")), Case.SubFolders + 1);
		EXPECT_EQ(Reply->HasField(TEXT("truncated")), Case.bTruncated) << Case.SubFolders;
		// The sorted list's last entry (F499) is the one left out at 500 sub-folders.
		const std::string Tail = Case.bTruncated ? "\"/Game/f498\"],\"total\":501,\"truncated\":true}" : "\"/Game/f498\"],\"total\":500}";
		const std::string Whole = Text(Reply);
		EXPECT_EQ(Whole.substr(Whole.size() - std::min(Whole.size(), Tail.size())), Tail) << Case.SubFolders;
		EXPECT_EQ(Whole.find("/Game/F499"), std::string::npos) << Case.SubFolders;
	}
}
