#pragma once
#include "Containers/ContainerAllocationPolicies.h"
