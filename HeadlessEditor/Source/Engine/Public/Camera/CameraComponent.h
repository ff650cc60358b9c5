// UCameraComponent: a camera viewpoint with its projection settings.
#pragma once

#include "CoreMinimal.h"
#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"

UCLASS(BlueprintType)
class ENGINE_API UCameraComponent : public USceneComponent
{
	DECLARE_CLASS(UCameraComponent, USceneComponent)

public:
	explicit UCameraComponent(const FObjectInitializer& ObjectInitializer);

	/** Horizontal field of view in degrees (perspective mode). */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float FieldOfView = 90.0f;

	/** Width of the view in world units (orthographic mode). */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float OrthoWidth = 512.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float OrthoNearClipPlane = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float OrthoFarClipPlane = 2097152.0f;

	/** Width divided by height. */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	float AspectRatio = 1.777778f;

	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bConstrainAspectRatio = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bUseFieldOfViewForLOD = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraOptions)
	bool bLockToHmd = true;

	/** Use the view rotation of the pawn that owns the camera. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraOptions)
	bool bUsePawnControlRotation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	TEnumAsByte<ECameraProjectionMode::Type> ProjectionMode = ECameraProjectionMode::Perspective;

	/** How much of the camera's post-process settings is used (0 to 1). */
	UPROPERTY(Interp, EditAnywhere, BlueprintReadWrite, Category = PostProcess)
	float PostProcessBlendWeight = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraOptions)
	bool bCameraMeshHiddenInGame = true;

	void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
	void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }
	void SetProjectionMode(ECameraProjectionMode::Type InProjectionMode) { ProjectionMode = InProjectionMode; }
};
