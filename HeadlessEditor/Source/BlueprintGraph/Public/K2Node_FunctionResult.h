// UK2Node_FunctionResult: a return node of a function graph; its user pins are the function's outputs.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_FunctionTerminator.h"
#include "K2Node_FunctionResult.generated.h"

// Unlike the entry node, a result node can be deleted and duplicated, so a function graph may hold
// several result nodes or none.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_FunctionResult : public UK2Node_FunctionTerminator
{
	GENERATED_BODY()

public:
	UK2Node_FunctionResult() = default;
	explicit UK2Node_FunctionResult(const FObjectInitializer& ObjectInitializer) : UK2Node_FunctionTerminator(ObjectInitializer) {}

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	// User pins on a result node are inputs, the values the function returns, while the entry
	// node's user pins are outputs.
	virtual EEdGraphPinDirection GetUserPinDirection() const override { return EGPD_Input; }
	virtual bool CanUserDeleteNode() const override { return true; }
	virtual bool CanDuplicateNode() const override { return true; }
};
