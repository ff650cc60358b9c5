// UK2Node_Event: an event of the Blueprint's class (BeginPlay, Tick, ...), the start of an execution chain.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_EditablePinBase.h"
#include "Engine/MemberReference.h"
#include "K2Node_Event.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_Event : public UK2Node_EditablePinBase
{
	GENERATED_BODY()

public:
	UK2Node_Event() = default;
	explicit UK2Node_Event(const FObjectInitializer& ObjectInitializer) : UK2Node_EditablePinBase(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	// The function (of a parent class) this event implements.
	UPROPERTY()
	FMemberReference EventReference;

	// The event overrides a function of the parent class.
	UPROPERTY()
	bool bOverrideFunction = false;

	UPROPERTY()
	bool bInternalEvent = false;

	// The event's own name (custom events, input events).
	UPROPERTY()
	FName CustomFunctionName;

	UPROPERTY()
	uint32 FunctionFlags = 0;

	static const FName DelegateOutputName;

	/** The name of the function the event stands for: CustomFunctionName, else the event reference's member. */
	FName GetFunctionName() const;
	/** The engine function the event implements (its parameters are the event's outputs); null for custom events. */
	UFunction* FindEventSignatureFunction() const;
	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual FText GetTooltipText() const override;
	virtual bool NodeCausesStructuralBlueprintChange() const override { return true; }
};
