// The script-job protocol as the three Blueprint-side jobs carry it out: what each job answers
// and which files it leaves when Python is missing, the input cannot be written, the script is
// missing (with and without an earlier work copy), no or an unusable result comes back, the script
// reports failure, or a stale result lies in the work folder. The scripts here are small stand-ins
// written by the tests; the shipped scripts are tested in BlueprintJobTests.
#include "ScriptJobsTestSupport.h"

#include "Endpoints/TrelvikEndpoints.h"
#include "TrelvikHelpers.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/PlatformFileManager.h"
#include "Misc/Paths.h"

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace
{
	const char* const PythonMissingText = "Python Editor Script Plugin is not enabled or Python is not initialized. Enable it in Edit > Plugins > Scripting > Python Editor Script Plugin, then restart the editor.";

	enum class EJob
	{
		Deploy,
		Enrich,
		Library,
	};

	struct FJobFiles
	{
		const char* Label;
		const char* Script;
		const char* Input;
		const char* Result;
		const char* InputGlobal;
	};

	const FJobFiles& FilesOf(EJob Job)
	{
		static const FJobFiles Deploy{"deploy", "_tk_deploy.py", "_tk_deploy_payload.json", "_tk_deploy_result.json", "__tk_payload_path"};
		static const FJobFiles Enrich{"enrich", "_tk_enrich.py", "_tk_enrich_payload.json", "_tk_enrich_result.json", "__tk_payload_path"};
		static const FJobFiles Library{"library", "_tk_enrich_component_library.py", "_tk_property_metadata.json", "_tk_enrich_component_library_result.json", "__tk_metadata_path"};
		return Job == EJob::Deploy ? Deploy : Job == EJob::Enrich ? Enrich : Library;
	}

	const EJob AllJobs[] = {EJob::Deploy, EJob::Enrich, EJob::Library};

	/** A stand-in script that writes Text (verbatim) as its result; none when Text is empty. */
	std::string ScriptWritingResult(const std::string& Text)
	{
		if (Text.empty())
		{
			return "pass\n";
		}
		return "with open(__tk_result_path, 'w', encoding='utf-8') as f:\n    f.write(" + std::string("r'''") + Text + "''')\n";
	}
}

class ScriptJobProtocolTest : public ScriptJobTest
{
protected:
	/** Runs one job: the deploy and library routes with a body, enrichment on a small document. */
	TSharedPtr<FJsonObject> Run(EJob Job)
	{
		switch (Job)
		{
		case EJob::Deploy:
			return HandleBlueprintDeploy(TEXT("{\"name\":\"BP_Job\",\"path\":\"/Game/Jobs\"}"));
		case EJob::Enrich:
		{
			TSharedPtr<FJsonObject> Document = ParseJson(R"({"name":"BP_Job","components":[{"name":"Mesh","class":"StaticMeshComponent","templatePath":"/Game/Jobs/BP_Job.BP_Job:Mesh_GEN_VARIABLE","parent":"root"},{"name":"Lamp","class":"PointLightComponent","parent":"Mesh"}]})");
			EnrichComponentProperties(Document, TEXT("/Game/Jobs/BP_Job.BP_Job"));
			return Document;
		}
		default:
			return HandleEnrichComponentLibrary(TEXT("ignored"));
		}
	}

	std::string WorkPath(const std::string& FileName) const
	{
		return Utf8(FPaths::ConvertRelativePathToFull(FPaths::Combine(FPaths::ProjectIntermediateDir(), TEXT("Trelvik"), Wide(FileName))));
	}

	std::string SourcePath(const std::string& FileName) const
	{
		return Utf8(FPaths::Combine(FPaths::ProjectPluginsDir(), TEXT("TrelvikConnector"), TEXT("Resources"), Wide(FileName)));
	}
};

TEST_F(ScriptJobProtocolTest, WithoutPythonNothingIsWrittenAndEachJobSaysSo)
{
	for (EJob Job : AllJobs)
	{
		WriteResourceScript(FilesOf(Job).Script, ScriptWritingResult(R"({"success": true})"));
	}
	EXPECT_EQ(ToJsonText(Run(EJob::Deploy)), std::string("{\"pythonAvailable\":false,\"success\":false,\"error\":\"") + PythonMissingText + "\"}");
	EXPECT_EQ(ToJsonText(Run(EJob::Library)), std::string("{\"pythonAvailable\":false,\"success\":false,\"error\":\"") + PythonMissingText + "\"}");
	const TSharedPtr<FJsonObject> Document = Run(EJob::Enrich);
	EXPECT_FALSE(Document->GetBoolField(TEXT("componentProperties")));
	EXPECT_FALSE(Document->HasField(TEXT("componentPropertiesError")));
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Enrich: Python not available — skipping component properties"));
	EXPECT_TRUE(WorkFiles().empty()) << "files were written without Python";
}

