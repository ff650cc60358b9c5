// UK2Node_IfThenElse: "Branch".
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_IfThenElse : public UK2Node
{
	DECLARE_CLASS(UK2Node_IfThenElse, UK2Node)

public:
	UK2Node_IfThenElse() = default;
	explicit UK2Node_IfThenElse(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	UEdGraphPin* GetConditionPin() const;
	UEdGraphPin* GetElsePin() const;
};
