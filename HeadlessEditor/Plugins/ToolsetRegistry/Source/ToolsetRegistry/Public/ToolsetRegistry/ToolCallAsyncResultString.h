#pragma once

#include "CoreMinimal.h"
#include "ToolsetRegistry/ToolCallAsyncResult.h"
#include "ToolCallAsyncResultString.generated.h"

/** Async tool call result that completes with a string. */
UCLASS(BlueprintType)
class TOOLSETREGISTRY_API UToolCallAsyncResultString : public UToolCallAsyncResult
{
	GENERATED_BODY()

public:
	UToolCallAsyncResultString() = default;
	explicit UToolCallAsyncResultString(const FObjectInitializer& ObjectInitializer) : UToolCallAsyncResult(ObjectInitializer) {}

	/** Value of the result. */
	UPROPERTY(BlueprintReadOnly, Category = "ToolsetRegistry")
	FString Value;

	/** Set the result. */
	UFUNCTION(BlueprintCallable, Category = "ToolsetRegistry")
	bool SetValue(const FString& InValue);
};
