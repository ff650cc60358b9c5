// URectLightComponent: a light emitted from a rectangle, optionally with barn doors.
#pragma once

#include "CoreMinimal.h"
#include "Components/LocalLightComponent.h"

class UTexture;

UCLASS(BlueprintType)
class ENGINE_API URectLightComponent : public ULocalLightComponent
{
	DECLARE_CLASS(URectLightComponent, ULocalLightComponent)

public:
	explicit URectLightComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float SourceWidth = 64.0f;

	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float SourceHeight = 64.0f;

	/** Angle of the barn doors in degrees. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float BarnDoorAngle = 88.0f;

	/** Length of the barn doors. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadOnly, Category = Light)
	float BarnDoorLength = 20.0f;

	/** Texture mapped onto the light's rectangle. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	TObjectPtr<UTexture> SourceTexture;
};
