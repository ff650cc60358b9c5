// APlayerState: the state of one player, replicated to every client.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "PlayerState.generated.h"

UCLASS(BlueprintType, Blueprintable, NotPlaceable)
class ENGINE_API APlayerState : public AInfo
{
	GENERATED_BODY()

public:
	APlayerState() = default;
	explicit APlayerState(const FObjectInitializer& ObjectInitializer) : AInfo(ObjectInitializer) {}
};
