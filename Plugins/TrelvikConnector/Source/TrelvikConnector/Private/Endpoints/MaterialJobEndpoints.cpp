// Material deploy and enrich: script jobs that build a material from a JSON design and read one
// back. The plug-in tests the request, hands the body to the script unchanged and answers with
// the script's result object; what the scripts do is theirs (Resources/_tk_material_*.py).
#include "Endpoints/MaterialEndpoints.h"
#include "Endpoints/TrelvikEndpoints.h"

#include "TrelvikHelpers.h"
#include "TrelvikScriptJob.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Materials/Material.h"
#include "Templates/Casts.h"
#include "UObject/UObjectGlobals.h"

namespace TrelvikMaterialJobs
{
	/** What tells one material job from the other: its names and its failure texts. */
	struct FMaterialJobTexts
	{
		const TCHAR* ScriptFileName;
		const TCHAR* PayloadFileName;
		const TCHAR* ResultFileName;
		const TCHAR* StartLine;
		const TCHAR* PythonUnavailable;
		const TCHAR* PayloadNotWritten;
		const TCHAR* ScriptMissing;
		const TCHAR* NoResult;
		const TCHAR* ResultNotObject;
	};

	static const FMaterialJobTexts Deploy = {
		TEXT("_tk_material_deploy.py"),
		TEXT("_tk_material_deploy_payload.json"),
		TEXT("_tk_material_deploy_result.json"),
		TEXT("Executing material deploy script..."),
		TrelvikPythonUnavailableText,
		TEXT("Failed to write payload to {InputPath}"),
		TEXT("Material deploy script not found. Ensure _tk_material_deploy.py is in the plugin Resources folder."),
		TEXT("Deploy script did not produce a result file"),
		TEXT("Failed to parse deploy result JSON"),
	};

	// A result file that is no JSON object is a failure here too (the deploy's wording), so the
	// app never takes a reply without `success` for a finished enrichment.
	static const FMaterialJobTexts Enrich = {
		TEXT("_tk_material_enrich.py"),
		TEXT("_tk_material_enrich_payload.json"),
		TEXT("_tk_material_enrich_result.json"),
		TEXT("Executing material enrich script..."),
		TEXT("Python Editor Script Plugin is not enabled."),
		TEXT("Failed to write payload"),
		TEXT("Material enrich script not found."),
		TEXT("Enrich script did not produce a result file"),
		TEXT("Failed to parse enrich result JSON"),
	};

	static FTrelvikScriptJobAnswer Failure(const TCHAR* Text)
	{
		FTrelvikScriptJobAnswer Answer;
		Answer.Error = Text;
		return Answer;
	}

	/**
	 * The job: the body as received is the payload; a result file that came back (usable or not)
	 * takes the payload, the result and the script copy with it; without one, the payload and the
	 * script copy stay for inspection. The result object is the reply, with `pythonAvailable`.
	 */
	static FTrelvikScriptJobSpec MakeJobSpec(const FMaterialJobTexts& Texts, const FString& Body)
	{
		FTrelvikScriptJobSpec Spec;
		Spec.ScriptFileName = Texts.ScriptFileName;
		Spec.InputFileName = Texts.PayloadFileName;
		Spec.ResultFileName = Texts.ResultFileName;
		Spec.SetInputText(Body);
		Spec.bDeleteInputWhenScriptMissing = false;
		Spec.bDeleteInputWhenNoResult = false;
		Spec.bDeleteInputWithResult = true;
		Spec.bCleanUpUnusableResult = true;
		Spec.bDeleteScriptCopyWithResult = true;
		Spec.StartLogLine = Texts.StartLine;
		Spec.StartLogVerbosity = ELogVerbosity::Log;
		Spec.bLogStartLineAfterGlobals = true;
		Spec.bReplyWithResult = true;

		Spec.SetActionRouteAnswers();
		FTrelvikScriptJobAnswer NoPython;
		NoPython.BoolFields.Add({TEXT("pythonAvailable"), false});
		NoPython.Error = Texts.PythonUnavailable;
		Spec.SetAnswer({ETrelvikScriptJobOutcome::PythonUnavailable}, NoPython);
		Spec.SetAnswer({ETrelvikScriptJobOutcome::InputNotWritten}, Failure(Texts.PayloadNotWritten));
		Spec.SetAnswer({ETrelvikScriptJobOutcome::ScriptMissing}, Failure(Texts.ScriptMissing));
		Spec.SetAnswer({ETrelvikScriptJobOutcome::NoResult}, Failure(Texts.NoResult));
		Spec.SetAnswer({ETrelvikScriptJobOutcome::ResultNotObject}, Failure(Texts.ResultNotObject));

		// A result that cannot be read leaves the reply with `pythonAvailable` alone; a usable one
		// gets `pythonAvailable` true after the script's keys (or in place of the script's own).
		FTrelvikScriptJobAnswer Completed;
		Completed.BoolFields.Add({TEXT("pythonAvailable"), true});
		Spec.SetAnswer({ETrelvikScriptJobOutcome::Completed}, Completed);
		return Spec;
	}

}

