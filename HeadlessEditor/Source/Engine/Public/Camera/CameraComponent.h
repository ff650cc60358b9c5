// UCameraComponent: a camera viewpoint with its projection settings.
#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"
#include "CameraComponent.generated.h"

/** Represents a camera viewpoint and settings, such as projection type, field of view, and post-process overrides. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UCameraComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	explicit UCameraComponent(const FObjectInitializer& ObjectInitializer);

	/** The horizontal field of view (in degrees) in perspective mode (ignored in Orthographic mode) */
	UPROPERTY(Interp, Category = CameraSettings, meta = (UIMin = "5.0", UIMax = 170, ClampMin = "0.001", ClampMax = "360.0", Units = deg))
	float FieldOfView = 90.0f;

	/** The desired width (in world units) of the orthographic view (ignored in Perspective mode) */
	UPROPERTY(Interp, Category = CameraSettings)
	float OrthoWidth = 512.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float OrthoNearClipPlane = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float OrthoFarClipPlane = 2097152.0f;

	/** Aspect Ratio (Width/Height) */
	UPROPERTY(Interp, Category = CameraSettings, meta = (ClampMin = "0.1", ClampMax = "100.0"))
	float AspectRatio = 1.777778f;

	UPROPERTY(Interp, Category = CameraSettings)
	bool bConstrainAspectRatio = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bUseFieldOfViewForLOD = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraOptions)
	bool bLockToHmd = true;

	/** If this camera component is placed on a pawn, should it use the view/control rotation of the pawn where possible? */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraOptions)
	bool bUsePawnControlRotation = false;

	/** The type of camera */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	TEnumAsByte<ECameraProjectionMode::Type> ProjectionMode = ECameraProjectionMode::Perspective;

	// How much of the camera's post-process settings is used (0 to 1).
	UPROPERTY(Interp, Category = PostProcess, meta = (UIMin = "0.0", UIMax = "1.0"))
	float PostProcessBlendWeight = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraOptions)
	bool bCameraMeshHiddenInGame = true;

	UFUNCTION(BlueprintCallable, Category = Camera)
	void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
	UFUNCTION(BlueprintCallable, Category = Camera)
	void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }
	void SetProjectionMode(ECameraProjectionMode::Type InProjectionMode) { ProjectionMode = InProjectionMode; }
};
