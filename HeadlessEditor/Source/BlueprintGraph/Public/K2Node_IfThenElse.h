// UK2Node_IfThenElse: "Branch".
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_IfThenElse.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_IfThenElse : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_IfThenElse() = default;
	explicit UK2Node_IfThenElse(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	// The exec input and the then output come from UK2Node's GetExecPin and GetThenPin, so this
	// class adds getters only for the condition and else pins.
	UEdGraphPin* GetConditionPin() const;
	UEdGraphPin* GetElsePin() const;
};
