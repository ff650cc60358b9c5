#include "WidgetBlueprint.h"
#include "Modules/ModuleManager.h"
#include "Headless/ClassRegistration.h"

BEGIN_CLASS(UBaseWidgetBlueprint, "/Script/UMGEditor", CLASS_Abstract)
END_CLASS

BEGIN_CLASS(UWidgetBlueprint, "/Script/UMGEditor")
END_CLASS

IMPLEMENT_MODULE(FDefaultModuleImpl, UMGEditor)
