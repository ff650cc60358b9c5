// UK2Node_VariableGet: reads a variable.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Variable.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_VariableGet : public UK2Node_Variable
{
	DECLARE_CLASS(UK2Node_VariableGet, UK2Node_Variable)

public:
	UK2Node_VariableGet() = default;
	explicit UK2Node_VariableGet(const FObjectInitializer& ObjectInitializer) : UK2Node_Variable(ObjectInitializer) {}

	UPROPERTY()
	bool bIsPureGet = true;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool IsNodePure() const override { return bIsPureGet; }
};