TEST_F(ScriptJobProtocolTest, InputThatCannotBeWrittenStopsDeployAndEnrichButNotTheLibrary)
{
	LoadPython();
	for (EJob Job : AllJobs)
	{
		WriteResourceScript(FilesOf(Job).Script, ScriptWritingResult(R"({"success": true, "marker": 1})"));
		// A folder where the input file belongs: writing it fails.
		fs::create_directories(WorkDir() / FilesOf(Job).Input);
	}

	EXPECT_EQ(ToJsonText(Run(EJob::Deploy)),
		"{\"pythonAvailable\":true,\"success\":false,\"error\":\"Failed to write payload to " + WorkPath("_tk_deploy_payload.json") + "\"}");

	const TSharedPtr<FJsonObject> Document = Run(EJob::Enrich);
	EXPECT_FALSE(Document->GetBoolField(TEXT("componentProperties")));
	EXPECT_TRUE(HasLine(TrelvikLines(), "Warning: Enrich: Failed to write payload — skipping component properties"));

	// The library's metadata is written without checking; the script still runs and answers.
	EXPECT_EQ(ToJsonText(Run(EJob::Library)), "{\"success\":true,\"marker\":1}");
	EXPECT_FALSE(WorkFileExists("_tk_deploy_result.json"));
}

TEST_F(ScriptJobProtocolTest, MissingScriptWithoutWorkCopy)
{
	LoadPython();
	EXPECT_EQ(ToJsonText(Run(EJob::Deploy)), "{\"pythonAvailable\":true,\"success\":false,\"error\":\"Deploy script not found at " +
		WorkPath("_tk_deploy.py") + " or " + SourcePath("_tk_deploy.py") + "\"}");
	EXPECT_TRUE(WorkFileExists("_tk_deploy_payload.json")) << "the deploy payload stays";

	const TSharedPtr<FJsonObject> Document = Run(EJob::Enrich);
	EXPECT_FALSE(Document->GetBoolField(TEXT("componentProperties")));
	EXPECT_TRUE(HasLine(TrelvikLines(), "Warning: Enrich: Script not found at " + SourcePath("_tk_enrich.py") + " — skipping component properties"));
	EXPECT_FALSE(WorkFileExists("_tk_enrich_payload.json")) << "enrichment deletes its payload";

	EXPECT_EQ(ToJsonText(Run(EJob::Library)), "{\"pythonAvailable\":true,\"success\":false,\"error\":\"Component library enrichment script not found at " +
		WorkPath("_tk_enrich_component_library.py") + " or " + SourcePath("_tk_enrich_component_library.py") + "\"}");
	EXPECT_TRUE(WorkFileExists("_tk_property_metadata.json")) << "the metadata file is already written";
}

TEST_F(ScriptJobProtocolTest, EarlierWorkCopyRunsWhenTheResourcesScriptIsGoneAndIsReplacedWhenItIsBack)
{
	LoadPython();
	for (EJob Job : AllJobs)
	{
		// A work copy from an earlier run; no script in Resources.
		WriteWorkFile(FilesOf(Job).Script, ScriptWritingResult(R"({"success": true, "from": "old work copy"})"));
	}
	EXPECT_EQ(ToJsonText(Run(EJob::Library)), "{\"success\":true,\"from\":\"old work copy\"}");
	const TSharedPtr<FJsonObject> Deployed = Run(EJob::Deploy);
	EXPECT_TRUE(Deployed->GetBoolField(TEXT("success"))) << ToJsonText(Deployed);
	EXPECT_TRUE(Run(EJob::Enrich)->GetBoolField(TEXT("componentProperties")));

	// A script in Resources again: it is copied over the work copy and runs.
	for (EJob Job : AllJobs)
	{
		WriteResourceScript(FilesOf(Job).Script, ScriptWritingResult(R"({"success": true, "from": "resources"})"));
	}
	EXPECT_EQ(ToJsonText(Run(EJob::Library)), "{\"success\":true,\"from\":\"resources\"}");
	Run(EJob::Deploy);
	Run(EJob::Enrich);
	for (EJob Job : AllJobs)
	{
		EXPECT_NE(ReadWorkFile(FilesOf(Job).Script).find("resources"), std::string::npos) << FilesOf(Job).Label;
	}
}

