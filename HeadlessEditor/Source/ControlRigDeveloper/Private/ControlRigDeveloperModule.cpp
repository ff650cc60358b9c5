#include "ControlRigBlueprint.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, ControlRigDeveloper)
