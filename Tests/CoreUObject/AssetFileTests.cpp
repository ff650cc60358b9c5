// Object text and asset files: parsing, import/export, loading from a fixture project, saving,
// and keeping what the reader does not know.
#include "TestTypes.h"
#include "Headless/AssetFiles.h"
#include "Headless/ObjectText.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "Engine/Blueprint.h"
#include "GameFramework/Actor.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace UE::CoreUObject;
namespace fs = std::filesystem;

namespace
{
	/** A copy of the fixture project mounted as /Game, removed (and its packages unloaded) at the end. */
	class FFixtureProject
	{
	public:
		FFixtureProject()
		{
			static int32 Counter = 0;
			Root = fs::temp_directory_path() / ("uobject-fixture-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
			fs::remove_all(Root);
			fs::copy(fs::path(HE_SOURCE_DIR) / "Tests/CoreUObject/Fixtures/Project", Root, fs::copy_options::recursive);
			FPackageName::RegisterMountPoint(TEXT("/Game/"), FromUtf8Std((Root / "Content").string()));
		}
		~FFixtureProject()
		{
			TArray<UObject*> Packages;
			GetObjectsOfClass(UPackage::StaticClass(), Packages);
			for (UObject* Package : Packages)
			{
				if (Package->GetName().StartsWith(TEXT("/Game/")))
				{
					UE::AssetFile::UnloadPackage((UPackage*)Package);
				}
			}
			std::error_code Error;
			fs::remove_all(Root, Error);
		}
		std::string ReadContent(const std::string& Relative) const
		{
			std::ifstream File(Root / "Content" / Relative);
			std::stringstream Stream;
			Stream << File.rdbuf();
			return Stream.str();
		}
		fs::path Root;
	};
}

TEST(ObjectText, ParsesTheEnginesTwoPassForm)
{
	const TCHAR* Text =
		TEXT("Begin Map\r\n")
		TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"K2Node_CallFunction_1\" ExportPath=\"/Script/BlueprintGraph.K2Node_CallFunction'/Game/A.A:EventGraph.K2Node_CallFunction_1'\"\r\n")
		TEXT("   Begin Object Class=/Script/PCG.PCGPin Name=\"Pin_0\"\r\n")
		TEXT("   End Object\r\n")
		TEXT("   Begin Object Name=\"Pin_0\"\r\n")
		TEXT("      \"Label\"=\"In\"\r\n")
		TEXT("   End Object\r\n")
		TEXT("   bIsPureFunc=True\r\n")
		TEXT("   Items(3)=(A=1)\r\n")
		TEXT("   CustomProperties Pin (PinId=D4A5,PinName=\"execute\",)\r\n")
		TEXT("End Object\r\n")
		TEXT("End Map\r\n");
	TArray<TSharedPtr<FObjectTextBlock>> Blocks;
	FString Error;
	ASSERT_TRUE(ParseObjectText(Text, Blocks, &Error)) << U8(Error);
	ASSERT_EQ(Blocks.Num(), 1);
	const FObjectTextBlock& Node = *Blocks[0];
	EXPECT_EQ(Node.ClassPath, FString(TEXT("/Script/BlueprintGraph.K2Node_CallFunction")));
	EXPECT_EQ(Node.Name, FString(TEXT("K2Node_CallFunction_1")));
	ASSERT_NE(Node.FindAttribute(TEXT("ExportPath")), nullptr);
	ASSERT_EQ(Node.Children.Num(), 1) << "declaration and definition of Pin_0 are one block";
	EXPECT_EQ(Node.Children[0]->Properties.Num(), 1);
	EXPECT_EQ(Node.Children[0]->Properties[0].Name, FString(TEXT("Label")));
	ASSERT_EQ(Node.Properties.Num(), 2);
	EXPECT_EQ(Node.Properties[1].Name, FString(TEXT("Items")));
	EXPECT_EQ(Node.Properties[1].Index, 3);
	EXPECT_EQ(Node.Properties[1].Value, FString(TEXT("(A=1)")));
	ASSERT_EQ(Node.CustomProperties.Num(), 1);
	EXPECT_EQ(Node.CustomProperties[0], FString(TEXT("Pin (PinId=D4A5,PinName=\"execute\",)")));

