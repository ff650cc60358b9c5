// K2Node_StructMemberGet is declared with the other struct nodes.
#pragma once

#include "K2Node_StructOperation.h"
