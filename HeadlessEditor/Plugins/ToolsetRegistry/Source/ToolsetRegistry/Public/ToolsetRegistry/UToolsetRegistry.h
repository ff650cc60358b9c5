#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "ToolsetRegistry/ToolsetDefinition.h"
#include "UToolsetRegistry.generated.h"

class UToolCallAsyncResultString;

/** Blueprint-accessible wrapper to allow queries against the AI Toolset Registry. */
UCLASS(MinimalAPI)
class UToolsetRegistry : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UToolsetRegistry() = default;
	explicit UToolsetRegistry(const FObjectInitializer& ObjectInitializer) : UBlueprintFunctionLibrary(ObjectInitializer) {}

	/**
	 * Execute a registered tool given a toolset and tool name as if it was being executed by an AI
	 * assistant. If successful, the result's value is a JSON string containing the tool's return
	 * value. If a failure occurs, the result will contain an error.
	 */
	UFUNCTION(BlueprintCallable, Category = "ToolsetRegistry")
	static TOOLSETREGISTRY_API UToolCallAsyncResultString* ExecuteTool(const FString& ToolsetName, const FString& ToolName, const FString& JsonInput);

	/** Get JSON schemas for all registered toolsets. */
	UFUNCTION(BlueprintCallable, Category = "ToolsetRegistry")
	static TOOLSETREGISTRY_API FString GetAllToolsetJsonSchemas();

	/** Get toolset JSON schema for a toolset class. Meant for use while testing. */
	UFUNCTION(BlueprintCallable, Category = "ToolsetRegistry")
	static TOOLSETREGISTRY_API FString GetToolsetJsonSchema(TSubclassOf<UToolsetDefinition> InToolsetClass);

	/** Whether the toolset registry is available. For example, this will return false if the editor is not available. */
	UFUNCTION(BlueprintCallable, Category = "ToolsetRegistry")
	static TOOLSETREGISTRY_API bool IsAvailable();

	/** Return whether a toolset class is already registered. */
	UFUNCTION(BlueprintCallable, Category = "ToolsetRegistry")
	static TOOLSETREGISTRY_API bool IsToolsetClassRegistered(TSubclassOf<UToolsetDefinition> InToolsetClass);

	/** Return whether a toolset is already registered. */
	UFUNCTION(BlueprintCallable, Category = "ToolsetRegistry")
	static TOOLSETREGISTRY_API bool IsToolsetRegistered(const FString& ToolsetName);
};
