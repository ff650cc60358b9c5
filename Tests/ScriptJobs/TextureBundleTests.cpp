// The texture bundle of the material document, in process: which textures go into the export
// payload, how the export script's results become `bundledAssets` (inline or on disk, the 32 MiB
// threshold), what each failure logs and leaves behind, and the one-hour clean-up of the bundle
// folder. The export script here is a stand-in driven by a plan file each test writes; the shipped
// script runs end to end in the connector's end-to-end tests.
#include "ScriptJobsTestSupport.h"

#include "Endpoints/TextureEndpoints.h"
#include "TrelvikHelpers.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureCube.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionTextureSample.h"
#include "Materials/MaterialExpressionTextureSampleParameter2D.h"
#include "Materials/MaterialInstanceConstant.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/Base64.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace fs = std::filesystem;

namespace
{
	const std::string ExportScript = "_tk_texture_export.py";

	/**
	 * The stand-in export script: keeps a copy of the payload it was given, writes the plan's files
	 * into the payload's outputDir (a number is a size in bytes, a string the file's text), and
	 * writes the plan's result ("{out}" in it becomes outputDir); no result when the plan has none.
	 */
	std::string StandInScript(const fs::path& PlanPath, const fs::path& SeenPath)
	{
		return "import json, os\n"
			"with open(r'" + PlanPath.string() + "', encoding='utf-8') as f:\n    plan = json.load(f)\n"
			"with open(__tk_payload_path, encoding='utf-8', newline='') as f:\n    text = f.read()\n"
			"with open(r'" + SeenPath.string() + "', 'w', encoding='utf-8', newline='') as f:\n    f.write(text)\n"
			"out = json.loads(text)['outputDir']\n"
			"os.makedirs(out, exist_ok=True)\n"
			"for name, content in plan.get('files', {}).items():\n"
			"    with open(os.path.join(out, name), 'wb') as f:\n"
			"        f.write(content.encode() if isinstance(content, str) else b'\\x01' * content)\n"
			"if 'result' in plan:\n"
			"    with open(__tk_result_path, 'w', encoding='utf-8') as f:\n"
			"        f.write(plan['result'].replace('{out}', out.replace('\\\\', '/')))\n";
	}

	int32 Counter = 0;

	template <typename T>
	T* MakeAsset(const FString& PackagePath)
	{
		UPackage* Package = CreatePackage(*PackagePath);
		return NewObject<T>(Package, FName(*FPaths::GetBaseFilename(PackagePath)), RF_Public | RF_Standalone);
	}

	template <typename T>
	T* AddTextureNode(UMaterial* Material, UTexture* Texture)
	{
		T* Expression = NewObject<T>(Material);
		Expression->Material = Material;
		Expression->Texture = Texture;
		Material->GetExpressionCollection().AddExpression(Expression);
		return Expression;
	}

	std::string ReadText(const fs::path& Path)
	{
		std::ifstream In(Path, std::ios::binary);
		std::ostringstream Text;
		Text << In.rdbuf();
		return Text.str();
	}
}

class TextureBundleTest : public ScriptJobTest
{
public:
	void SetUp() override
	{
		ScriptJobTest::SetUp();
		const char* Old = std::getenv("TMPDIR");
		OldTmpDir = Old ? std::optional<std::string>(Old) : std::nullopt;
		fs::create_directories(Root / "tmp");
		::setenv("TMPDIR", (Root / "tmp").c_str(), 1);
		Prefix = FString::Printf(TEXT("/Game/Bundle%d"), Counter++);
	}

	void TearDown() override
	{
		if (OldTmpDir)
		{
			::setenv("TMPDIR", OldTmpDir->c_str(), 1);
		}
		else
		{
			::unsetenv("TMPDIR");
		}
		ScriptJobTest::TearDown();
	}

protected:
	fs::path BundleDir() const { return Root / "tmp" / "TrelvikBundle"; }
	fs::path PlanPath() const { return Root / "plan.json"; }
	fs::path SeenPath() const { return Root / "payload-seen.json"; }

	/** Installs the stand-in script with a plan: files to write and the result text (none: no result). */
	void Plan(const std::string& FilesJson, const std::optional<std::string>& Result)
	{
		std::string Text = "{\"files\": " + FilesJson;
		if (Result)
		{
			Text += ", \"result\": " + Utf8(JsonString(Wide(*Result)));
		}
		std::ofstream(PlanPath(), std::ios::binary | std::ios::trunc) << Text << "}";
		WriteResourceScript(ExportScript, StandInScript(PlanPath(), SeenPath()));
	}

