// UBoxComponent: a box used for collision.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

/** A box generally used for simple collision. Bounds are rendered as lines in the editor. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	explicit UBoxComponent(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true) { BoxExtent = InBoxExtent; }

	UFUNCTION(BlueprintPure, Category = "Components|Box")
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

protected:
	/** The extents (radii dimensions) of the box */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	FVector BoxExtent = FVector(32.0, 32.0, 32.0);
};
