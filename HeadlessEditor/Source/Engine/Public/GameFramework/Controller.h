// AController: what possesses and drives a pawn.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Controller.generated.h"

UCLASS(Abstract, NotBlueprintable)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController() = default;
	explicit AController(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}
};