	static FString JsonString(const FString& Text)
	{
		TSharedPtr<FJsonObject> Holder = MakeShared<FJsonObject>();
		Holder->SetStringField(TEXT("s"), Text);
		const FString Compact = ToJsonTextWide(Holder);
		return Compact.Mid(5, Compact.Len() - 6);
	}

	static FString ToJsonTextWide(const TSharedPtr<FJsonObject>& Object) { return Wide(ToJsonText(Object)); }

	UTexture2D* Texture(const TCHAR* Name) { return MakeAsset<UTexture2D>(Prefix / TEXT("Textures") / Name); }

	/** A material with one texture node for each texture given. */
	UMaterial* MaterialWith(std::initializer_list<UTexture*> Textures)
	{
		UMaterial* Material = MakeAsset<UMaterial>(Prefix / TEXT("M_Test"));
		for (UTexture* Each : Textures)
		{
			AddTextureNode<UMaterialExpressionTextureSample>(Material, Each);
		}
		return Material;
	}

	/** Bundles the material into a fresh document; the document's `bundledAssets` as compact text, or "" without one. */
	std::string Bundle(UMaterialInterface* Material)
	{
		TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
		Document->SetStringField(TEXT("name"), TEXT("kept"));
		BundleMaterialTextures(Material, Document);
		EXPECT_EQ(Document->GetStringField(TEXT("name")), FString(TEXT("kept")));
		const TSharedPtr<FJsonObject>* Bundle = nullptr;
		return Document->TryGetObjectField(TEXT("bundledAssets"), Bundle) ? ToJsonText(*Bundle) : std::string();
	}

	std::string Out() const { return BundleDir().string(); }

	std::vector<std::string> BundleFiles() const
	{
		std::vector<std::string> Names;
		if (fs::exists(BundleDir()))
		{
			for (const fs::directory_entry& Entry : fs::directory_iterator(BundleDir()))
			{
				Names.push_back(Entry.path().filename().string());
			}
		}
		std::sort(Names.begin(), Names.end());
		return Names;
	}

	std::vector<std::string> Warnings() const
	{
		std::vector<std::string> Result;
		for (const std::string& Line : TrelvikLines())
		{
			if (Line.rfind("Warning: ", 0) == 0)
			{
				Result.push_back(Line.substr(9));
			}
		}
		return Result;
	}

	FString Prefix;
	std::optional<std::string> OldTmpDir;
};

TEST_F(TextureBundleTest, PayloadNamesEachOwn2DTextureOnceInOrderOfTheSources)
{
	LoadPython();
	Plan("{}", std::string("{\"results\": []}"));
	UTexture2D* Rock = Texture(TEXT("T_Rock"));
	UTexture2D* Moss = Texture(TEXT("T_Moss"));
	UTexture2D* EngineGrid = MakeAsset<UTexture2D>(TEXT("/Engine/EngineMaterials/T_Grid"));
	UTextureCube* Sky = MakeAsset<UTextureCube>(Prefix / TEXT("Textures/T_Sky"));
	UTextureRenderTarget2D* Target = MakeAsset<UTextureRenderTarget2D>(Prefix / TEXT("Textures/RT_Mirror"));

	// Nodes: Rock, the engine's grid, the cube, the render target, Moss, Rock again, one without a
	// texture; the parameter (Moss) comes first as the parameters are the first source.
	UMaterial* Material = MaterialWith({Rock, EngineGrid, Sky, Target});
	AddTextureNode<UMaterialExpressionTextureSampleParameter2D>(Material, Moss)->ParameterName = TEXT("Detail");
	AddTextureNode<UMaterialExpressionTextureSample>(Material, Rock);
	AddTextureNode<UMaterialExpressionTextureSample>(Material, nullptr);

	EXPECT_EQ(Bundle(Material), "");
	const std::string Paths = "\t\"paths\": [\r\n\t\t\"" + Utf8(Moss->GetPathName()) + "\",\r\n\t\t\"" + Utf8(Rock->GetPathName()) + "\"\r\n\t],\r\n";
	EXPECT_EQ(ReadText(SeenPath()), "{\r\n" + Paths + "\t\"outputDir\": \"" + Out() + "\"\r\n}");
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Editor walk found 7 texture expressions (engine textures filtered)")) << ::testing::PrintToString(TrelvikLines());
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Bundling 2 textures for M_Test"));
	EXPECT_EQ(Warnings(), std::vector<std::string>{"No textures successfully bundled"});

	// A material instance: its override of the parameter first, then the textures it uses.
	UMaterialInstanceConstant* Instance = MakeAsset<UMaterialInstanceConstant>(Prefix / TEXT("MI_Test"));
	Instance->Parent = Material;
	FTextureParameterValue Override;
	Override.ParameterInfo = FMaterialParameterInfo(TEXT("Detail"));
	Override.ParameterValue = Texture(TEXT("T_Bark"));
	Instance->TextureParameterValues.Add(Override);
	Capture->Clear();
	EXPECT_EQ(Bundle(Instance), "");
	EXPECT_NE(ReadText(SeenPath()).find("\"" + Utf8(Prefix) + "/Textures/T_Bark.T_Bark\",\r\n\t\t\"" + Utf8(Rock->GetPathName()) + "\",\r\n\t\t\"" + Utf8(Moss->GetPathName()) + "\"\r\n"),
		std::string::npos) << ReadText(SeenPath());
	EXPECT_FALSE(HasLine(TrelvikLines(), "Log: Editor walk found 7 texture expressions (engine textures filtered)"));
}

