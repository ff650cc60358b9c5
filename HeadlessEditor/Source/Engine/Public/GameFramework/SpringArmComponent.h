// USpringArmComponent: keeps its children at a distance from the parent, pulling in on collision.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "SpringArmComponent.generated.h"

/** This component tries to maintain its children at a fixed distance from the parent, but will retract the children if there is a collision, and spring back when there is no collision. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	explicit USpringArmComponent(const FObjectInitializer& ObjectInitializer);

	/** Natural length of the spring arm when there are no collisions */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	float TargetArmLength = 300.0f;

	/** offset at end of spring arm; use this instead of the relative offset of the attached component to ensure the line trace works as desired */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	FVector SocketOffset = FVector::ZeroVector;

	/** Offset at start of spring, applied in world space. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Camera)
	FVector TargetOffset = FVector::ZeroVector;

	/** How big should the query probe sphere be (in unreal units) */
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

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Lag, meta = (ClampMin = "0.0", ClampMax = "1000.0"))
	float CameraLagSpeed = 10.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Lag, meta = (ClampMin = "0.0", ClampMax = "1000.0"))
	float CameraRotationLagSpeed = 10.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = Lag, meta = (ClampMin = "0.005", ClampMax = "0.5"))
	float CameraLagMaxTimeStep = 1.0f / 60.0f;

	// Largest distance the camera may lag behind (0: no limit).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Lag, meta = (ClampMin = "0.0"))
	float CameraLagMaxDistance = 0.0f;

	/** Name of the socket at the end of the arm, to which children attach. */
	static const FName SocketName;
};
