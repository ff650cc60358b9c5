// UShapeComponent: a simple collision shape that draws as lines in the editor.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

/** ShapeComponent is a PrimitiveComponent that is represented by a simple geometrical shape (sphere, capsule, box, etc). */
UCLASS(Abstract)
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	explicit UShapeComponent(const FObjectInitializer& ObjectInitializer);

	/** Color used to draw the shape. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	FColor ShapeColor = FColor(223, 149, 157, 255);

	// Thickness of the shape's lines.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	float LineThickness = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	bool bDrawOnlyIfSelected = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Collision)
	bool bShouldCollideWhenPlacing = false;

	// The shape is an obstacle that navigation meshes cut around.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Navigation)
	bool bDynamicObstacle = false;
};
