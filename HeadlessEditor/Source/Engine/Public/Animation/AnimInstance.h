// UAnimInstance: the object that runs a skeletal mesh component's animation (Animation Blueprints
// generate subclasses of it).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

UCLASS(Abstract, Blueprintable)
class ENGINE_API UAnimInstance : public UObject
{
	DECLARE_CLASS(UAnimInstance, UObject)

public:
	UAnimInstance() = default;
	explicit UAnimInstance(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
