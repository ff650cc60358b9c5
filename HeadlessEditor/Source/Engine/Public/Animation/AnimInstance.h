// UAnimInstance: the object that runs a skeletal mesh component's animation (Animation Blueprints
// generate subclasses of it).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "AnimInstance.generated.h"

UCLASS(Abstract, Blueprintable, BlueprintType)
class ENGINE_API UAnimInstance : public UObject
{
	GENERATED_BODY()

public:
	UAnimInstance() = default;
	explicit UAnimInstance(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
