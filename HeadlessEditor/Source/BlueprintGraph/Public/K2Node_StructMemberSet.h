// K2Node_StructMemberSet is declared with the other struct nodes.
#pragma once

#include "K2Node_StructOperation.h"
