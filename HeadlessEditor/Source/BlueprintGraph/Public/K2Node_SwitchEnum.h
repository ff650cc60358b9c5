#pragma once

#include "CoreMinimal.h"
#include "K2Node_Switch.h"
#include "K2Node_SwitchEnum.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_SwitchEnum : public UK2Node_Switch
{
	GENERATED_BODY()

public:
	UK2Node_SwitchEnum() = default;
	explicit UK2Node_SwitchEnum(const FObjectInitializer& ObjectInitializer) : UK2Node_Switch(ObjectInitializer) {}

	UPROPERTY()
	TObjectPtr<UEnum> Enum;

	UPROPERTY()
	TArray<FName> EnumEntries;

	UPROPERTY()
	TArray<FText> EnumFriendlyNames;

	UPROPERTY()
	bool bHasDefaultPinValueChanged = false;

	void SetEnum(UEnum* InEnum);
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual FEdGraphPinType GetPinType() const override;

protected:
	virtual void CreateCasePins() override;
};
