// UK2Node_Tunnel: the entry and exit of a macro or collapsed graph.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_EditablePinBase.h"
#include "K2Node_Tunnel.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_Tunnel : public UK2Node_EditablePinBase
{
	GENERATED_BODY()

public:
	UK2Node_Tunnel() = default;
	explicit UK2Node_Tunnel(const FObjectInitializer& ObjectInitializer) : UK2Node_EditablePinBase(ObjectInitializer) {}

	UPROPERTY()
	bool bCanHaveInputs = false;

	UPROPERTY()
	bool bCanHaveOutputs = false;

	virtual EEdGraphPinDirection GetUserPinDirection() const override { return bCanHaveOutputs ? EGPD_Input : EGPD_Output; }
};
