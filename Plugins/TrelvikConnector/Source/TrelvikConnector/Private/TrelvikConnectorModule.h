#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "IHttpRouter.h"

class SDockTab;
class FSpawnTabArgs;

DECLARE_LOG_CATEGORY_EXTERN(LogTrelvik, Log, All);

namespace TrelvikConnector
{
	/** The status tab's id. */
	extern const FName StatusTabId;
}

/**
 * The connector's editor module. Owns the handles of the custom HTTP routes and of the two
 * fallback MCP routes, and the one setting bMcpToolsEnabled.
 */
class FTrelvikConnectorModule : public IModuleInterface
{
public:
	virtual ~FTrelvikConnectorModule();

	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	/** Reads bMcpToolsEnabled from the per-project editor settings at each call (true when absent). */
	static bool IsMcpToolsEnabled();

	/** Stores the setting, flushes it to disk at once and switches the MCP mode. */
	void SetMcpToolsEnabled(bool bEnabled);

	/** Imports the Python toolset from the plug-in's Resources folder and calls its enable(). */
	void EnableMcpToolset();

	/** True when the engine plug-ins ModelContextProtocol and ToolsetRegistry are both found and enabled. */
	static bool IsBuiltInMcpAvailable();

	/**
	 * Registers the request preprocessor and binds the custom routes on the router of port 30010,
	 * then makes the start-up MCP decision.
	 */
	void RegisterCustomRoutes();

	/** Unbinds every custom route and unregisters the request preprocessor. */
	void UnregisterCustomRoutes();

	/** Binds POST and GET /trelvik/mcp unless they are bound already. */
	void BindFallbackMcpRoute();

	/** Unbinds the fallback MCP routes when they are bound. */
	void UnbindFallbackMcpRoute();

	bool IsFallbackMcpBound() const
	{
		return bFallbackMcpBound;
	}

	int32 GetNumCustomRouteHandles() const
	{
		return RouteHandles.Num();
	}

	/** The tool-menus start-up callback: the level-editor button, then the editors' buttons and the Control Rig extender. */
	void RegisterToolbarMenus();
	void RegisterBlueprintEditorToolbar();
	void RegisterMaterialEditorToolbar();
	void RegisterWidgetEditorToolbar();
	void RegisterControlRigToolbarExtender();

private:
	void RegisterTabSpawner();
	TSharedRef<SDockTab> SpawnStatusTab(const FSpawnTabArgs& Args);
	void RemoveLegacyTransientFiles();

	/** The fallback MCP routes are bound. */
	bool bFallbackMcpBound = false;

	/** Handles of the fallback MCP routes: POST first, then GET. */
	TArray<FHttpRouteHandle> McpRouteHandles;

	/** Handles of the custom routes, in binding order. */
	TArray<FHttpRouteHandle> RouteHandles;

	/** The request preprocessor that refuses web pages' requests on the router of port 30010. */
	FDelegateHandle RequestPreprocessorHandle;
};
