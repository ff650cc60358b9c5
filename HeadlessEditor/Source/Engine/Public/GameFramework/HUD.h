// AHUD: the head-up display a player controller owns.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "HUD.generated.h"

UCLASS(config = Game, Transient, BlueprintType, Blueprintable, NotPlaceable)
class ENGINE_API AHUD : public AActor
{
	GENERATED_BODY()

public:
	AHUD() = default;
	explicit AHUD(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}
};
