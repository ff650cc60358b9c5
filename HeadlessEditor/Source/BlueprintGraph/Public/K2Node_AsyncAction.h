// UK2Node_AsyncAction is declared with the asynchronous task node.
#pragma once

#include "K2Node_BaseAsyncTask.h"
