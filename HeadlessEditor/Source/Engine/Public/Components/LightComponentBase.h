// ULightComponentBase: what every light has (intensity, colour, shadow casting).
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "LightComponentBase.generated.h"

/** The base of the light components. */
UCLASS(Abstract)
class ENGINE_API ULightComponentBase : public USceneComponent
{
	GENERATED_BODY()

public:
	explicit ULightComponentBase(const FObjectInitializer& ObjectInitializer);

	// Identifies the light for precomputed lighting.
	UPROPERTY(DuplicateTransient)
	FGuid LightGuid;

	/** Total energy that the light emits. */
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light)
	float Intensity = 3.1415926535897932f;

	/** Filter color of the light. */
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light)
	FColor LightColor = FColor::White;

	/** Whether the light can affect the world, or whether it is disabled. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	bool bAffectsWorld = true;

	/** Whether the light should cast any shadows. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	bool CastShadows = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool CastStaticShadows = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool CastDynamicShadows = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool bAffectTranslucentLighting = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool bTransmission = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool bCastVolumetricShadow = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool bAffectReflection = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool bAffectGlobalIllumination = true;

	// Scales the indirect lighting of this light.
	UPROPERTY(Interp, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float IndirectLightingIntensity = 1.0f;

	// Scales the light's contribution to volumetric fog.
	UPROPERTY(Interp, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float VolumetricScatteringIntensity = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	int32 SamplesPerPixel = 1;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetCastShadows(bool bNewValue) { CastShadows = bNewValue; }

	UFUNCTION(BlueprintPure, Category = "Rendering|Components|Light")
	FLinearColor GetLightColor() const { return FLinearColor(LightColor); }
};
