// "Get": the element of an array at an index, as a copy or (when the element type allows) a reference.
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_GetArrayItem.generated.h"

UCLASS(MinimalAPI, meta = (Keywords = "array"))
class UK2Node_GetArrayItem : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_GetArrayItem() = default;
	explicit UK2Node_GetArrayItem(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	// Whether the output is a reference to the element (else a copy).
	UPROPERTY()
	bool bReturnByRefDesired = true;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool HasKnownPinLayout() const override { return true; }
	virtual bool IsNodePure() const override { return true; }
};
