// UK2Node_Message: a call of an interface function on any object (a message).
#pragma once

#include "CoreMinimal.h"
#include "K2Node_CallFunction.h"
#include "K2Node_Message.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_Message : public UK2Node_CallFunction
{
	GENERATED_BODY()

public:
	UK2Node_Message() = default;
	explicit UK2Node_Message(const FObjectInitializer& ObjectInitializer) : UK2Node_CallFunction(ObjectInitializer) {}

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	/** The call's pins, executed (a message is never pure) on a target of any object type. */
	virtual void AllocateDefaultPins() override;
	virtual bool IsNodePure() const override { return false; }
};
