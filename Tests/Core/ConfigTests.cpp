/*
 * Tests the headless config system. InitHeadlessConfig points GEditorPerProjectIni at the
 * project's saved per-user file and loads it layered over the project's Default file. GConfig
 * reads and writes values, and Flush writes them back to disk. The fixture writes a Default file
 * into a fresh temporary project before each test and shuts the config system down before and
 * after, so no test sees another's state.
 */
#include "CoreTestUtils.h"

#include "Headless/HeadlessConfig.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

namespace
{
	class FConfigTest : public ::testing::Test
	{
	protected:
		void SetUp() override
		{
			ShutdownHeadlessConfig();
			// The defaults hold a bool, a Paths array built from two + lines (/Game/A, /Game/B),
			// and a GameName in a second section that the tests only ever read.
			FFileHelper::SaveStringToFile(FString(TEXT("[TrelvikConnector]\nbMcpToolsEnabled=True\n+Paths=/Game/A\n+Paths=/Game/B\n\n[/Script/Engine.Engine]\nGameName=Demo\n")), *(Project / TEXT("Config/DefaultEditorPerProjectUserSettings.ini")));
		}
		void TearDown() override { ShutdownHeadlessConfig(); }

		// The temporary project lives as long as the fixture, so its folder is deleted only after
		// TearDown has shut the config system down.
		FTempDir Project;
	};
}

TEST_F(FConfigTest, WrittenValuesSurviveAFreshConfigSystem)
{
	InitHeadlessConfig(Project.Path);
	// The saved file goes under Saved/Config/LinuxEditor, apart from the Default file under
	// Config.
	EXPECT_EQ(GEditorPerProjectIni, Project.Path / TEXT("Saved/Config/LinuxEditor/EditorPerProjectUserSettings.ini"));
	bool bEnabled = false;
	ASSERT_TRUE(GConfig->GetBool(TEXT("TrelvikConnector"), TEXT("bMcpToolsEnabled"), bEnabled, GEditorPerProjectIni));
	EXPECT_TRUE(bEnabled);

	GConfig->SetBool(TEXT("TrelvikConnector"), TEXT("bMcpToolsEnabled"), false, GEditorPerProjectIni);
	GConfig->SetString(TEXT("NewSection"), TEXT("Text"), TEXT("  spaced \"quoted\"  "), GEditorPerProjectIni);
	GConfig->SetInt(TEXT("NewSection"), TEXT("Count"), -7, GEditorPerProjectIni);
	// The saved file did not exist before, so FileExists shows that this Flush wrote it.
	GConfig->Flush(false, GEditorPerProjectIni);
	EXPECT_TRUE(FPaths::FileExists(GEditorPerProjectIni));

	// A fresh config system reads the written file over the project's defaults.
	ShutdownHeadlessConfig();
	InitHeadlessConfig(Project.Path);
	ASSERT_TRUE(GConfig->GetBool(TEXT("TrelvikConnector"), TEXT("bMcpToolsEnabled"), bEnabled, GEditorPerProjectIni));
	EXPECT_FALSE(bEnabled);
	// Leading and trailing spaces and embedded quotes must come back exactly as set.
	EXPECT_EQ(GConfig->GetStr(TEXT("NewSection"), TEXT("Text"), GEditorPerProjectIni), TEXT("  spaced \"quoted\"  "));
	EXPECT_EQ(GConfig->GetIntOrDefault(TEXT("NewSection"), TEXT("Count"), 0, GEditorPerProjectIni), -7);
	// Values only in the defaults are still seen; short file names work too.
	EXPECT_EQ(GConfig->GetStr(TEXT("/Script/Engine.Engine"), TEXT("GameName"), TEXT("EditorPerProjectUserSettings")), TEXT("Demo"));
	// GetBool reports false for a section found in no layer.
	EXPECT_FALSE(GConfig->GetBool(TEXT("Missing"), TEXT("Key"), bEnabled, GEditorPerProjectIni));
}

