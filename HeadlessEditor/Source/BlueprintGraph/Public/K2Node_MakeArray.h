// "Make Array": an array of its inputs.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_MakeContainer.h"
#include "K2Node_MakeArray.generated.h"

UCLASS(MinimalAPI)
class UK2Node_MakeArray : public UK2Node_MakeContainer
{
	GENERATED_BODY()

public:
	UK2Node_MakeArray() = default;
	explicit UK2Node_MakeArray(const FObjectInitializer& ObjectInitializer) : UK2Node_MakeContainer(ObjectInitializer) {}

	virtual FName GetOutputPinName() const override { return FName(TEXT("Array")); }
	virtual EPinContainerType GetContainerType() const override { return EPinContainerType::Array; }
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override { return FText::FromString(TEXT("Make Array")); }
};