	struct FCase
	{
		const TCHAR* Text;
		bool bOk;
		int32 Blocks;
	};
	const FCase Cases[] = {
		{TEXT(""), true, 0},
		{TEXT("just some text\nwith = signs"), true, 0},
		{TEXT("Begin Object Class=/Script/X.Y Name=\"A\"\n"), false, 1},
		{TEXT("End Object\n"), false, 0},
		{TEXT("Begin Object Class=/Script/X.Y Name=\"A\"\nBegin Object Class=/Script/X.Z Name=\"B\"\nEnd Object\n"), false, 1},
	};
	for (const FCase& Case : Cases)
	{
		TArray<TSharedPtr<FObjectTextBlock>> Parsed;
		EXPECT_EQ(ParseObjectText(Case.Text, Parsed), Case.bOk) << U8(Case.Text);
		EXPECT_EQ(Parsed.Num(), Case.Blocks) << U8(Case.Text);
	}
}

TEST(ObjectText, ExportImportRoundTripWithSubobjectReferences)
{
	UPackage* Source = CreatePackage(TEXT("/Temp/ObjectTextSource"));
	UTestDerived* Root = NewObject<UTestDerived>(Source, TEXT("Root"), RF_Public | RF_Standalone);
	UTestBase* Second = NewObject<UTestBase>(Root, TEXT("Second"));
	UTestBase* First = NewObject<UTestBase>(Root, TEXT("First"));
	UTestBase* Nested = NewObject<UTestBase>(First, TEXT("Nested"));
	Nested->BaseName = TEXT("deep");
	Second->BaseValue = 2;
	Root->Other = Nested;
	Root->Ratio = 9.0f;
	SetArray(Root->Words, {TEXT("a"), TEXT("b, c")});

	// As for the clipboard: references inside the exported objects are written relative to their package.
	FObjectTextExportOptions Options;
	Options.PortFlags = PPF_Delimited | PPF_ExportsNotFullyQualified;
	Options.ExportRootScope = Source;
	FString Text;
	ExportObjectText(Root, Text, Options);
	EXPECT_TRUE(Text.StartsWith(TEXT("Begin Object Class=/Script/CoreUObjectTests.TestDerived Name=\"Root\" ExportPath=\"/Script/CoreUObjectTests.TestDerived'/Temp/ObjectTextSource.Root'\"\n"))) << U8(Text);
	EXPECT_TRUE(Text.Contains(TEXT("\n   Words(1)=\"b, c\"\n"))) << U8(Text);
	EXPECT_TRUE(Text.Contains(TEXT("\n   Other=\"/Script/CoreUObjectTests.TestBase'Root:First.Nested'\"\n"))) << U8(Text);
	EXPECT_FALSE(Text.Contains(TEXT("BaseValue=7"))) << "values equal to the archetype's are not written";
	EXPECT_LT(Text.Find(TEXT("Name=\"Second\"")), Text.Find(TEXT("Name=\"First\""))) << "creation order";

	UPackage* Dest = CreatePackage(TEXT("/Temp/ObjectTextDest"));
	FObjectTextImportOptions ImportOptions;
	ImportOptions.Outer = Dest;
	FObjectTextImportResult Result;
	ASSERT_TRUE(ImportObjectText(*Text, ImportOptions, Result));
	ASSERT_EQ(Result.TopLevelObjects.Num(), 1);
	UTestDerived* Copy = Cast<UTestDerived>(Result.TopLevelObjects[0]);
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Result.Objects.Num(), 4);
	EXPECT_EQ(Copy->Ratio, 9.0f);
	EXPECT_EQ(Copy->Words.Num(), 2);
	ASSERT_NE(Copy->Other, nullptr);
	EXPECT_EQ(Copy->Other->GetPathName(), FString(TEXT("/Temp/ObjectTextDest.Root:First.Nested"))) << "references follow to the new objects";
	EXPECT_EQ(Copy->Other->BaseName, FString(TEXT("deep")));
	EXPECT_EQ(FindObject<UTestBase>(Copy, TEXT("Second"))->BaseValue, 2);

	// Pasting again with renaming keeps both sets of objects.
	FObjectTextImportOptions PasteOptions;
	PasteOptions.Outer = Dest;
	PasteOptions.bRenameOnClash = true;
	FObjectTextImportResult Pasted;
	ImportObjectText(*Text, PasteOptions, Pasted);
	ASSERT_EQ(Pasted.TopLevelObjects.Num(), 1);
	EXPECT_NE(Pasted.TopLevelObjects[0], Copy);
	EXPECT_NE(Pasted.TopLevelObjects[0]->GetName(), FString(TEXT("Root")));
	EXPECT_TRUE(IsValid(Copy));
}

