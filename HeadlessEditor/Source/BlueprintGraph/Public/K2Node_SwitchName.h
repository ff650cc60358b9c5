#pragma once

#include "CoreMinimal.h"
#include "K2Node_Switch.h"
#include "K2Node_SwitchName.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_SwitchName : public UK2Node_Switch
{
	GENERATED_BODY()

public:
	UK2Node_SwitchName() = default;
	explicit UK2Node_SwitchName(const FObjectInitializer& ObjectInitializer) : UK2Node_Switch(ObjectInitializer) {}

	UPROPERTY()
	TArray<FName> PinNames;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual FEdGraphPinType GetPinType() const override;

protected:
	virtual void CreateCasePins() override;
};
