// USkeletalMeshComponent: shows a skeletal mesh and runs its animation.
#pragma once

#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"
#include "Templates/SubclassOf.h"
#include "SkeletalMeshComponent.generated.h"

class UAnimInstance;
class USkeletalMesh;

// How a skeletal mesh component animates.
UENUM()
namespace EAnimationMode
{
	enum Type : int
	{
		AnimationBlueprint UMETA(DisplayName = "Use Animation Blueprint"),
		AnimationSingleNode UMETA(DisplayName = "Use Animation Asset"),
		AnimationCustomMode UMETA(DisplayName = "Use Custom Mode"),
	};
}

/** SkeletalMeshComponent is used to create an instance of an animated SkeletalMesh asset. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API USkeletalMeshComponent : public USkinnedMeshComponent
{
	GENERATED_BODY()

public:
	explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Animation)
	TEnumAsByte<EAnimationMode::Type> AnimationMode = EAnimationMode::AnimationBlueprint;

	/** The AnimBlueprint class to use. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Animation)
	TSubclassOf<UAnimInstance> AnimClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = Animation)
	float GlobalAnimRateScale = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Animation)
	bool bPauseAnims = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Animation)
	bool bDisablePostProcessBlueprint = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Optimization)
	bool bEnableUpdateRateOptimizations = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Physics)
	bool bEnablePhysicsOnDedicatedServer = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Physics)
	bool bUpdateJointsFromAnimation = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Animation)
	bool bUseRefPoseOnInitAnim = false;

	UFUNCTION(BlueprintPure, Category = "Components|SkeletalMesh")
	USkeletalMesh* GetSkeletalMeshAsset() const { return SkeletalMeshAsset; }

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	void SetSkeletalMeshAsset(USkeletalMesh* NewMesh) { SkeletalMeshAsset = NewMesh; }

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	void SetAnimInstanceClass(UClass* NewClass) { AnimClass = NewClass; }

private:
	/** The skeletal mesh used by this component. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Mesh, meta = (AllowPrivateAccess = true))
	TObjectPtr<USkeletalMesh> SkeletalMeshAsset;
};
