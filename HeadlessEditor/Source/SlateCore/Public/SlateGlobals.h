// Log category and globals of the Slate modules.
#pragma once

#include "CoreMinimal.h"

SLATECORE_API DECLARE_LOG_CATEGORY_EXTERN(LogSlate, Log, All);
