// UCapsuleComponent: a capsule used for collision (characters use one as their root).
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "CapsuleComponent.generated.h"

/** A capsule generally used for simple collision. Bounds are rendered as lines in the editor. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true)
	{
		CapsuleRadius = InRadius;
		CapsuleHalfHeight = InHalfHeight;
	}

	UFUNCTION(BlueprintPure, Category = "Components|Capsule")
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }

	UFUNCTION(BlueprintPure, Category = "Components|Capsule")
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }

protected:
	/** Half-height, from center of capsule to the end of top or bottom hemisphere. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape, meta = (AllowPrivateAccess = true))
	float CapsuleHalfHeight = 44.0f;

	/** Radius of cap hemispheres and center cylinder. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape, meta = (AllowPrivateAccess = true))
	float CapsuleRadius = 22.0f;
};
