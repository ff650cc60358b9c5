// UK2Node_PromotableOperator: an operator whose pin types follow what is connected ("Add", "Equal", ...).
#pragma once

#include "CoreMinimal.h"
#include "K2Node_CommutativeAssociativeBinaryOperator.h"
#include "K2Node_PromotableOperator.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_PromotableOperator : public UK2Node_CommutativeAssociativeBinaryOperator
{
	GENERATED_BODY()

public:
	UK2Node_PromotableOperator() = default;
	explicit UK2Node_PromotableOperator(const FObjectInitializer& ObjectInitializer) : UK2Node_CommutativeAssociativeBinaryOperator(ObjectInitializer) {}

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
