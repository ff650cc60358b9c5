/*
 * Declares the "Cast To X" node: TargetType holds the class cast to, and bIsPureCast decides
 * whether the node is pure.
 */
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "Templates/SubclassOf.h"
#include "K2Node_DynamicCast.generated.h"

// "Cast To X".
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_DynamicCast : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_DynamicCast() = default;
	explicit UK2Node_DynamicCast(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	UPROPERTY()
	TSubclassOf<UObject> TargetType;

	UPROPERTY()
	bool bIsPureCast = false;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	// Follows bIsPureCast, which starts false, so a new cast node keeps exec pins until it is made
	// pure.
	virtual bool IsNodePure() const override { return bIsPureCast; }
};
