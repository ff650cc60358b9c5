// UPointLightComponent: a light that shines in every direction from a point.
#pragma once

#include "CoreMinimal.h"
#include "Components/LocalLightComponent.h"

UCLASS(BlueprintType)
class ENGINE_API UPointLightComponent : public ULocalLightComponent
{
	DECLARE_CLASS(UPointLightComponent, ULocalLightComponent)

public:
	explicit UPointLightComponent(const FObjectInitializer& ObjectInitializer);

	/** Physically based inverse-squared falloff (LightFalloffExponent is used when false). */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool bUseInverseSquaredFalloff = true;

	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float LightFalloffExponent = 8.0f;

	/** Radius of the light's source shape. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float SourceRadius = 0.0f;

	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float SoftSourceRadius = 0.0f;

	/** Length of the light's source shape. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float SourceLength = 0.0f;
};
