// URectLightComponent: a light emitted from a rectangle, optionally with barn doors.
#pragma once

#include "CoreMinimal.h"
#include "Components/LocalLightComponent.h"
#include "RectLightComponent.generated.h"

class UTexture;

/** A light component which emits light from a rectangle. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API URectLightComponent : public ULocalLightComponent
{
	GENERATED_BODY()

public:
	explicit URectLightComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "0.0", UIMax = "1000.0"))
	float SourceWidth = 64.0f;

	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "0.0", UIMax = "1000.0"))
	float SourceHeight = 64.0f;

	// Angle of the barn doors in degrees.
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "0.0", UIMax = "90.0"))
	float BarnDoorAngle = 88.0f;

	// Length of the barn doors.
	UPROPERTY(Interp, BlueprintReadOnly, Category = Light, meta = (UIMin = "0.0"))
	float BarnDoorLength = 20.0f;

	// Texture mapped onto the light's rectangle.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	TObjectPtr<UTexture> SourceTexture;
};
