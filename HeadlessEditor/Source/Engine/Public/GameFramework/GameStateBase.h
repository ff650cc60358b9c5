// AGameStateBase: the state of a game, replicated to every client.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "GameStateBase.generated.h"

UCLASS(config = Game, NotPlaceable, BlueprintType, Blueprintable)
class ENGINE_API AGameStateBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameStateBase() = default;
	explicit AGameStateBase(const FObjectInitializer& ObjectInitializer) : AInfo(ObjectInitializer) {}
};
