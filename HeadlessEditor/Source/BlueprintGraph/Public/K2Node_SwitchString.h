#pragma once

#include "CoreMinimal.h"
#include "K2Node_Switch.h"
#include "K2Node_SwitchString.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_SwitchString : public UK2Node_Switch
{
	GENERATED_BODY()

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
