// USphereComponent: a sphere used for collision.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"

UCLASS(BlueprintType)
class ENGINE_API USphereComponent : public UShapeComponent
{
	DECLARE_CLASS(USphereComponent, UShapeComponent)

public:
	explicit USphereComponent(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true) { SphereRadius = InSphereRadius; }

	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	float GetUnscaledSphereRadius() const { return SphereRadius; }

protected:
	/** Radius of the sphere, before scaling. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	float SphereRadius = 32.0f;
};
