// UK2Node_CallFunction: a call of a function (the Blueprint's own, a parent's, or a library's).
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "Engine/MemberReference.h"
#include "K2Node_CallFunction.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_CallFunction : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_CallFunction() = default;
	explicit UK2Node_CallFunction(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	UPROPERTY()
	bool bIsPureFunc = false;

	UPROPERTY()
	bool bIsConstFunc = false;

	UPROPERTY()
	bool bWantsEnumToExecExpansion = false;

	UPROPERTY()
	bool bIsInterfaceCall = false;

	UPROPERTY()
	bool bIsFinalFunction = false;

	UPROPERTY()
	bool bIsBeadFunction = false;

	// The function called.
	UPROPERTY()
	FMemberReference FunctionReference;

	UPROPERTY()
	bool bDefaultsToPureFunc = false;

	/** Points the node at a function (sets purity and constness from it). */
	void SetFromFunction(const UFunction* Function);
	/** The function, when this editor has it (native, or a function of a compiled Blueprint). */
	UFunction* GetTargetFunction() const;
	FName GetFunctionName() const { return FunctionReference.GetMemberName(); }
	/** The function's name as shown: its display name, else the name made readable. */
	FText GetUserFacingFunctionName() const;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool IsNodePure() const override { return bIsPureFunc; }
	UEdGraphPin* GetReturnValuePin() const;
};
