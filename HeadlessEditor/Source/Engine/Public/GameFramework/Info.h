// AInfo: the base of actors that hold game information and are not placed in levels.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Info.generated.h"

UCLASS(Abstract, NotPlaceable)
class ENGINE_API AInfo : public AActor
{
	GENERATED_BODY()

public:
	AInfo() = default;
	explicit AInfo(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}
};
