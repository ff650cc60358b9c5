// UK2Node_VariableSet: writes a variable.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Variable.h"
#include "K2Node_VariableSet.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_VariableSet : public UK2Node_Variable
{
	GENERATED_BODY()

public:
	UK2Node_VariableSet() = default;
	explicit UK2Node_VariableSet(const FObjectInitializer& ObjectInitializer) : UK2Node_Variable(ObjectInitializer) {}

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
