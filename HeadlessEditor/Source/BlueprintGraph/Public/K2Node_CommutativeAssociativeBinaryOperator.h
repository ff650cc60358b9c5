// UK2Node_CommutativeAssociativeBinaryOperator: a math operator call with any number of inputs.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_CallFunction.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_CommutativeAssociativeBinaryOperator : public UK2Node_CallFunction
{
	DECLARE_CLASS(UK2Node_CommutativeAssociativeBinaryOperator, UK2Node_CallFunction)

public:
	UK2Node_CommutativeAssociativeBinaryOperator() = default;
	explicit UK2Node_CommutativeAssociativeBinaryOperator(const FObjectInitializer& ObjectInitializer) : UK2Node_CallFunction(ObjectInitializer) {}

	/** Inputs beyond the first two. */
	UPROPERTY()
	int32 NumAdditionalInputs = 0;

	virtual void AllocateDefaultPins() override;
};
