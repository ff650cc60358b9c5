// APointLight: a placed light that shines in all directions from a point.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Light.h"
#include "PointLight.generated.h"

UCLASS(ClassGroup = (Lights, PointLights), MinimalAPI, meta = (ChildCanTick))
class ENGINE_API APointLight : public ALight
{
	GENERATED_BODY()

public:
	APointLight() = default;
	explicit APointLight(const FObjectInitializer& ObjectInitializer) : ALight(ObjectInitializer) {}
};
