// USpotLightComponent: a point light limited to a cone.
#pragma once

#include "CoreMinimal.h"
#include "Components/PointLightComponent.h"

UCLASS(BlueprintType)
class ENGINE_API USpotLightComponent : public UPointLightComponent
{
	DECLARE_CLASS(USpotLightComponent, UPointLightComponent)

public:
	explicit USpotLightComponent(const FObjectInitializer& ObjectInitializer);

	/** Angle in degrees of the cone of full intensity. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float InnerConeAngle = 0.0f;

	/** Angle in degrees of the cone past which the light is gone. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float OuterConeAngle = 44.0f;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Lighting")
	void SetInnerConeAngle(float NewInnerConeAngle) { InnerConeAngle = NewInnerConeAngle; }

	UFUNCTION(BlueprintCallable, Category = "Rendering|Lighting")
	void SetOuterConeAngle(float NewOuterConeAngle) { OuterConeAngle = NewOuterConeAngle; }
};
