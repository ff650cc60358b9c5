// UK2Node_Self: a reference to the Blueprint's own instance.
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_Self.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_Self : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_Self() = default;
	explicit UK2Node_Self(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool IsNodePure() const override { return true; }
};
