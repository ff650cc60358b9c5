// Active timers: periodic callbacks that a widget registers for as long as it lives.
#pragma once

#include "CoreMinimal.h"

enum class EActiveTimerReturnType : uint8
{
	/** The timer is removed after this call. */
	Stop,
	/** The timer runs again after its period. */
	Continue,
};

/** Called with the application's current time and the time since the last call. */
DECLARE_DELEGATE_RetVal_TwoParams(EActiveTimerReturnType, FWidgetActiveTimerDelegate, double, float);
