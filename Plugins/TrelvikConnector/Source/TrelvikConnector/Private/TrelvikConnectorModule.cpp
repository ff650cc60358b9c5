#include "TrelvikConnectorModule.h"

#include "TrelvikHelpers.h"
#include "TrelvikStatusPanel.h"
#include "TrelvikStyle.h"

#include "Framework/Docking/TabManager.h"
#include "Framework/Application/SlateApplication.h"
#include "Widgets/Docking/SDockTab.h"
#include "HAL/PlatformFileManager.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "IPythonScriptPlugin.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ToolMenus.h"

#define LOCTEXT_NAMESPACE "TrelvikConnector"

DEFINE_LOG_CATEGORY(LogTrelvik);

IMPLEMENT_MODULE(FTrelvikConnectorModule, TrelvikConnector)

namespace TrelvikConnector
{
	const FName StatusTabId(TEXT("TrelvikStatus"));

	static const TCHAR* SettingsSection = TEXT("TrelvikConnector");
	static const TCHAR* McpToolsEnabledKey = TEXT("bMcpToolsEnabled");
	static const TCHAR* LegacyFilePrefix = TEXT("_tk_");
}

FTrelvikConnectorModule::~FTrelvikConnectorModule()
{
	// The handle arrays are freed with the object; unbinding is ShutdownModule's job.
}

void FTrelvikConnectorModule::StartupModule()
{
	FTrelvikStyle::Initialize();

	RegisterTabSpawner();

	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateRaw(this, &FTrelvikConnectorModule::RegisterToolbarMenus));

	RegisterCustomRoutes();

	EnsureTrelvikIntermediateDir();

	RemoveLegacyTransientFiles();

	if (IsMcpToolsEnabled())
	{
		if (IPythonScriptPlugin* PythonPlugin = IPythonScriptPlugin::Get())
		{
			if (PythonPlugin->IsPythonInitialized())
			{
				EnableMcpToolset();
			}
			else
			{
				PythonPlugin->OnPythonInitialized().AddRaw(this, &FTrelvikConnectorModule::EnableMcpToolset);
			}
		}
	}

	UE_LOG(LogTrelvik, Log, TEXT("Connector plugin loaded. Remote Control API enabled on port 30010."));
}

void FTrelvikConnectorModule::ShutdownModule()
{
	UnbindFallbackMcpRoute();
	UnregisterCustomRoutes();

	if (IPythonScriptPlugin* PythonPlugin = IPythonScriptPlugin::Get())
	{
		PythonPlugin->OnPythonInitialized().RemoveAll(this);
	}

	if (FSlateApplication::IsInitialized())
	{
		FGlobalTabmanager::Get()->UnregisterNomadTabSpawner(TrelvikConnector::StatusTabId);
	}

	UToolMenus::UnRegisterStartupCallback(this);
	if (FModuleManager::Get().IsModuleLoaded(TEXT("ToolMenus")))
	{
		if (UToolMenus* ToolMenus = UToolMenus::Get())
		{
			ToolMenus->UnregisterOwnerInternal(this);
		}
	}

	FTrelvikStyle::Shutdown();

	// The Python toolset stays enabled: the engine's MCP server outlives this module.
}

void FTrelvikConnectorModule::RemoveLegacyTransientFiles()
{
	IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
	const FString LegacyDir = FPaths::Combine(FPaths::ProjectContentDir(), TEXT("Python"));
	if (!PlatformFile.DirectoryExists(*LegacyDir))
	{
		return;
	}

	TArray<FString> Candidates;
	PlatformFile.FindFiles(Candidates, *LegacyDir, TEXT(".json"));
	TArray<FString> PythonFiles;
	PlatformFile.FindFiles(PythonFiles, *LegacyDir, TEXT(".py"));
	Candidates.Append(PythonFiles);

	int32 RemovedCount = 0;
	for (const FString& Candidate : Candidates)
	{
		const FString CleanName = FPaths::GetCleanFilename(Candidate);
		if (CleanName.StartsWith(TrelvikConnector::LegacyFilePrefix, ESearchCase::IgnoreCase))
		{
			if (PlatformFile.DeleteFile(*Candidate))
			{
				++RemovedCount;
			}
		}
	}

	if (RemovedCount > 0)
	{
		UE_LOG(LogTrelvik, Log, TEXT("Removed %d legacy transient file(s) from Content/Python/ (now stored in Intermediate/Trelvik/)."), RemovedCount);
	}
}

