// UK2Node_CommutativeAssociativeBinaryOperator: a math operator call with any number of inputs.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_CallFunction.h"
#include "K2Node_CommutativeAssociativeBinaryOperator.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_CommutativeAssociativeBinaryOperator : public UK2Node_CallFunction
{
	GENERATED_BODY()

public:
	UK2Node_CommutativeAssociativeBinaryOperator() = default;
	explicit UK2Node_CommutativeAssociativeBinaryOperator(const FObjectInitializer& ObjectInitializer) : UK2Node_CallFunction(ObjectInitializer) {}

	// Inputs beyond the first two.
	UPROPERTY()
	int32 NumAdditionalInputs = 0;

	virtual void AllocateDefaultPins() override;
};
