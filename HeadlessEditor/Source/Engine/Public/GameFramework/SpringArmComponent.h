// USpringArmComponent: keeps its children at a distance from the parent, pulling in on collision.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

UCLASS(BlueprintType)
class ENGINE_API USpringArmComponent : public USceneComponent
{
	DECLARE_CLASS(USpringArmComponent, USceneComponent)

public:
	explicit USpringArmComponent(const FObjectInitializer& ObjectInitializer);

	/** Length of the arm when nothing is in the way. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	float TargetArmLength = 300.0f;

	/** Offset at the end of the arm, in the arm's space. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	FVector SocketOffset = FVector::ZeroVector;

	/** Offset at the start of the arm, in world space. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	FVector TargetOffset = FVector::ZeroVector;

	/** Radius of the probe that tests for collision. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraCollision)
	float ProbeSize = 12.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraCollision)
	bool bDoCollisionTest = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bUsePawnControlRotation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bInheritPitch = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bInheritYaw = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = CameraSettings)
	bool bInheritRoll = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Lag)
	bool bEnableCameraLag = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Lag)
	bool bEnableCameraRotationLag = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = Lag)
	bool bUseCameraLagSubstepping = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Lag)
	bool bDrawDebugLagMarkers = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Lag)
	float CameraLagSpeed = 10.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Lag)
	float CameraRotationLagSpeed = 10.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = Lag)
	float CameraLagMaxTimeStep = 1.0f / 60.0f;

	/** Largest distance the camera may lag behind (0: no limit). */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Lag)
	float CameraLagMaxDistance = 0.0f;

	/** Name of the socket at the end of the arm, to which children attach. */
	static const FName SocketName;
};
