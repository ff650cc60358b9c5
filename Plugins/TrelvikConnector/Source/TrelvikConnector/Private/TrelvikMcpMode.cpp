#include "TrelvikConnectorModule.h"

#include "Interfaces/IPluginManager.h"

namespace TrelvikMcpMode
{
	static bool IsPluginFoundAndEnabled(const TCHAR* PluginName)
	{
		const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(PluginName);
		return Plugin.IsValid() && Plugin->IsEnabled();
	}
}

bool FTrelvikConnectorModule::IsBuiltInMcpAvailable()
{
	// Asked anew at each call: the engine's MCP server counts as present only when both of its
	// plug-ins are there and enabled.
	const bool bServerPlugin = TrelvikMcpMode::IsPluginFoundAndEnabled(TEXT("ModelContextProtocol"));
	const bool bRegistryPlugin = TrelvikMcpMode::IsPluginFoundAndEnabled(TEXT("ToolsetRegistry"));
	return bServerPlugin && bRegistryPlugin;
}