TSharedPtr<FJsonObject> HandleMaterialDeploy(const FString& Body)
{
	using namespace TrelvikMaterialJobs;

	const TSharedPtr<FJsonObject> Request = ParseJsonObject(Body);
	if (!Request.IsValid())
	{
		return MakeActionFailure(TEXT("Invalid JSON body"));
	}
	FString Name;
	if (!Request->TryGetStringField(TEXT("name"), Name))
	{
		return MakeActionFailure(TEXT("Missing 'name' field"));
	}
	// The default folder is only for the path check; the payload goes to the script as it came.
	FString Folder;
	if (!Request->TryGetStringField(TEXT("path"), Folder))
	{
		Folder = TEXT("/Game/Materials");
	}
	if (!IsValidAssetPath(Folder))
	{
		return MakeActionFailure(TEXT("Invalid asset path"));
	}

	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	RunTrelvikScriptJob(MakeJobSpec(Deploy, Body), Reply);
	return Reply;
}

TSharedPtr<FJsonObject> HandleMaterialEnrich(const FString& Body)
{
	using namespace TrelvikMaterialJobs;

	const TSharedPtr<FJsonObject> Request = ParseJsonObject(Body);
	if (!Request.IsValid())
	{
		return MakeActionFailure(TEXT("Invalid JSON body"));
	}
	FString MaterialPath;
	if (!Request->TryGetStringField(TEXT("materialPath"), MaterialPath))
	{
		return MakeActionFailure(TEXT("Missing 'materialPath' field"));
	}
	if (!IsValidAssetPath(MaterialPath))
	{
		return MakeActionFailure(TEXT("Invalid asset path"));
	}

	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	const FTrelvikScriptJobResult Job = RunTrelvikScriptJob(MakeJobSpec(Enrich, Body), Reply);

	// The editor's Python has no way to read a material's shader compile errors: a script that
	// enriched a material leaves `compileErrors` for the plug-in, which fills it in place.
	bool bEnriched = false;
	if (Job.Outcome == ETrelvikScriptJobOutcome::Completed && Reply->TryGetBoolField(TEXT("success"), bEnriched) && bEnriched
		&& Reply->HasField(TEXT("compileErrors")))
	{
		// The script names the material by its object path, also when the request gave its package.
		FString LoadPath;
		if (!Reply->TryGetStringField(TEXT("materialPath"), LoadPath) || !IsValidAssetPath(LoadPath))
		{
			LoadPath = MaterialPath;
		}
		if (UMaterial* Material = Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, *LoadPath)))
		{
			TArray<TSharedPtr<FJsonValue>> Errors;
			for (const FString& Error : GetMaterialCompileErrors(Material))
			{
				Errors.Add(MakeShared<FJsonValueString>(Error));
			}
			Reply->SetArrayField(TEXT("compileErrors"), Errors);
		}
	}
	return Reply;
}
