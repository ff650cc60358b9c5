// UK2Node_VariableSet: writes a variable.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Variable.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_VariableSet : public UK2Node_Variable
{
	DECLARE_CLASS(UK2Node_VariableSet, UK2Node_Variable)

public:
	UK2Node_VariableSet() = default;
	explicit UK2Node_VariableSet(const FObjectInitializer& ObjectInitializer) : UK2Node_Variable(ObjectInitializer) {}

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
