// Build configuration switches (see HAL/Platform.h for the defaults).
#pragma once

#include "HAL/Platform.h"
