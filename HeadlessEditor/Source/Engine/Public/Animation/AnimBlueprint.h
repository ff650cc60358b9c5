// UAnimBlueprint: an Animation Blueprint asset (its generated class derives from UAnimInstance).
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "AnimBlueprint.generated.h"

UCLASS()
class ENGINE_API UAnimBlueprint : public UBlueprint
{
	GENERATED_BODY()

public:
	UAnimBlueprint() = default;
	explicit UAnimBlueprint(const FObjectInitializer& ObjectInitializer) : UBlueprint(ObjectInitializer) {}
};
