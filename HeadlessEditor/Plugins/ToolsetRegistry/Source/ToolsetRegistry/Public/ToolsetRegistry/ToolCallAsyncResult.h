#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ToolCallAsyncResult.generated.h"

/**
 * The result of a tool call, like a promise: complete with a value (in a subclass) or with an
 * error.
 */
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UToolCallAsyncResult : public UObject
{
	GENERATED_BODY()

public:
	UToolCallAsyncResult() = default;
	explicit UToolCallAsyncResult(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** If this is an non-empty string, an error occurred while executing the tool that returned this instance. */
	UPROPERTY(BlueprintReadWrite, Category = "ToolsetRegistry")
	FString Error;

	/** Whether the associated tool call is complete. */
	UPROPERTY(BlueprintReadWrite, Category = "ToolsetRegistry")
	bool bIsComplete = false;

	/** Completes the result with an error; false when it was complete already. */
	TOOLSETREGISTRY_API bool SetError(const FString& InError);
};
