// K2Node_InputAction is declared with the other input nodes.
#pragma once

#include "K2Node_InputKey.h"
