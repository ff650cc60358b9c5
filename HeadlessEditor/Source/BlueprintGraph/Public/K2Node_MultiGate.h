// UK2Node_MultiGate: runs one output per call (in order or at random).
#pragma once

#include "CoreMinimal.h"
#include "K2Node_ExecutionSequence.h"
#include "K2Node_MultiGate.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_MultiGate : public UK2Node_ExecutionSequence
{
	GENERATED_BODY()

public:
	UK2Node_MultiGate() = default;
	explicit UK2Node_MultiGate(const FObjectInitializer& ObjectInitializer) : UK2Node_ExecutionSequence(ObjectInitializer) {}

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual FName GetPinNameGivenIndex(int32 Index) const override;
};
