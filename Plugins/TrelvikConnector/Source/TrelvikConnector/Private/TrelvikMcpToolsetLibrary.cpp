#include "TrelvikMcpToolsetLibrary.h"

#include "Modules/ModuleManager.h"
#include "TrelvikConnectorModule.h"
#include "TrelvikConnectorToolsetModule.h"

namespace TrelvikMcpToolset
{
	static const TCHAR* const ToolsetModuleName = TEXT("TrelvikConnectorToolset");
}

bool UTrelvikMcpToolsetLibrary::RegisterEngineToolset()
{
	// The toolset module links the registry's module: load it only when that plug-in is there.
	if (!FTrelvikConnectorModule::IsBuiltInMcpAvailable())
	{
		return false;
	}
	ITrelvikConnectorToolsetModule* Module = FModuleManager::LoadModulePtr<ITrelvikConnectorToolsetModule>(TrelvikMcpToolset::ToolsetModuleName);
	return Module && Module->RegisterToolset();
}

bool UTrelvikMcpToolsetLibrary::UnregisterEngineToolset()
{
	ITrelvikConnectorToolsetModule* Module = FModuleManager::GetModulePtr<ITrelvikConnectorToolsetModule>(TrelvikMcpToolset::ToolsetModuleName);
	return Module && Module->UnregisterToolset();
}
