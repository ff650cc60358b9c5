#pragma once

#include "CoreMinimal.h"
#include "K2Node_Switch.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_SwitchString : public UK2Node_Switch
{
	DECLARE_CLASS(UK2Node_SwitchString, UK2Node_Switch)

public:
	UK2Node_SwitchString() = default;
	explicit UK2Node_SwitchString(const FObjectInitializer& ObjectInitializer) : UK2Node_Switch(ObjectInitializer) {}

	UPROPERTY()
	TArray<FString> PinNames;

	UPROPERTY()
	bool bIsCaseSensitive = false;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual FEdGraphPinType GetPinType() const override;

protected:
	virtual void CreateCasePins() override;
};