TEST(AssetFiles, HeaderReadsClassAndTagsOnly)
{
	const std::string Text = "TextAsset 1\nClass=/Script/Engine.Blueprint\nTag ParentClass=/Script/CoreUObject.Class'/Script/Engine.Actor'\nTag Note=two\\nlines \\\\ here\n\nBegin Object ...";
	UE::AssetFile::FHeader Header;
	size_t Size = 0;
	ASSERT_TRUE(UE::AssetFile::ParseHeader(Text, Header, &Size));
	EXPECT_EQ(Header.Version, 1);
	EXPECT_EQ(Header.ClassPath.ToString(), FString(TEXT("/Script/Engine.Blueprint")));
	ASSERT_EQ(Header.Tags.Num(), 2);
	EXPECT_EQ(Header.Tags[0].Value, FString(TEXT("/Script/CoreUObject.Class'/Script/Engine.Actor'")));
	EXPECT_EQ(Header.Tags[1].Value, FString(TEXT("two\nlines \\ here")));
	EXPECT_EQ(Text.substr(Size, 12), "Begin Object");
	EXPECT_EQ(UE::AssetFile::UnescapeTagValue(UE::AssetFile::EscapeTagValue(TEXT("a\\b\nc\r"))), FString(TEXT("a\\b\nc\r")));

	bool bNeedMore = false;
	EXPECT_FALSE(UE::AssetFile::ParseHeader(Text.substr(0, 30), Header, nullptr, &bNeedMore));
	EXPECT_TRUE(bNeedMore);
	struct FCase
	{
		const char* Bytes;
	};
	const FCase Bad[] = {{"Begin Object Class=X\n\n"}, {"TextAsset x\nClass=/Script/A.B\n\n"}, {"TextAsset 1\nTag A=1\n\n"}, {"\xEF\xBB\xBFTextAsset\n\n"}};
	for (const FCase& Case : Bad)
	{
		EXPECT_FALSE(UE::AssetFile::ParseHeader(Case.Bytes, Header)) << Case.Bytes;
	}
}

