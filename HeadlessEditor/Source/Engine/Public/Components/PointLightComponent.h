// UPointLightComponent: a light that shines in every direction from a point.
#pragma once

#include "CoreMinimal.h"
#include "Components/LocalLightComponent.h"
#include "PointLightComponent.generated.h"

/** A light component which emits light from a single point equally in all directions. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UPointLightComponent : public ULocalLightComponent
{
	GENERATED_BODY()

public:
	explicit UPointLightComponent(const FObjectInitializer& ObjectInitializer);

	// Physically based inverse-squared falloff (LightFalloffExponent is used when false).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool bUseInverseSquaredFalloff = true;

	UPROPERTY(Interp, BlueprintReadOnly, AdvancedDisplay, Category = Light, meta = (UIMin = "2.0", UIMax = "16.0"))
	float LightFalloffExponent = 8.0f;

	// Radius of the light's source shape.
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "0.0", UIMax = "300.0"))
	float SourceRadius = 0.0f;

	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "0.0", UIMax = "300.0"))
	float SoftSourceRadius = 0.0f;

	// Length of the light's source shape.
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "0.0", UIMax = "1000.0"))
	float SourceLength = 0.0f;
};
