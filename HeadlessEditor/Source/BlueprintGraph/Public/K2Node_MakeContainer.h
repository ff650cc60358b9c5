// Nodes that make a container from their input pins ("Make Array"); the inputs are numbered "[0]", "[1]", ...
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_MakeContainer.generated.h"

UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node_MakeContainer : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_MakeContainer() = default;
	explicit UK2Node_MakeContainer(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	// How many inputs the node has.
	UPROPERTY()
	int32 NumInputs = 1;

	/** The name of the output pin ("Array"). */
	virtual FName GetOutputPinName() const { return NAME_None; }
	virtual EPinContainerType GetContainerType() const { return EPinContainerType::None; }
	virtual void AllocateDefaultPins() override;
	virtual bool HasKnownPinLayout() const override { return true; }
	virtual bool IsNodePure() const override { return true; }
};
