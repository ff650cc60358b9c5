// ULocalLightComponent: a light with a position and an attenuation radius (point, spot, rect).
#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponent.h"

/** Units of a local light's intensity. */
UENUM(BlueprintType)
enum class ELightUnits : uint8
{
	Unitless,
	Candelas,
	Lumens,
	EV UMETA(DisplayName = "EV"),
	Nits,
};
DECLARE_ENUM(ELightUnits)

UCLASS(Abstract)
class ENGINE_API ULocalLightComponent : public ULightComponent
{
	DECLARE_CLASS(ULocalLightComponent, ULightComponent)

public:
	explicit ULocalLightComponent(const FObjectInitializer& ObjectInitializer);

	/** The units of Intensity. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	ELightUnits IntensityUnits = ELightUnits::Unitless;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Light)
	float InverseExposureBlend = 0.0f;

	/** Distance at which the light's influence ends. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float AttenuationRadius = 1000.0f;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Lighting")
	void SetAttenuationRadius(float NewRadius) { AttenuationRadius = NewRadius; }
};
