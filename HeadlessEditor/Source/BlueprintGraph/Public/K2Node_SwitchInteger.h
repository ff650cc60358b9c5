#pragma once

#include "CoreMinimal.h"
#include "K2Node_Switch.h"
#include "K2Node_SwitchInteger.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_SwitchInteger : public UK2Node_Switch
{
	GENERATED_BODY()

public:
	UK2Node_SwitchInteger() = default;
	explicit UK2Node_SwitchInteger(const FObjectInitializer& ObjectInitializer) : UK2Node_Switch(ObjectInitializer) {}

	UPROPERTY()
	int32 StartIndex = 0;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual FEdGraphPinType GetPinType() const override;

protected:
	virtual void CreateCasePins() override;
};
