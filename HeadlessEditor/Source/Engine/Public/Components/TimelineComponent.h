// Timelines: the direction a timeline plays in (the value of a Timeline node's Direction output).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "TimelineComponent.generated.h"

UENUM(BlueprintType)
namespace ETimelineDirection
{
	enum Type : int
	{
		Forward,
		Backward,
	};
}
