#include "ControlRigBlueprint.h"
#include "Modules/ModuleManager.h"
#include "Headless/ClassRegistration.h"

BEGIN_CLASS(UControlRigBlueprint, "/Script/ControlRigDeveloper")
END_CLASS

IMPLEMENT_MODULE(FDefaultModuleImpl, ControlRigDeveloper)