TEST_F(ScriptJobProtocolTest, NoResultFile)
{
	LoadPython();
	for (EJob Job : AllJobs)
	{
		WriteResourceScript(FilesOf(Job).Script, ScriptWritingResult(""));
	}
	EXPECT_EQ(ToJsonText(Run(EJob::Deploy)), "{\"pythonAvailable\":true,\"success\":false,\"error\":\"Python script did not produce a result file. Check UE Output Log for errors.\"}");
	EXPECT_TRUE(WorkFileExists("_tk_deploy_payload.json"));

	EXPECT_FALSE(Run(EJob::Enrich)->GetBoolField(TEXT("componentProperties")));
	EXPECT_TRUE(HasLine(TrelvikLines(), "Warning: Enrich: No result file — skipping component properties"));
	EXPECT_TRUE(WorkFileExists("_tk_enrich_payload.json")) << "the payload stays for inspection";

	EXPECT_EQ(ToJsonText(Run(EJob::Library)), "{\"pythonAvailable\":true,\"success\":false,\"error\":\"Python script did not produce a valid result file. Check UE Output Log for errors.\"}");
	EXPECT_TRUE(WorkFileExists("_tk_property_metadata.json"));
}

TEST_F(ScriptJobProtocolTest, ResultThatIsNotAJsonObject)
{
	LoadPython();
	for (EJob Job : AllJobs)
	{
		WriteResourceScript(FilesOf(Job).Script, ScriptWritingResult("[1, 2"));
	}
	// Deploy keeps both files; enrichment deletes both; the library deletes its result only.
	EXPECT_EQ(ToJsonText(Run(EJob::Deploy)), "{\"pythonAvailable\":true,\"success\":false,\"error\":\"Python script did not produce a result file. Check UE Output Log for errors.\"}");
	EXPECT_TRUE(WorkFileExists("_tk_deploy_payload.json"));
	EXPECT_TRUE(WorkFileExists("_tk_deploy_result.json"));

	EXPECT_FALSE(Run(EJob::Enrich)->GetBoolField(TEXT("componentProperties")));
	EXPECT_TRUE(HasLine(TrelvikLines(), "Warning: Enrich: No result file — skipping component properties"));
	EXPECT_FALSE(WorkFileExists("_tk_enrich_payload.json"));
	EXPECT_FALSE(WorkFileExists("_tk_enrich_result.json"));

	EXPECT_EQ(ToJsonText(Run(EJob::Library)), "{\"pythonAvailable\":true,\"success\":false,\"error\":\"Python script did not produce a valid result file. Check UE Output Log for errors.\"}");
	EXPECT_FALSE(WorkFileExists("_tk_enrich_component_library_result.json"));
	EXPECT_TRUE(WorkFileExists("_tk_property_metadata.json"));
}

TEST_F(ScriptJobProtocolTest, ScriptThatReportsFailure)
{
	LoadPython();
	// Steps in another order than the reply's, and a key that is not a step.
	const std::string Failure = R"({"compile": {"status": "skipped"}, "success": false, "error": "boom", "extra": 1, "create": {"status": "ok", "action": "created"}})";
	for (EJob Job : AllJobs)
	{
		WriteResourceScript(FilesOf(Job).Script, ScriptWritingResult(Failure));
	}
	EXPECT_EQ(ToJsonText(Run(EJob::Deploy)),
		"{\"pythonAvailable\":true,\"success\":false,\"error\":\"Python deploy failed: boom\",\"steps\":{\"create\":{\"status\":\"ok\",\"action\":\"created\"},\"compile\":{\"status\":\"skipped\"}}}");
	EXPECT_TRUE(WorkFiles() == std::vector<std::string>({"_tk_deploy.py"})) << "a result that parsed removes payload and result";

	const TSharedPtr<FJsonObject> Document = Run(EJob::Enrich);
	EXPECT_FALSE(Document->GetBoolField(TEXT("componentProperties")));
	EXPECT_EQ(Document->GetStringField(TEXT("componentPropertiesError")), TEXT("boom"));
	EXPECT_TRUE(HasLine(TrelvikLines(), "Warning: Enrich: Python script failed — boom"));

	// The library's reply is the script's object, whatever it says.
	EXPECT_EQ(ToJsonText(Run(EJob::Library)), ToJsonText(ParseJson(Failure)));
}

