// ULocalLightComponent: a light with a position and an attenuation radius (point, spot, rect).
#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponent.h"
#include "LocalLightComponent.generated.h"

// Units of a local light's intensity.
UENUM(BlueprintType)
enum class ELightUnits : uint8
{
	Unitless,
	Candelas,
	Lumens,
	EV UMETA(DisplayName = EV),
	Nits,
};

UCLASS(Abstract)
class ENGINE_API ULocalLightComponent : public ULightComponent
{
	GENERATED_BODY()

public:
	explicit ULocalLightComponent(const FObjectInitializer& ObjectInitializer);

	/** Units used for the intensity of the light. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	ELightUnits IntensityUnits = ELightUnits::Unitless;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float InverseExposureBlend = 0.0f;

	/** Bounds the light's visible influence. */
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (ClampMin = 8))
	float AttenuationRadius = 1000.0f;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Lighting")
	void SetAttenuationRadius(float NewRadius) { AttenuationRadius = NewRadius; }
};
