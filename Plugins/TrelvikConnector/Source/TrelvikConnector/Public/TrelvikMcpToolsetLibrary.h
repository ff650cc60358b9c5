#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "TrelvikMcpToolsetLibrary.generated.h"

/**
 * Registers the connector's toolset (TrelvikToolset, the five agent tools) with the editor's own
 * MCP server and removes it again. Python cannot register toolsets with the editor's registry;
 * the toolset script trelvik_mcp_toolset.py calls these.
 */
UCLASS()
class TRELVIKCONNECTOR_API UTrelvikMcpToolsetLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UTrelvikMcpToolsetLibrary() = default;
	explicit UTrelvikMcpToolsetLibrary(const FObjectInitializer& ObjectInitializer) : UBlueprintFunctionLibrary(ObjectInitializer) {}

	/**
	 * Loads the toolset module and registers TrelvikToolset when the engine plug-ins
	 * ModelContextProtocol and ToolsetRegistry are enabled; true when the toolset is registered.
	 */
	UFUNCTION(BlueprintCallable, Category = "Trelvik|MCP")
	static bool RegisterEngineToolset();

	/** Removes TrelvikToolset from the registry; true when it was registered. */
	UFUNCTION(BlueprintCallable, Category = "Trelvik|MCP")
	static bool UnregisterEngineToolset();
};
