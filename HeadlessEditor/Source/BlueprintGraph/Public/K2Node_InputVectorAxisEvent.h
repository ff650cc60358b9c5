// K2Node_InputVectorAxisEvent is declared with the other input nodes.
#pragma once

#include "K2Node_InputKey.h"
