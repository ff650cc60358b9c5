// UDirectionalLightComponent: light from an infinitely distant source (the sun).
#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponent.h"
#include "DirectionalLightComponent.generated.h"

/** A light component that has parallel rays. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UDirectionalLightComponent : public ULightComponent
{
	GENERATED_BODY()

public:
	explicit UDirectionalLightComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightShafts)
	bool bEnableLightShaftOcclusion = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightShafts, meta = (UIMin = 0, UIMax = 1))
	float OcclusionMaskDarkness = 0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightShafts)
	float OcclusionDepthRange = 100000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightShafts)
	FVector LightShaftOverrideDirection = FVector::ZeroVector;

	// How far movable objects cast dynamic shadows.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps, meta = (DisplayName = "Dynamic Shadow Distance MovableLight"))
	float DynamicShadowDistanceMovableLight = 20000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps, meta = (DisplayName = "Dynamic Shadow Distance StationaryLight"))
	float DynamicShadowDistanceStationaryLight = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps, meta = (DisplayName = "Num Dynamic Shadow Cascades", UIMin = 0, UIMax = 10))
	int32 DynamicShadowCascades = 3;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps, meta = (UIMin = 1, UIMax = 4))
	float CascadeDistributionExponent = 3.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps, meta = (UIMin = 0, UIMax = "0.3"))
	float CascadeTransitionFraction = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps, meta = (UIMin = 0, UIMax = 1))
	float ShadowDistanceFadeoutFraction = 0.1f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	bool bUseInsetShadowsForMovableObjects = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps, meta = (UIMin = 0, UIMax = 10))
	int32 FarShadowCascadeCount = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = CascadedShadowMaps)
	float FarShadowDistance = 300000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = DistanceFieldShadows, meta = (DisplayName = "DistanceField Shadow Distance"))
	float DistanceFieldShadowDistance = 30000.0f;

	// Angle in degrees that the light's source covers, for soft shadows.
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (DisplayName = "Source Angle", UIMin = 0, UIMax = 5))
	float LightSourceAngle = 0.5357f;

	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (DisplayName = "Source Soft Angle", UIMin = 0, UIMax = 5))
	float LightSourceSoftAngle = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = RayTracing, meta = (UIMin = 0, UIMax = 5))
	float ShadowSourceAngleFactor = 1.0f;

	// Whether the light is the sun of the sky atmosphere.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AtmosphereAndCloud, meta = (DisplayName = "Atmosphere Sun Light"))
	bool bAtmosphereSunLight = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AtmosphereAndCloud, meta = (UIMin = 0, UIMax = 1))
	int32 AtmosphereSunLightIndex = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = AtmosphereAndCloud, meta = (DisplayName = "Cast Cloud Shadows"))
	bool bCastCloudShadows = false;
};
