#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

/**
 * The interface of the module TrelvikConnectorToolset, which holds the connector's toolset for the
 * editor's own MCP server (UTrelvikToolset). That module needs the editor's ToolsetRegistry
 * plug-in, so nothing loads it by itself (loading phase None): UTrelvikMcpToolsetLibrary loads it
 * when the engine's MCP plug-ins are enabled.
 */
class ITrelvikConnectorToolsetModule : public IModuleInterface
{
public:
	/** Registers the toolset with the editor's toolset registry; true when it is registered. */
	virtual bool RegisterToolset() = 0;

	/** Removes the toolset from the registry; true when it was registered. */
	virtual bool UnregisterToolset() = 0;
};
