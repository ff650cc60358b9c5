#pragma once
#include "HAL/UnrealMemory.h"
#include "Templates/UnrealTemplate.h"
