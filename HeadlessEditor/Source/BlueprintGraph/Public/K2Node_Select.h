// UK2Node_Select: picks one of its option inputs by an index (int, bool or enum).
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_Select.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_Select : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_Select() = default;
	explicit UK2Node_Select(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	UPROPERTY()
	int32 NumOptionPins = 2;

	UPROPERTY()
	FEdGraphPinType IndexPinType;

	UPROPERTY()
	TObjectPtr<UEnum> Enum;

	UPROPERTY()
	TArray<FName> EnumEntries;

	UPROPERTY()
	TArray<FText> EnumEntryFriendlyNames;

	UPROPERTY()
	bool bReconstructNode = false;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool IsNodePure() const override { return true; }
};
