// USpotLightComponent: a point light limited to a cone.
#pragma once

#include "CoreMinimal.h"
#include "Components/PointLightComponent.h"
#include "SpotLightComponent.generated.h"

/** A spot light component emits a directional cone shaped light. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API USpotLightComponent : public UPointLightComponent
{
	GENERATED_BODY()

public:
	explicit USpotLightComponent(const FObjectInitializer& ObjectInitializer);

	// Angle in degrees of the cone of full intensity.
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "0.0", UIMax = "80.0"))
	float InnerConeAngle = 0.0f;

	// Angle in degrees of the cone past which the light is gone.
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "1.0", UIMax = "80.0"))
	float OuterConeAngle = 44.0f;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Lighting")
	void SetInnerConeAngle(float NewInnerConeAngle) { InnerConeAngle = NewInnerConeAngle; }

	UFUNCTION(BlueprintCallable, Category = "Rendering|Lighting")
	void SetOuterConeAngle(float NewOuterConeAngle) { OuterConeAngle = NewOuterConeAngle; }
};
