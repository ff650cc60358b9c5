// UK2Node_ComponentBoundEvent: an event of a delegate of one of the Blueprint's components ("On Component Begin Overlap (Trigger)").
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Event.h"
#include "K2Node_ComponentBoundEvent.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_ComponentBoundEvent : public UK2Node_Event
{
	GENERATED_BODY()

public:
	UK2Node_ComponentBoundEvent() = default;
	explicit UK2Node_ComponentBoundEvent(const FObjectInitializer& ObjectInitializer) : UK2Node_Event(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	// The delegate property of the component ("OnComponentBeginOverlap").
	UPROPERTY()
	FName DelegatePropertyName;

	// The class that declares the delegate.
	UPROPERTY()
	TObjectPtr<UClass> DelegateOwnerClass;

	// The component variable ("Trigger").
	UPROPERTY()
	FName ComponentPropertyName;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;

	/** Headless: the owner class's text when it did not resolve. */
	FString GetDelegateOwnerClassName() const;
};
