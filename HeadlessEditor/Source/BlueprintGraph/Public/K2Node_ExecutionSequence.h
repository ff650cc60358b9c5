// UK2Node_ExecutionSequence: "Sequence" (runs its outputs in order).
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_ExecutionSequence.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_ExecutionSequence : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_ExecutionSequence() = default;
	explicit UK2Node_ExecutionSequence(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	/** Adds the next "then_N" output. */
	void AddInputPin();
	/** The name of output N ("then_N"). */
	virtual FName GetPinNameGivenIndex(int32 Index) const;
	int32 GetNumOutputs() const;
};
