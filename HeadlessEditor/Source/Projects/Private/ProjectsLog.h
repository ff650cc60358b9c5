// Copyright Trelvik headless editor. Log category of the plug-in and project managers.
#pragma once

#include "CoreMinimal.h"
#include "Logging/LogMacros.h"

PROJECTS_API DECLARE_LOG_CATEGORY_EXTERN(LogPluginManager, Log, All);
