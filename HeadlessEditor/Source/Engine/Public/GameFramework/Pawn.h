// APawn: an actor that a controller (a player or an AI) can possess.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Pawn.generated.h"

UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APawn : public AActor
{
	GENERATED_BODY()

public:
	APawn() = default;
	explicit APawn(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}
};
