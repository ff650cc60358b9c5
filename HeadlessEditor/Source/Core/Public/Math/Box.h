#pragma once
#include "Math/UnrealMath.h"
