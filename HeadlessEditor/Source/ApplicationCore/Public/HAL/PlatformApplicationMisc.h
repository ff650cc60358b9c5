// FPlatformApplicationMisc for the platform being built.
#pragma once

#include "Linux/LinuxApplicationMisc.h"