TEST_F(FConfigTest, UnknownSectionsAndKeysAreKeptWhenRewritten)
{
	const FString SavedPath = Project.Path / TEXT("Saved/Config/LinuxEditor/EditorPerProjectUserSettings.ini");
	// Before loading, the saved file already has a comment, a section nothing here touches with
	// its own + list, and an Other key in the section about to be written.
	FFileHelper::SaveStringToFile(FString(TEXT("; comment\n[Someone.Else]\nTheirKey=TheirValue\n+TheirList=1\n+TheirList=2\n\n[TrelvikConnector]\nOther=1\n")), *SavedPath);
	InitHeadlessConfig(Project.Path);
	GConfig->SetBool(TEXT("TrelvikConnector"), TEXT("bMcpToolsEnabled"), false, GEditorPerProjectIni);
	GConfig->Flush(false, GEditorPerProjectIni);

	FString Written;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Written, *SavedPath));
	EXPECT_TRUE(Written.Contains(TEXT("[Someone.Else]\nTheirKey=TheirValue\n+TheirList=1\n+TheirList=2\n"), ESearchCase::CaseSensitive)) << ToUtf8Std(Written);
	// The new key is appended after the existing Other key in the same section.
	EXPECT_TRUE(Written.Contains(TEXT("[TrelvikConnector]\nOther=1\nbMcpToolsEnabled=False\n"), ESearchCase::CaseSensitive)) << ToUtf8Std(Written);
	// Defaults are not copied into the user's file.
	EXPECT_FALSE(Written.Contains(TEXT("GameName")));
	// No temporary file is left behind.
	TArray<FString> Files;
	// The folder holds only the final file afterwards, so any file used while writing was removed.
	IFileManager::Get().FindFiles(Files, *(Project.Path / TEXT("Saved/Config/LinuxEditor")), nullptr);
	EXPECT_EQ(Files, (TArray<FString>{ TEXT("EditorPerProjectUserSettings.ini") }));
}

TEST_F(FConfigTest, ArraysFollowTheLayerOperators)
{
	const FString SavedPath = Project.Path / TEXT("Saved/Config/LinuxEditor/EditorPerProjectUserSettings.ini");
	// Layers apply in order: defaults give [A, B], -A leaves [B], +C gives [B, C], and +B adds
	// nothing because B is present, hence 2 entries.
	FFileHelper::SaveStringToFile(FString(TEXT("[TrelvikConnector]\n-Paths=/Game/A\n+Paths=/Game/C\n+Paths=/Game/B\n")), *SavedPath);
	InitHeadlessConfig(Project.Path);
	TArray<FString> Paths;
	EXPECT_EQ(GConfig->GetArray(TEXT("TrelvikConnector"), TEXT("Paths"), Paths, GEditorPerProjectIni), 2);
	EXPECT_EQ(Paths, (TArray<FString>{ TEXT("/Game/B"), TEXT("/Game/C") }));

	// Setting an array with two equal entries keeps both, unlike the + operator above.
	GConfig->SetArray(TEXT("TrelvikConnector"), TEXT("Paths"), TArray<FString>{ TEXT("/Game/X"), TEXT("/Game/X") }, GEditorPerProjectIni);
	GConfig->Flush(true);
	InitHeadlessConfig(Project.Path);
	GConfig->GetArray(TEXT("TrelvikConnector"), TEXT("Paths"), Paths, GEditorPerProjectIni);
	// After the re-init the duplicates are still there, so both were written to disk.
	EXPECT_EQ(Paths, (TArray<FString>{ TEXT("/Game/X"), TEXT("/Game/X") }));

	// The key exists only in the Default layer here, yet RemoveKey succeeds and GetBool no longer
	// finds it.
	EXPECT_TRUE(GConfig->RemoveKey(TEXT("TrelvikConnector"), TEXT("bMcpToolsEnabled"), GEditorPerProjectIni));
	bool bValue = true;
	EXPECT_FALSE(GConfig->GetBool(TEXT("TrelvikConnector"), TEXT("bMcpToolsEnabled"), bValue, GEditorPerProjectIni));
}

TEST_F(FConfigTest, WritesToAPathNotYetLoadedAreKept)
{
	// Uses standalone instances rather than GConfig: a value set for a file never loaded must be
	// written by Flush and read from disk by a second instance.
	FConfigCacheIni Config;
	const FString Path = Project.Path / TEXT("Other/Custom.ini");
	Config.SetFloat(TEXT("S"), TEXT("F"), 1.5f, Path);
	Config.Flush(false, Path);
	FConfigCacheIni Fresh;
	float Value = 0.0f;
	EXPECT_TRUE(Fresh.GetFloat(TEXT("S"), TEXT("F"), Value, Path));
	EXPECT_FLOAT_EQ(Value, 1.5f);
}
