// Copyright Trelvik headless editor. The Projects module.
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, Projects);
