// K2Node_RemoveDelegate is declared with the other event dispatcher nodes.
#pragma once

#include "K2Node_BaseMCDelegate.h"
