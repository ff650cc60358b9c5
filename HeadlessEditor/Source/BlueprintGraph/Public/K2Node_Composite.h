// UK2Node_Composite: a collapsed graph.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Tunnel.h"
#include "K2Node_Composite.generated.h"

class UEdGraph;

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_Composite : public UK2Node_Tunnel
{
	GENERATED_BODY()

public:
	UK2Node_Composite() = default;
	explicit UK2Node_Composite(const FObjectInitializer& ObjectInitializer) : UK2Node_Tunnel(ObjectInitializer) {}

	// The reflected pointer to the collapsed graph starts null and travels with the node's
	// exported and imported text.
	UPROPERTY()
	TObjectPtr<UEdGraph> BoundGraph;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
