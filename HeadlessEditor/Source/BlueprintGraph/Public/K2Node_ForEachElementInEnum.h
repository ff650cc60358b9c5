#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_ForEachElementInEnum.generated.h"

// Runs its loop body once per value of an enumeration.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_ForEachElementInEnum : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_ForEachElementInEnum() = default;
	explicit UK2Node_ForEachElementInEnum(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	UPROPERTY()
	TObjectPtr<UEnum> Enum;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
