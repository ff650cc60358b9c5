// ULightComponent: a light that renders (temperature, draw distance, shadow tuning, light function).
#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponentBase.h"
#include "LightComponent.generated.h"

class UMaterialInterface;

UCLASS(Abstract)
class ENGINE_API ULightComponent : public ULightComponentBase
{
	GENERATED_BODY()

public:
	explicit ULightComponent(const FObjectInitializer& ObjectInitializer);

	/** Color temperature in Kelvin of the blackbody illuminant. */
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "1700.0", UIMax = "12000.0"))
	float Temperature = 6500.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Performance)
	float MaxDrawDistance = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Performance)
	float MaxDistanceFadeRange = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	bool bUseTemperature = false;

	// Multiplier on the specular highlights of the light.
	UPROPERTY(Interp, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float SpecularScale = 1.0f;

	UPROPERTY(Interp, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float DiffuseScale = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float ShadowResolutionScale = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float ShadowBias = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float ShadowSlopeBias = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float ShadowSharpen = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float ContactShadowLength = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool ContactShadowLengthInWS = false;

	// Material that filters the light's intensity and colour.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightFunction)
	TObjectPtr<UMaterialInterface> LightFunctionMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightFunction)
	FVector LightFunctionScale = FVector(1024.0, 1024.0, 1024.0);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightFunction)
	float LightFunctionFadeDistance = 100000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LightFunction)
	float DisabledBrightness = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool bAffectDynamicIndirectLighting = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	bool bForceCachedShadowsForMovablePrimitives = false;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetIntensity(float NewIntensity) { Intensity = NewIntensity; }

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetLightColor(FLinearColor NewLightColor, bool bSRGB = true) { LightColor = NewLightColor.ToFColor(bSRGB); }

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetTemperature(float NewTemperature) { Temperature = NewTemperature; }
};
