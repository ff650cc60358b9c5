// UCapsuleComponent: a capsule used for collision (characters use one as their root).
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"

UCLASS(BlueprintType)
class ENGINE_API UCapsuleComponent : public UShapeComponent
{
	DECLARE_CLASS(UCapsuleComponent, UShapeComponent)

public:
	explicit UCapsuleComponent(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	void SetCapsuleSize(float InRadius, float InHalfHeight, bool bUpdateOverlaps = true)
	{
		CapsuleRadius = InRadius;
		CapsuleHalfHeight = InHalfHeight;
	}

	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleHalfHeight() const { return CapsuleHalfHeight; }

	UFUNCTION(BlueprintCallable, Category = "Components|Capsule")
	float GetUnscaledCapsuleRadius() const { return CapsuleRadius; }

protected:
	/** Half the capsule's height from centre to end of a hemisphere, before scaling. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	float CapsuleHalfHeight = 44.0f;

	/** Radius of the capsule, before scaling. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	float CapsuleRadius = 22.0f;
};
