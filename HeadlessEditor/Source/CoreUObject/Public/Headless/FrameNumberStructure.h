// Headless: the reflection of Core's FFrameNumber (the engine reflects it among CoreUObject's
// no-export types); included by the headers that hold frame numbers in reflected properties.
#pragma once

#include "Misc/FrameNumber.h"
#include "UObject/Class.h"

HE_DECLARE_BASE_STRUCTURE(FFrameNumber)
