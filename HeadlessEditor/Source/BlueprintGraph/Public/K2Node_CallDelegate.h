// K2Node_CallDelegate is declared with the other event dispatcher nodes.
#pragma once

#include "K2Node_BaseMCDelegate.h"
