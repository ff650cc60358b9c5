// APlayerController: the controller of a human player.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Controller.h"
#include "PlayerController.generated.h"

UCLASS(config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AController
{
	GENERATED_BODY()

public:
	APlayerController() = default;
	explicit APlayerController(const FObjectInitializer& ObjectInitializer) : AController(ObjectInitializer) {}
};
