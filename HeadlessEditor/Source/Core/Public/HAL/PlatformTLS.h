// Thread identity.
#pragma once

#include "CoreTypes.h"

struct FPlatformTLS
{
	/** The kernel id of the calling thread. */
	CORE_API static uint32 GetCurrentThreadId();
};
