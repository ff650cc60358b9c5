// UBlueprintAsyncActionBase: the base of async action nodes (a static factory function makes the
// action; its multicast delegates become the node's exec outputs).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlueprintAsyncActionBase.generated.h"

UCLASS(MinimalAPI)
class UBlueprintAsyncActionBase : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "Async Action")
	virtual void Activate() {}

	UFUNCTION(BlueprintCallable, Category = "Async Action")
	virtual void SetReadyToDestroy() {}
};
