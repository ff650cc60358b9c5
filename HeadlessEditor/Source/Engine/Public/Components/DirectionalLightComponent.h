// UDirectionalLightComponent: light from an infinitely distant source (the sun).
#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponent.h"

UCLASS(BlueprintType)
class ENGINE_API UDirectionalLightComponent : public ULightComponent
{
	DECLARE_CLASS(UDirectionalLightComponent, ULightComponent)

public:
	explicit UDirectionalLightComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightShafts)
	bool bEnableLightShaftOcclusion = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightShafts)
	float OcclusionMaskDarkness = 0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightShafts)
	float OcclusionDepthRange = 100000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightShafts)
	FVector LightShaftOverrideDirection = FVector::ZeroVector;

	/** How far movable objects cast dynamic shadows. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	float DynamicShadowDistanceMovableLight = 20000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	float DynamicShadowDistanceStationaryLight = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	int32 DynamicShadowCascades = 3;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	float CascadeDistributionExponent = 3.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	float CascadeTransitionFraction = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	float ShadowDistanceFadeoutFraction = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	bool bUseInsetShadowsForMovableObjects = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	int32 FarShadowCascadeCount = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	float FarShadowDistance = 300000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = DistanceFieldShadows)
	float DistanceFieldShadowDistance = 30000.0f;

	/** Angle in degrees that the light's source covers, for soft shadows. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float LightSourceAngle = 0.5357f;

	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float LightSourceSoftAngle = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = RayTracing)
	float ShadowSourceAngleFactor = 1.0f;

	/** Whether the light is the sun of the sky atmosphere. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AtmosphereAndCloud)
	bool bAtmosphereSunLight = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AtmosphereAndCloud)
	int32 AtmosphereSunLightIndex = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AtmosphereAndCloud)
	bool bCastCloudShadows = false;
};