TEST(AssetFiles, LoadObjectsFromTheFixtureProject)
{
	FFixtureProject Project;
	UTestDerived* Thing = LoadObject<UTestDerived>(nullptr, TEXT("/Game/Things/Thing.Thing"));
	ASSERT_NE(Thing, nullptr);
	EXPECT_TRUE(Thing->HasAllFlags(RF_Public | RF_Standalone | RF_WasLoaded));
	EXPECT_FALSE(Thing->bFlag);
	EXPECT_EQ(Thing->Ratio, 0.25f);
	EXPECT_EQ(Thing->Point.A, 3.0f);
	EXPECT_EQ(Thing->Point.Inner.Label, FString(TEXT("from file")));
	EXPECT_EQ(Thing->Point.Inner.Count, 3) << "members not in the file keep their defaults";
	ASSERT_EQ(Thing->Numbers.Num(), 3);
	EXPECT_EQ(Thing->Numbers[2], 30);
	EXPECT_EQ(Thing->Color, ETestColor::Blue);
	EXPECT_EQ(Thing->BaseValue, 41);
	ASSERT_NE(Thing->Other, nullptr);
	EXPECT_EQ(Thing->Other->GetOuter(), Thing);
	EXPECT_EQ(Thing->Other->BaseValue, 5);
	EXPECT_FALSE(Thing->GetOutermost()->IsDirty());

	struct FCase
	{
		UClass* Class;
		const TCHAR* Path;
		bool bFound;
	};
	const FCase Cases[] = {
		{UTestDerived::StaticClass(), TEXT("/Game/Things/Thing"), true},
		{UTestBase::StaticClass(), TEXT("/Game/Things/Thing.Thing:Part"), true},
		{UTestBase::StaticClass(), TEXT("/Script/CoreUObjectTests.TestDerived'/Game/Things/Thing.Thing'"), true},
		{UTestOwner::StaticClass(), TEXT("/Game/Things/Thing.Thing"), false},
		{UObject::StaticClass(), TEXT("/Game/Things/Missing.Missing"), false},
		{UObject::StaticClass(), TEXT("/Game/Things/Broken.Broken"), false},
		{UObject::StaticClass(), TEXT("/Game/Things/Thing.Thing:Nope"), false},
	};
	for (const FCase& Case : Cases)
	{
		UObject* Found = StaticLoadObject(Case.Class, nullptr, Case.Path, nullptr, LOAD_NoWarn);
		EXPECT_EQ(Found != nullptr, Case.bFound) << U8(Case.Path);
	}
	// A package-only path gives the package for UObject queries, as the engine does.
	EXPECT_EQ(StaticLoadObject(UObject::StaticClass(), nullptr, TEXT("/Game/Things/Thing")), (UObject*)Thing->GetOutermost());

	UBlueprint* Blueprint = LoadObject<UBlueprint>(nullptr, TEXT("/Game/Blueprints/BP_Fixture.BP_Fixture"));
	ASSERT_NE(Blueprint, nullptr);
	EXPECT_EQ(Blueprint->ParentClass.Get(), AActor::StaticClass());
	EXPECT_EQ(Blueprint->BlueprintDescription, FString(TEXT("A fixture Blueprint")));
	ASSERT_NE(Blueprint->GeneratedClass.Get(), nullptr) << "PostLoad makes the generated class";
	EXPECT_TRUE(Blueprint->GeneratedClass->IsChildOf(AActor::StaticClass()));
}

TEST(AssetFiles, UnknownPropertiesAndClassesSurviveLoadAndSave)
{
	FFixtureProject Project;
	UTestDerived* Thing = LoadObject<UTestDerived>(nullptr, TEXT("/Game/Things/Thing.Thing"));
	ASSERT_NE(Thing, nullptr);
	const FUnknownObjectText* Unknown = FindUnknownObjectText(Thing);
	ASSERT_NE(Unknown, nullptr);
	ASSERT_EQ(Unknown->Properties.Num(), 2) << "an unknown property and a reference that does not resolve";
	EXPECT_EQ(Unknown->Properties[0].Name, FString(TEXT("BaseClass")));
	EXPECT_EQ(Unknown->Properties[1].Name, FString(TEXT("RemovedProperty")));
	EXPECT_EQ(Thing->BaseClass.Get(), nullptr);
	ASSERT_EQ(Unknown->SubObjects.Num(), 1);
	EXPECT_EQ(Unknown->SubObjects[0]->ClassPath, FString(TEXT("/Script/SomePlugin.MysteryThing")));

	Thing->Ratio = 0.75f;
	Thing->Modify();
	EXPECT_TRUE(Thing->GetOutermost()->IsDirty());
	FString SavedFilename;
	int32 SavedEvents = 0;
	FDelegateHandle Handle = UE::AssetFile::OnAssetFileSaved().AddLambda([&](const FString& Filename, UPackage*)
	{
		SavedFilename = Filename;
		++SavedEvents;
	});
	FSavePackageArgs Args;
	ASSERT_TRUE(UPackage::SavePackage(Thing->GetOutermost(), Thing, nullptr, Args));
	UE::AssetFile::OnAssetFileSaved().Remove(Handle);
	EXPECT_EQ(SavedEvents, 1);
	EXPECT_TRUE(SavedFilename.EndsWith(TEXT("/Content/Things/Thing.uasset"))) << U8(SavedFilename);
	EXPECT_FALSE(Thing->GetOutermost()->IsDirty());

	const std::string Saved = Project.ReadContent("Things/Thing.uasset");
	EXPECT_EQ(Saved.rfind("TextAsset 1\nClass=/Script/CoreUObjectTests.TestDerived\n\n", 0), 0u) << "tags are the object's own (this class has none)" << Saved;
	EXPECT_NE(Saved.find("   BaseClass=\"/Script/CoreUObject.Class'/Script/MissingModule.Gone'\"\n   RemovedProperty=True\n"), std::string::npos) << Saved;
	EXPECT_NE(Saved.find("      FutureSetting=(A=1,B=\"two\")\n"), std::string::npos) << Saved;
	EXPECT_NE(Saved.find("Class=/Script/SomePlugin.MysteryThing Name=\"Mystery\""), std::string::npos) << Saved;
	EXPECT_NE(Saved.find("Secret=\"kept as written\""), std::string::npos) << Saved;
	EXPECT_NE(Saved.find("   Ratio=0.750000\n"), std::string::npos) << Saved;

	// Reading the saved file again gives the same objects and the same text.
	UPackage* Package = Thing->GetOutermost();
	UE::AssetFile::UnloadPackage(Package);
	UTestDerived* Reloaded = LoadObject<UTestDerived>(nullptr, TEXT("/Game/Things/Thing.Thing"));
	ASSERT_NE(Reloaded, nullptr);
	EXPECT_NE(Reloaded, Thing);
	EXPECT_EQ(Reloaded->Ratio, 0.75f);
	ASSERT_TRUE(UPackage::SavePackage(Reloaded->GetOutermost(), Reloaded, nullptr, Args));
	EXPECT_EQ(Project.ReadContent("Things/Thing.uasset"), Saved);
}

