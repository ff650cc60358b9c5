// The Linux platform's application functions (the in-process clipboard of the headless editor).
#pragma once

#include "GenericPlatform/GenericPlatformApplicationMisc.h"

struct APPLICATIONCORE_API FLinuxPlatformApplicationMisc : public FGenericPlatformApplicationMisc
{
};

typedef FLinuxPlatformApplicationMisc FPlatformApplicationMisc;
