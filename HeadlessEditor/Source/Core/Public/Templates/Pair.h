#pragma once
#include "Templates/Tuple.h"
