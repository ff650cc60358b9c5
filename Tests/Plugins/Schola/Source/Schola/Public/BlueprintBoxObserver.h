// UBlueprintBoxObserver: an observer a Blueprint implements, giving its observation space.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BoxSpace.h"
#include "BlueprintBoxObserver.generated.h"

UCLASS(Abstract, Blueprintable)
class SCHOLA_API UBlueprintBoxObserver : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintImplementableEvent)
	FBoxSpace GetObservationSpace() const;
};
