// Copyright Trelvik headless editor. The Json module.
#include "JsonGlobals.h"

DEFINE_LOG_CATEGORY(LogJson);
