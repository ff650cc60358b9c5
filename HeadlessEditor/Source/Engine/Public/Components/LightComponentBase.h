// ULightComponentBase: what every light has (intensity, colour, shadow casting).
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

UCLASS(Abstract)
class ENGINE_API ULightComponentBase : public USceneComponent
{
	DECLARE_CLASS(ULightComponentBase, USceneComponent)

public:
	explicit ULightComponentBase(const FObjectInitializer& ObjectInitializer);

	/** Identifies the light for precomputed lighting. */
	UPROPERTY(DuplicateTransient)
	FGuid LightGuid;

	/** Total energy the light emits. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float Intensity = 3.1415926535897932f;

	/** Filter colour of the light. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	FColor LightColor = FColor::White;

	/** Whether the light can affect the world, or was disabled. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	bool bAffectsWorld = true;

	/** Whether the light casts any shadows. */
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

	/** Scales the indirect lighting of this light. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float IndirectLightingIntensity = 1.0f;

	/** Scales the light's contribution to volumetric fog. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float VolumetricScatteringIntensity = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	int32 SamplesPerPixel = 1;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetCastShadows(bool bNewValue) { CastShadows = bNewValue; }

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	FLinearColor GetLightColor() const { return FLinearColor(LightColor); }
};
