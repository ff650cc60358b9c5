// UK2Node_CallParentFunction: a call of the parent class's version of an overridden function.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_CallFunction.h"
#include "K2Node_CallParentFunction.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_CallParentFunction : public UK2Node_CallFunction
{
	GENERATED_BODY()

public:
	UK2Node_CallParentFunction() = default;
	explicit UK2Node_CallParentFunction(const FObjectInitializer& ObjectInitializer) : UK2Node_CallFunction(ObjectInitializer) {}

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
