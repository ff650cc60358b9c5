// USkeletalMeshComponent: shows a skeletal mesh and runs its animation.
#pragma once

#include "CoreMinimal.h"
#include "Components/SkinnedMeshComponent.h"
#include "Templates/SubclassOf.h"

class UAnimInstance;
class USkeletalMesh;

/** How a skeletal mesh component animates. */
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
DECLARE_ENUM(EAnimationMode::Type)

UCLASS(BlueprintType)
class ENGINE_API USkeletalMeshComponent : public USkinnedMeshComponent
{
	DECLARE_CLASS(USkeletalMeshComponent, USkinnedMeshComponent)

public:
	explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Animation)
	TEnumAsByte<EAnimationMode::Type> AnimationMode = EAnimationMode::AnimationBlueprint;

	/** The Animation Blueprint class to use (AnimationBlueprint mode). */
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

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	USkeletalMesh* GetSkeletalMeshAsset() const { return SkeletalMeshAsset; }

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	void SetSkeletalMeshAsset(USkeletalMesh* NewMesh) { SkeletalMeshAsset = NewMesh; }

	UFUNCTION(BlueprintCallable, Category = "Components|SkeletalMesh")
	void SetAnimInstanceClass(UClass* NewClass) { AnimClass = NewClass; }

private:
	/** The skeletal mesh shown. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Mesh)
	TObjectPtr<USkeletalMesh> SkeletalMeshAsset;
};
