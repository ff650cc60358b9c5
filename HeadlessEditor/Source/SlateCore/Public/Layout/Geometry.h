// FGeometry: where a widget is on screen (its size, scale and position). Nothing is laid out
// headless, so a geometry is only passed through (the Tick event of a user widget takes one).
#pragma once

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "Geometry.generated.h"

USTRUCT(BlueprintType)
struct SLATECORE_API FGeometry
{
	GENERATED_BODY()

	FGeometry() = default;

	/** Size of the geometry in local space. */
	FVector2D GetLocalSize() const { return Size; }

private:
	FVector2D Size = FVector2D(0.0, 0.0);
	float Scale = 1.0f;
	FVector2D AbsolutePosition = FVector2D(0.0, 0.0);
};
