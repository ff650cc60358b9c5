// UBoxComponent: a box used for collision.
#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"

UCLASS(BlueprintType)
class ENGINE_API UBoxComponent : public UShapeComponent
{
	DECLARE_CLASS(UBoxComponent, UShapeComponent)

public:
	explicit UBoxComponent(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true) { BoxExtent = InBoxExtent; }

	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	FVector GetUnscaledBoxExtent() const { return BoxExtent; }

protected:
	/** Half the box's size along each axis, before scaling. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	FVector BoxExtent = FVector(32.0, 32.0, 32.0);
};
