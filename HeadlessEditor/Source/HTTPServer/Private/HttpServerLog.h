#pragma once

#include "CoreMinimal.h"
#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogHttpServerModule, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogHttpListener, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogHttpRouter, Log, All);
