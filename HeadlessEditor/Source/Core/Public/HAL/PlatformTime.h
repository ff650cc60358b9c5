// FPlatformTime: monotonic clocks.
#pragma once

#include "CoreTypes.h"

struct FPlatformTime
{
	/** Seconds on a monotonic clock (only differences mean anything). */
	CORE_API static double Seconds();
	/** Cycles of the monotonic clock (nanoseconds here). */
	CORE_API static uint32 Cycles();
	CORE_API static uint64 Cycles64();
	static double GetSecondsPerCycle() { return 1e-9; }
	static double GetSecondsPerCycle64() { return 1e-9; }
	static double ToMilliseconds(uint32 Cycles) { return (double)Cycles * 1e-6; }
	static double ToMilliseconds64(uint64 Cycles) { return (double)Cycles * 1e-6; }
	static double ToSeconds(uint32 Cycles) { return (double)Cycles * 1e-9; }
	static double ToSeconds64(uint64 Cycles) { return (double)Cycles * 1e-9; }
};
