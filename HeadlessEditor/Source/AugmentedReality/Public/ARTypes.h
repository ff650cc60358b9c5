// Types of augmented reality sessions.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "ARTypes.generated.h"

// What a line trace into the tracked scene may hit.
UENUM(BlueprintType, Category = "AR AugmentedReality", meta = (Bitflags))
enum class EARLineTraceChannels : uint8
{
	None = 0,
	FeaturePoint = 1,
	GroundPlane = 2,
	PlaneUsingExtent = 4,
	PlaneUsingBoundaryPolygon = 8,
};
