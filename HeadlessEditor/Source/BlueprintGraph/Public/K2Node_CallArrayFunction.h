// UK2Node_CallArrayFunction: a call of an array library function (wildcard element type).
#pragma once

#include "CoreMinimal.h"
#include "K2Node_CallFunction.h"
#include "K2Node_CallArrayFunction.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_CallArrayFunction : public UK2Node_CallFunction
{
	GENERATED_BODY()

public:
	UK2Node_CallArrayFunction() = default;
	explicit UK2Node_CallArrayFunction(const FObjectInitializer& ObjectInitializer) : UK2Node_CallFunction(ObjectInitializer) {}
};
