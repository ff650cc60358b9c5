// Camera types shared by camera components and view targets.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "CameraTypes.generated.h"

UENUM()
namespace ECameraProjectionMode
{
	enum Type : int
	{
		Perspective,
		Orthographic
	};
}
