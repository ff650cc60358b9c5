#include "Endpoints/TrelvikEndpoints.h"

#include "TrelvikPendingStore.h"

#include "Dom/JsonObject.h"
#include "IPythonScriptPlugin.h"
#include "Misc/EngineVersion.h"
#include "Modules/ModuleManager.h"

TSharedPtr<FJsonObject> BuildStatusJson()
{
	static const FName PythonModuleName(TEXT("PythonScriptPlugin"));

	const FEngineVersion& EngineVersion = FEngineVersion::Current();
	const IPythonScriptPlugin* PythonPlugin = FModuleManager::GetModulePtr<IPythonScriptPlugin>(PythonModuleName);

	TSharedPtr<FJsonObject> Status = MakeShared<FJsonObject>();
	Status->SetBoolField(TEXT("connected"), true);
	Status->SetStringField(TEXT("pluginVersion"), TEXT("1.0.0"));
	Status->SetStringField(TEXT("engineVersion"), FString::Printf(TEXT("%d.%d.%d"),
		EngineVersion.GetMajor(), EngineVersion.GetMinor(), EngineVersion.GetPatch()));
	Status->SetStringField(TEXT("projectName"), FString(GInternalProjectName));
	Status->SetNumberField(TEXT("port"), 30010);
	Status->SetBoolField(TEXT("pythonAvailable"), PythonPlugin != nullptr && PythonPlugin->IsPythonAvailable());
	Status->SetBoolField(TEXT("blueprintPending"), IsBlueprintPending());
	Status->SetBoolField(TEXT("materialPending"), IsMaterialPending());
	Status->SetBoolField(TEXT("widgetPending"), IsWidgetPending());
	Status->SetBoolField(TEXT("controlRigPending"), IsControlRigPending());
	return Status;
}