TEST(AssetFiles, SavedBlueprintHeaderCarriesRegistryTags)
{
	FFixtureProject Project;
	UPackage* Package = CreatePackage(TEXT("/Game/Blueprints/Sub/BP_New"));
	UBlueprint* Blueprint = NewObject<UBlueprint>(Package, TEXT("BP_New"), RF_Public | RF_Standalone);
	Blueprint->ParentClass = AActor::StaticClass();
	Blueprint->EnsureGeneratedClass();
	FSavePackageArgs Args;
	ASSERT_TRUE(UPackage::SavePackage(Package, Blueprint, nullptr, Args));
	UE::AssetFile::FHeader Header;
	ASSERT_TRUE(UE::AssetFile::ReadHeader(FromUtf8Std((Project.Root / "Content/Blueprints/Sub/BP_New.uasset").string()), Header));
	EXPECT_EQ(Header.ClassPath.ToString(), FString(TEXT("/Script/Engine.Blueprint")));
	TMap<FName, FString> Tags;
	for (const auto& Tag : Header.Tags)
	{
		Tags.Add(Tag.Key, Tag.Value);
	}
	EXPECT_EQ(Tags.FindRef(TEXT("ParentClass")), FString(TEXT("/Script/CoreUObject.Class'/Script/Engine.Actor'")));
	EXPECT_EQ(Tags.FindRef(TEXT("NativeParentClass")), FString(TEXT("/Script/CoreUObject.Class'/Script/Engine.Actor'")));
	EXPECT_EQ(Tags.FindRef(TEXT("GeneratedClass")), FString(TEXT("/Script/Engine.BlueprintGeneratedClass'/Game/Blueprints/Sub/BP_New.BP_New_C'")));
	EXPECT_EQ(Tags.FindRef(TEXT("BlueprintType")), FString(TEXT("BPTYPE_Normal")));
	const std::string Saved = Project.ReadContent("Blueprints/Sub/BP_New.uasset");
	EXPECT_EQ(Saved.find("GeneratedClass="), Saved.find("Tag GeneratedClass=") + 4) << "the generated class is rebuilt on load, not written in the body";
	EXPECT_EQ(Saved.find("BP_New_C\""), std::string::npos) << Saved;
}
