// UK2Node_GetInputAxisKeyValue: reads the value of an input axis key.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_CallFunction.h"
#include "K2Node_GetInputAxisKeyValue.generated.h"

// Overrides only its title, so its pins, its purity and the function it calls all come from
// UK2Node_CallFunction and its FunctionReference.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_GetInputAxisKeyValue : public UK2Node_CallFunction
{
	GENERATED_BODY()

public:
	UK2Node_GetInputAxisKeyValue() = default;
	explicit UK2Node_GetInputAxisKeyValue(const FObjectInitializer& ObjectInitializer) : UK2Node_CallFunction(ObjectInitializer) {}

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
