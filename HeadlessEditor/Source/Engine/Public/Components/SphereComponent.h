// USphereComponent: a sphere used for collision.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "SphereComponent.generated.h"

/** A sphere generally used for simple collision. Bounds are rendered as lines in the editor. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API USphereComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	explicit USphereComponent(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category = "Components|Sphere")
	void SetSphereRadius(float InSphereRadius, bool bUpdateOverlaps = true) { SphereRadius = InSphereRadius; }

	UFUNCTION(BlueprintPure, Category = "Components|Sphere")
	float GetUnscaledSphereRadius() const { return SphereRadius; }

protected:
	/** The radius of the sphere */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	float SphereRadius = 32.0f;
};