TEST_F(TextureBundleTest, NothingRunsWithoutTexturesOrPython)
{
	// Only engine content and non-2D textures: nothing to bundle, nothing written.
	LoadPython();
	Plan("{}", std::string("{\"results\": []}"));
	UMaterial* EngineOnly = MaterialWith({MakeAsset<UTexture2D>(TEXT("/EngineMeshes/T_Checker")), MakeAsset<UTextureCube>(Prefix / TEXT("T_Cube"))});
	EXPECT_EQ(Bundle(EngineOnly), "");
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: No textures to bundle for M_Test"));
	EXPECT_FALSE(fs::exists(SeenPath()));
	TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
	BundleMaterialTextures(nullptr, Document);
	EXPECT_EQ(Document->Values.Num(), 0);
	TSharedPtr<FJsonObject> NoDocument;
	BundleMaterialTextures(EngineOnly, NoDocument);
	EXPECT_FALSE(NoDocument.IsValid());
}

TEST_F(TextureBundleTest, WithoutPythonOneWarningAndTheFolderIsNotCleaned)
{
	fs::create_directories(BundleDir());
	std::ofstream(BundleDir() / "old.tga") << "x";
	fs::last_write_time(BundleDir() / "old.tga", fs::file_time_type::clock::now() - std::chrono::hours(5));

	EXPECT_EQ(Bundle(MaterialWith({Texture(TEXT("T_Rock"))})), "");
	EXPECT_EQ(Warnings(), std::vector<std::string>{"Python not available \u2014 cannot bundle textures"});
	EXPECT_TRUE(fs::exists(BundleDir() / "old.tga"));
	EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(TextureBundleTest, ResultsBecomeTheManifestAndInlineFiles)
{
	LoadPython();
	// Accepted: T_Rock.TGA (no originalName: "T_Rock"), T_Moss.png (named, settings kept) and
	// T_Rock.TGA again from another file (two entries, the later bytes in `files`). Skipped: not an
	// object, success false or absent, no filename, no filePath, an empty file (warned), a missing
	// file (warned).
	const std::string Result = R"({"results": [
		{"success": true, "filePath": "{out}/a/T_Rock.TGA", "filename": "T_Rock.TGA", "path": "/Game/T/T_Rock.T_Rock", "settings": {"srgb": true}},
		"not an object",
		{"success": false, "filePath": "{out}/T_Fail.tga", "filename": "T_Fail.tga"},
		{"filePath": "{out}/T_Fail.tga", "filename": "T_Fail.tga"},
		{"success": true, "filePath": "{out}/T_Fail.tga", "filename": ""},
		{"success": true, "filename": "T_Fail.tga"},
		{"success": true, "filePath": "{out}/T_Empty.tga", "filename": "T_Empty.tga"},
		{"success": true, "filePath": "{out}/T_Gone.tga", "filename": "T_Gone.tga"},
		{"success": true, "filePath": "{out}/T_Moss.png", "filename": "T_Moss.png", "path": "/Game/T/T_Moss.T_Moss", "originalName": "Moss", "settings": "flat"},
		{"success": true, "filePath": "{out}/T_Rock.TGA", "filename": "T_Rock.TGA", "path": "/Game/T/T_Rock2.T_Rock2"}
	]})";
	fs::create_directories(BundleDir() / "a");
	std::ofstream(BundleDir() / "a" / "T_Rock.TGA") << "first";
	Plan(R"({"T_Fail.tga": 3, "T_Empty.tga": "", "T_Moss.png": "moss!", "T_Rock.TGA": "second"})", Result);

	const std::string Expected = std::string("{\"files\":{\"T_Rock.TGA\":\"") + Utf8(FBase64::Encode(FString(TEXT("second"))))
		+ "\",\"T_Moss.png\":\"" + Utf8(FBase64::Encode(FString(TEXT("moss!")))) + "\"},\"manifest\":["
		"{\"file\":\"assets/T_Rock.TGA\",\"originalPath\":\"/Game/T/T_Rock.T_Rock\",\"originalName\":\"T_Rock\",\"format\":\"TGA\",\"settings\":{\"srgb\":true}},"
		"{\"file\":\"assets/T_Moss.png\",\"originalPath\":\"/Game/T/T_Moss.T_Moss\",\"originalName\":\"Moss\",\"format\":\"TGA\"},"
		"{\"file\":\"assets/T_Rock.TGA\",\"originalPath\":\"/Game/T/T_Rock2.T_Rock2\",\"originalName\":\"T_Rock\",\"format\":\"TGA\"}],"
		"\"totalBytes\":16}";
	EXPECT_EQ(Bundle(MaterialWith({Texture(TEXT("T_Rock"))})), Expected);
	EXPECT_EQ(Warnings(), (std::vector<std::string>{"Exported TGA missing or empty: " + Out() + "/T_Empty.tga", "Exported TGA missing or empty: " + Out() + "/T_Gone.tga"}));
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Bundled 3 textures (16 bytes, inline)"));

	// The inline files of the run are gone, the others (and the sub-folder) stay; the run's payload
	// and result are gone from the work folder, the script's work copy stays.
	EXPECT_EQ(BundleFiles(), (std::vector<std::string>{"T_Empty.tga", "T_Fail.tga", "a"}));
	EXPECT_TRUE(fs::is_empty(BundleDir() / "a"));
	EXPECT_EQ(WorkFiles(), std::vector<std::string>{ExportScript});
}

