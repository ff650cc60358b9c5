// UK2Node_FunctionTerminator: the entry or result node of a function graph.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_EditablePinBase.h"
#include "Engine/MemberReference.h"
#include "K2Node_FunctionTerminator.generated.h"

UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node_FunctionTerminator : public UK2Node_EditablePinBase
{
	GENERATED_BODY()

public:
	UK2Node_FunctionTerminator() = default;
	explicit UK2Node_FunctionTerminator(const FObjectInitializer& ObjectInitializer) : UK2Node_EditablePinBase(ObjectInitializer) {}

	// The function this graph implements (self member for the Blueprint's own functions).
	UPROPERTY()
	FMemberReference FunctionReference;

	virtual bool CanUserDeleteNode() const override { return false; }
	virtual bool CanDuplicateNode() const override { return false; }
};
