// UK2Node_SpawnActorFromClass is declared with the object construction node.
#pragma once

#include "K2Node_ConstructObjectFromClass.h"
