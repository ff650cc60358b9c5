// UK2Node_VariableGet: reads a variable.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Variable.h"
#include "K2Node_VariableGet.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_VariableGet : public UK2Node_Variable
{
	GENERATED_BODY()

public:
	UK2Node_VariableGet() = default;
	explicit UK2Node_VariableGet(const FObjectInitializer& ObjectInitializer) : UK2Node_Variable(ObjectInitializer) {}

	UPROPERTY()
	bool bIsPureGet = true;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool IsNodePure() const override { return bIsPureGet; }
};
