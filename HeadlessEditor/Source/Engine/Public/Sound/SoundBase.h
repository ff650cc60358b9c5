// USoundBase: the base of sound assets that components and functions play.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "SoundBase.generated.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API USoundBase : public UObject
{
	GENERATED_BODY()

public:
	USoundBase() = default;
	explicit USoundBase(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	// Length in seconds (0 when unknown).
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = Sound)
	float Duration = 0.0f;
};