TEST_F(ScriptJobProtocolTest, FailureWithoutErrorTextGivesEmptyTexts)
{
	LoadPython();
	WriteResourceScript("_tk_deploy.py", ScriptWritingResult(R"({})"));
	WriteResourceScript("_tk_enrich.py", ScriptWritingResult(R"({})"));
	EXPECT_EQ(ToJsonText(Run(EJob::Deploy)), "{\"pythonAvailable\":true,\"success\":false,\"error\":\"Python deploy failed: \",\"steps\":{}}");
	const TSharedPtr<FJsonObject> Document = Run(EJob::Enrich);
	EXPECT_EQ(Document->GetStringField(TEXT("componentPropertiesError")), TEXT(""));
}

TEST_F(ScriptJobProtocolTest, StaleResultIsRemovedBeforeTheScriptRuns)
{
	LoadPython();
	for (EJob Job : AllJobs)
	{
		WriteResourceScript(FilesOf(Job).Script, ScriptWritingResult(""));
		WriteWorkFile(FilesOf(Job).Result, R"({"success": true, "stale": true})");
	}
	EXPECT_FALSE(Run(EJob::Deploy)->GetBoolField(TEXT("success")));
	EXPECT_FALSE(Run(EJob::Enrich)->GetBoolField(TEXT("componentProperties")));
	EXPECT_FALSE(Run(EJob::Library)->GetBoolField(TEXT("success")));
	for (EJob Job : AllJobs)
	{
		EXPECT_FALSE(WorkFileExists(FilesOf(Job).Result)) << FilesOf(Job).Label;
	}
}

TEST_F(ScriptJobProtocolTest, GlobalsHoldFullPathsWhileTheScriptRunsAndAreResetAfter)
{
	LoadPython();
	for (EJob Job : AllJobs)
	{
		const FJobFiles& Files = FilesOf(Job);
		WriteResourceScript(Files.Script, std::string("import json\n") +
			"seen = {'input': " + Files.InputGlobal + ", 'result': __tk_result_path, 'input_exists': __import__('os').path.exists(" + Files.InputGlobal + ")}\n"
			"with open(__tk_result_path, 'w', encoding='utf-8') as f:\n    json.dump({'success': True, 'seen': seen}, f)\n");
	}
	const TSharedPtr<FJsonObject> Reply = Run(EJob::Library);
	const TSharedPtr<FJsonObject> Seen = Reply->GetObjectField(TEXT("seen"));
	EXPECT_EQ(Utf8(Seen->GetStringField(TEXT("input"))), WorkPath("_tk_property_metadata.json"));
	EXPECT_EQ(Utf8(Seen->GetStringField(TEXT("result"))), WorkPath("_tk_enrich_component_library_result.json"));
	EXPECT_TRUE(Seen->GetBoolField(TEXT("input_exists")));
	EXPECT_TRUE(RunPython("assert __tk_metadata_path is None and __tk_result_path is None"));

	EXPECT_TRUE(Run(EJob::Deploy)->GetBoolField(TEXT("success")));
	EXPECT_TRUE(RunPython("assert __tk_payload_path is None and __tk_result_path is None"));
	EXPECT_TRUE(WorkFiles() == std::vector<std::string>({"_tk_deploy.py", "_tk_enrich_component_library.py", "_tk_property_metadata.json"}))
		<< "work copies and the metadata file stay; payloads and results are gone";
}

TEST_F(ScriptJobProtocolTest, PayloadIsTheBodyForDeployAndTheComponentListForEnrich)
{
	LoadPython();
	const std::string CopyPayload = "import shutil\nshutil.copy(__tk_payload_path, __tk_payload_path + '.seen')\n" + ScriptWritingResult(R"({"success": true})");
	WriteResourceScript("_tk_deploy.py", CopyPayload);
	WriteResourceScript("_tk_enrich.py", CopyPayload);

	const FString Body = TEXT("{ \"name\" : \"BP_Job\",\n \"path\": \"/Game/Jobs\", \"note\": \"é\" }");
	HandleBlueprintDeploy(Body);
	EXPECT_EQ(ReadWorkFile("_tk_deploy_payload.json.seen"), Utf8(Body)) << "the body exactly as received, UTF-8 without BOM";

	Run(EJob::Enrich);
	EXPECT_EQ(ReadWorkFile("_tk_enrich_payload.json.seen"),
		R"({"blueprintPath":"/Game/Jobs/BP_Job.BP_Job","components":[{"name":"Mesh","class":"StaticMeshComponent","templatePath":"/Game/Jobs/BP_Job.BP_Job:Mesh_GEN_VARIABLE"},{"name":"Lamp","class":"PointLightComponent"}]})");
}

