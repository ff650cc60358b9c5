// K2Node_ClearDelegate is declared with the other event dispatcher nodes.
#pragma once

#include "K2Node_BaseMCDelegate.h"
