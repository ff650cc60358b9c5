// ALight: the base of placed lights.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Light.generated.h"

UCLASS(Abstract, ClassGroup = Lights, MinimalAPI)
class ENGINE_API ALight : public AActor
{
	GENERATED_BODY()

public:
	ALight() = default;
	explicit ALight(const FObjectInitializer& ObjectInitializer) : AActor(ObjectInitializer) {}
};