TEST_F(ScriptJobProtocolTest, EnrichResultGivesPropertiesOnlyToTheComponentsItHasAnObjectFor)
{
	LoadPython();
	// Mesh gets its object; Lamp's value is no object; a component the document lacks is ignored.
	WriteResourceScript("_tk_enrich.py", ScriptWritingResult(R"({"success": true, "components": {"Mesh": {"cast_shadow": false}, "Lamp": 5, "Other": {"x": 1}}})"));
	const TSharedPtr<FJsonObject> Document = Run(EJob::Enrich);
	EXPECT_EQ(ToJsonText(Document), R"({"name":"BP_Job","components":[)"
		R"({"name":"Mesh","class":"StaticMeshComponent","templatePath":"/Game/Jobs/BP_Job.BP_Job:Mesh_GEN_VARIABLE","parent":"root","properties":{"cast_shadow":false}},)"
		R"({"name":"Lamp","class":"PointLightComponent","parent":"Mesh"}],"componentProperties":true})");
}

TEST_F(ScriptJobProtocolTest, StartLinesAreVerbose)
{
	LoadPython();
	for (EJob Job : AllJobs)
	{
		WriteResourceScript(FilesOf(Job).Script, ScriptWritingResult(R"({"success": true})"));
	}
	Run(EJob::Deploy);
	Run(EJob::Enrich);
	Run(EJob::Library);
	const std::vector<std::string> Lines = TrelvikLines();
	EXPECT_TRUE(HasLine(Lines, "Verbose: Running deploy script for /Game/Jobs/BP_Job..."));
	EXPECT_TRUE(HasLine(Lines, "Verbose: Running enrich script for /Game/Jobs/BP_Job.BP_Job..."));
	EXPECT_TRUE(HasLine(Lines, "Verbose: Running component library enrichment script..."));
	EXPECT_TRUE(HasLine(Lines, "Log: Deploy complete: /Game/Jobs/BP_Job"));
	EXPECT_TRUE(HasLine(Lines, "Log: Enrich complete: /Game/Jobs/BP_Job.BP_Job"));
	EXPECT_TRUE(HasLine(Lines, "Log: Component library enrichment complete"));
}

TEST_F(ScriptJobProtocolTest, EarlierFileThatCannotBeDeletedStopsTheJobBeforeAnythingIsWrittenOrRead)
{
	LoadPython();
	// The earlier run's file reports another Blueprint's success; this run's scripts write nothing.
	const std::string Stale = R"({"success": true, "blueprintPath": "/Game/Other/BP_Other.BP_Other", "components": {"Mesh": {"stale": true}}, "classCount": 99})";
	enum class EFile { Result, Input };
	for (EJob Job : AllJobs)
	{
		for (EFile Kind : {EFile::Result, EFile::Input})
		{
			const FJobFiles& Files = FilesOf(Job);
			const std::string Name = Kind == EFile::Result ? Files.Result : Files.Input;
			SCOPED_TRACE(std::string(Files.Label) + ": " + Name);
			fs::remove_all(WorkDir());
			Capture->Clear();
			WriteResourceScript(Files.Script, ScriptWritingResult(""));
			WriteWorkFile(Name, Stale);

			FRefusingPlatformFile Undeletable(Wide(Name), FRefusingPlatformFile::EAction::Delete);
			ASSERT_TRUE(Undeletable.Initialize(&FPlatformFileManager::Get().GetPlatformFile(), TEXT("")));
			ASSERT_TRUE(FPlatformFileManager::Get().InsertPlatformFile(&Undeletable));
			const TSharedPtr<FJsonObject> Reply = Run(Job);
			FPlatformFileManager::Get().RemovePlatformFile(&Undeletable);

			const std::string Failure = "Failed to remove stale file " + WorkPath(Name) + " left by an earlier run";
			if (Job == EJob::Enrich)
			{
				EXPECT_EQ(ToJsonText(Reply), R"({"name":"BP_Job","components":[)"
					R"({"name":"Mesh","class":"StaticMeshComponent","templatePath":"/Game/Jobs/BP_Job.BP_Job:Mesh_GEN_VARIABLE","parent":"root"},)"
					R"({"name":"Lamp","class":"PointLightComponent","parent":"Mesh"}],"componentProperties":false})");
				EXPECT_TRUE(HasLine(TrelvikLines(), "Warning: Enrich: Failed to remove stale file " + WorkPath(Name) + " — skipping component properties"));
			}
			else
			{
				EXPECT_EQ(ToJsonText(Reply), "{\"pythonAvailable\":true,\"success\":false,\"error\":\"" + Failure + "\"}");
			}
			EXPECT_TRUE(WorkFiles() == std::vector<std::string>({Name})) << "nothing was written or run";
			EXPECT_EQ(ReadWorkFile(Name), Stale);
		}
	}
}