TEST_F(TextureBundleTest, ThirtyTwoMebibytesInAllIsTheLastInlineSize)
{
	LoadPython();
	constexpr int64 Limit = 33554432;
	struct FCase
	{
		int64 SecondFileSize;
		bool bInline;
	};
	UMaterial* Material = MaterialWith({Texture(TEXT("T_Small"))});
	for (const FCase& Case : {FCase{Limit - 1000, true}, FCase{Limit - 999, false}})
	{
		SCOPED_TRACE(Case.SecondFileSize);
		Capture->Clear();
		fs::remove_all(BundleDir());
		Plan("{\"T_Small.tga\": 1000, \"T_Big.tga\": " + std::to_string(Case.SecondFileSize) + "}", std::string(R"({"results": [
			{"success": true, "filePath": "{out}/T_Small.tga", "filename": "T_Small.tga", "path": "/Game/T/T_Small.T_Small"},
			{"success": true, "filePath": "{out}/T_Big.tga", "filename": "T_Big.tga", "path": "/Game/T/T_Big.T_Big"}]})"));

		TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
		BundleMaterialTextures(Material, Document);
		const TSharedPtr<FJsonObject>* BundlePtr = nullptr;
		ASSERT_TRUE(Document->TryGetObjectField(TEXT("bundledAssets"), BundlePtr));
		const FJsonObject& Bundle = **BundlePtr;
		const int64 Total = 1000 + Case.SecondFileSize;
		EXPECT_EQ(Bundle.GetNumberField(TEXT("totalBytes")), static_cast<double>(Total));
		const TArray<TSharedPtr<FJsonValue>>& Manifest = Bundle.GetArrayField(TEXT("manifest"));
		ASSERT_EQ(Manifest.Num(), 2);
		EXPECT_EQ(Bundle.HasField(TEXT("files")), Case.bInline);
		if (Case.bInline)
		{
			const TSharedPtr<FJsonObject> Files = Bundle.GetObjectField(TEXT("files"));
			EXPECT_EQ(Files->GetStringField(TEXT("T_Big.tga")).Len(), static_cast<int32>(FBase64::GetEncodedDataSize(static_cast<uint32>(Case.SecondFileSize))));
			EXPECT_TRUE(BundleFiles().empty());
			EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Bundled 2 textures (" + std::to_string(Total) + " bytes, inline)"));
		}
		else
		{
			EXPECT_EQ(Manifest[1]->AsObject()->GetStringField(TEXT("diskFile")), Wide(Out() + "/T_Big.tga"));
			EXPECT_EQ(Utf8(JsonObjectToString(Manifest[0]->AsObject())),
				"{\"file\":\"assets/T_Small.tga\",\"originalPath\":\"/Game/T/T_Small.T_Small\",\"originalName\":\"T_Small\",\"format\":\"TGA\",\"diskFile\":\"" + Out() + "/T_Small.tga\"}");
			EXPECT_EQ(BundleFiles(), (std::vector<std::string>{"T_Big.tga", "T_Small.tga"}));
			EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Bundled 2 textures (" + std::to_string(Total) + " bytes, disk handoff)"));
		}
	}
}