bool FTrelvikConnectorModule::IsMcpToolsEnabled()
{
	if (!GConfig)
	{
		return true;
	}

	bool bEnabled = true;
	if (!GConfig->GetBool(TrelvikConnector::SettingsSection, TrelvikConnector::McpToolsEnabledKey, bEnabled, GEditorPerProjectIni))
	{
		return true;
	}
	return bEnabled;
}

void FTrelvikConnectorModule::SetMcpToolsEnabled(bool bEnabled)
{
	if (GConfig)
	{
		GConfig->SetBool(TrelvikConnector::SettingsSection, TrelvikConnector::McpToolsEnabledKey, bEnabled, GEditorPerProjectIni);
		GConfig->Flush(false, GEditorPerProjectIni);
	}

	IPythonScriptPlugin* PythonPlugin = IPythonScriptPlugin::Get();
	const bool bPythonReady = PythonPlugin && PythonPlugin->IsPythonInitialized();

	if (!bEnabled)
	{
		if (bPythonReady)
		{
			PythonPlugin->ExecPythonCommand(TEXT(
				"try:\n"
				"    import trelvik_mcp_toolset\n"
				"    trelvik_mcp_toolset.disable()\n"
				"except Exception: pass\n"));
		}
		UnbindFallbackMcpRoute();
	}
	else if (!IsBuiltInMcpAvailable())
	{
		BindFallbackMcpRoute();
	}
	else if (bPythonReady)
	{
		EnableMcpToolset();
	}

	UE_LOG(LogTrelvik, Log, TEXT("MCP tools %s."), bEnabled ? TEXT("enabled") : TEXT("disabled"));
}

void FTrelvikConnectorModule::EnableMcpToolset()
{
	IPythonScriptPlugin* PythonPlugin = IPythonScriptPlugin::Get();
	if (!PythonPlugin || !PythonPlugin->IsPythonAvailable())
	{
		return;
	}

	const FString ResourcesDir = GetTrelvikResourcesDir();

	const FString ScriptPath = FPaths::Combine(ResourcesDir, TEXT("trelvik_mcp_toolset.py"));
	if (!FPaths::FileExists(ScriptPath))
	{
		UE_LOG(LogTrelvik, Warning, TEXT("MCP toolset script not found at %s"), *ScriptPath);
		return;
	}

	FString FullResourcesDir = FPaths::ConvertRelativePathToFull(ResourcesDir);
	FullResourcesDir.ReplaceInline(TEXT("\\"), TEXT("/"));

	const FString Command = FString::Printf(TEXT(
		"import sys\n"
		"_tk_dir = %s\n"
		"if _tk_dir not in sys.path: sys.path.insert(0, _tk_dir)\n"
		"import trelvik_mcp_toolset\n"
		"trelvik_mcp_toolset.enable()\n"), *MakePythonPathLiteral(FullResourcesDir));
	PythonPlugin->ExecPythonCommand(*Command);
}

void FTrelvikConnectorModule::RegisterTabSpawner()
{
	FGlobalTabmanager::Get()->RegisterNomadTabSpawner(
		TrelvikConnector::StatusTabId,
		FOnSpawnTab::CreateRaw(this, &FTrelvikConnectorModule::SpawnStatusTab))
		.SetDisplayName(LOCTEXT("TrelvikTabTitle", "Trelvik"))
		.SetMenuType(ETabSpawnerMenuType::Hidden);
}

TSharedRef<SDockTab> FTrelvikConnectorModule::SpawnStatusTab(const FSpawnTabArgs& Args)
{
	return SNew(SDockTab)
		.TabRole(ETabRole::NomadTab)
		.Label(LOCTEXT("TrelvikTabLabel", "Trelvik"))
		[
			SNew(STrelvikStatusPanel)
		];
}

#undef LOCTEXT_NAMESPACE
