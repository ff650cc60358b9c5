// UK2Node_FunctionEntry: where a function graph starts; its user pins are the function's inputs.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_FunctionTerminator.h"
#include "Engine/Blueprint.h"
#include "K2Node_FunctionEntry.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_FunctionEntry : public UK2Node_FunctionTerminator
{
	GENERATED_BODY()

public:
	UK2Node_FunctionEntry() = default;
	explicit UK2Node_FunctionEntry(const FObjectInitializer& ObjectInitializer) : UK2Node_FunctionTerminator(ObjectInitializer) {}

	// Extra function flags (pure, const, access).
	UPROPERTY()
	int32 ExtraFlags = 0;

	// Local variables of the function.
	UPROPERTY()
	TArray<FBPVariableDescription> LocalVariables;

	// Const functions may not change members.
	UPROPERTY()
	bool bEnforceConstCorrectness = true;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual EEdGraphPinDirection GetUserPinDirection() const override { return EGPD_Output; }
};