TEST_F(TextureBundleTest, EachFailedRunLogsOneWarningAndLeavesOnlyTheScriptCopy)
{
	LoadPython();
	struct FCase
	{
		const char* Label;
		std::optional<std::string> Result; // nullopt: the script writes none
		bool bScript;
		const char* Warning;
	};
	const FCase Cases[] = {
		{"script missing", std::string("{}"), false, "Texture export script not found"},
		{"no result", std::nullopt, true, "Texture export script produced no result file"},
		{"not JSON", std::string("{\"results\": ["), true, "Result JSON parse failed"},
		{"an array", std::string("[]"), true, "Result JSON parse failed"},
		{"no results", std::string("{\"result\": []}"), true, "Result JSON missing 'results' array"},
		{"results not an array", std::string("{\"results\": {}}"), true, "Result JSON missing 'results' array"},
		{"nothing accepted", std::string("{\"results\": [{\"success\": false}]}"), true, "No textures successfully bundled"},
	};
	UMaterial* Material = MaterialWith({Texture(TEXT("T_Rock"))});
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		Capture->Clear();
		fs::remove_all(WorkDir());
		Plan("{}", Case.Result);
		if (!Case.bScript)
		{
			RemoveResourceScript(ExportScript);
		}
		EXPECT_EQ(Bundle(Material), "");
		EXPECT_EQ(Warnings(), std::vector<std::string>{Case.Warning});
		EXPECT_EQ(WorkFiles(), Case.bScript ? std::vector<std::string>{ExportScript} : std::vector<std::string>{});
		EXPECT_TRUE(PythonErrors().empty()) << ::testing::PrintToString(PythonErrors());
	}
}

TEST_F(TextureBundleTest, BundlingDeletesBundleFilesOlderThanOneHour)
{
	LoadPython();
	Plan("{}", std::string("{\"results\": []}"));
	const fs::file_time_type Now = fs::file_time_type::clock::now();
	struct FEntry
	{
		const char* Name;
		std::chrono::minutes Age;
		bool bFolder;
		bool bKept;
	};
	const FEntry Entries[] = {
		{"T_Old.tga", std::chrono::minutes(61), false, false},
		{"T_Recent.tga", std::chrono::minutes(59), false, true},
		{"T_Other.bin", std::chrono::minutes(600), false, false},
		{"Folder", std::chrono::minutes(600), true, true},
	};
	fs::create_directories(BundleDir());
	for (const FEntry& Entry : Entries)
	{
		const fs::path Path = BundleDir() / Entry.Name;
		if (Entry.bFolder)
		{
			fs::create_directories(Path);
			std::ofstream(Path / "inner.tga") << "x";
			fs::last_write_time(Path / "inner.tga", Now - Entry.Age);
		}
		else
		{
			std::ofstream(Path) << "x";
		}
		fs::last_write_time(Path, Now - Entry.Age);
	}

	Bundle(MaterialWith({Texture(TEXT("T_Rock"))}));
	for (const FEntry& Entry : Entries)
	{
		EXPECT_EQ(fs::exists(BundleDir() / Entry.Name), Entry.bKept) << Entry.Name;
	}
	EXPECT_TRUE(fs::exists(BundleDir() / "Folder" / "inner.tga"));
}
