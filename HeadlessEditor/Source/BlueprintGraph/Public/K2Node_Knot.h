// UK2Node_Knot: a reroute point on a wire.
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_Knot.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_Knot : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_Knot() = default;
	explicit UK2Node_Knot(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool ShouldOverridePinNames() const override { return true; }
	virtual FText GetPinNameOverride(const UEdGraphPin& Pin) const override { return FText::GetEmpty(); }
	virtual bool IsNodePure() const override { return true; }
	UEdGraphPin* GetInputPin() const { return Pins.Num() > 0 ? Pins[0] : nullptr; }
	UEdGraphPin* GetOutputPin() const { return Pins.Num() > 1 ? Pins[1] : nullptr; }
};
