// USkinnedMeshComponent: a mesh deformed by a skeleton.
#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "SkinnedMeshComponent.generated.h"

/** Skinned mesh component that supports bone skinned mesh rendering. */
UCLASS(Abstract)
class ENGINE_API USkinnedMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	explicit USkinnedMeshComponent(const FObjectInitializer& ObjectInitializer);

	// Use MinLodModel as the lowest level of detail.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = LOD)
	bool bOverrideMinLod = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = LOD)
	int32 MinLodModel = 0;

	// Force a level of detail (0: automatic, 1: the first LOD, ...).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = LOD)
	int32 ForcedLodModel = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Lighting)
	bool bCastCapsuleDirectShadow = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Lighting)
	bool bCastCapsuleIndirectShadow = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Lighting, meta = (UIMin = 0, UIMax = 1))
	float CapsuleIndirectShadowMinVisibility = 0.1f;

	// Draw the mesh in its reference pose, without skinning.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Optimization)
	bool bRenderStatic = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Rendering)
	bool bPerBoneMotionBlur = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Optimization)
	bool bComponentUseFixedSkelBounds = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Optimization)
	bool bConsiderAllBodiesForBounds = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Optimization)
	bool bSyncAttachParentLOD = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Rendering)
	float StreamingDistanceMultiplier = 1.0f;
};
