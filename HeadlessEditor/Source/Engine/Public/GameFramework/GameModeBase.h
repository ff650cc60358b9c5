// AGameModeBase: the rules of a game, made on the server only.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "GameModeBase.generated.h"

UCLASS(config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase() = default;
	explicit AGameModeBase(const FObjectInitializer& ObjectInitializer) : AInfo(ObjectInitializer) {}
};
