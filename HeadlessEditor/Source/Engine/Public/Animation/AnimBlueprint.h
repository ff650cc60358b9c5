// UAnimBlueprint: an Animation Blueprint asset (its generated class derives from UAnimInstance).
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"

UCLASS(BlueprintType)
class ENGINE_API UAnimBlueprint : public UBlueprint
{
	DECLARE_CLASS(UAnimBlueprint, UBlueprint)

public:
	UAnimBlueprint() = default;
	explicit UAnimBlueprint(const FObjectInitializer& ObjectInitializer) : UBlueprint(ObjectInitializer) {}
};
