// UBTTask_BlueprintBase: the base of behavior tree tasks written as Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BTTask_BlueprintBase.generated.h"

UCLASS(Abstract, Blueprintable)
class AIMODULE_API UBTTask_BlueprintBase : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = "AI|BehaviorTree")
	void SetFinishOnMessage(FName MessageName);
};
