// UK2Node_Message: a call of an interface function on any object (a message).
#pragma once

#include "CoreMinimal.h"
#include "K2Node_CallFunction.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_Message : public UK2Node_CallFunction
{
	DECLARE_CLASS(UK2Node_Message, UK2Node_CallFunction)

public:
	UK2Node_Message() = default;
	explicit UK2Node_Message(const FObjectInitializer& ObjectInitializer) : UK2Node_CallFunction(ObjectInitializer) {}

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
