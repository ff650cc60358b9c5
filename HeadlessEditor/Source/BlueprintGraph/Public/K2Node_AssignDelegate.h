// K2Node_AssignDelegate is declared with the other event dispatcher nodes.
#pragma once

#include "K2Node_BaseMCDelegate.h"
