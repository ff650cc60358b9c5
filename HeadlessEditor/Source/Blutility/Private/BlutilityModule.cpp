#include "EditorUtilityBlueprint.h"
#include "EditorUtilityWidgetBlueprint.h"
#include "Modules/ModuleManager.h"
#include "Headless/ClassRegistration.h"

BEGIN_CLASS(UEditorUtilityBlueprint, "/Script/Blutility")
END_CLASS

BEGIN_CLASS(UEditorUtilityWidgetBlueprint, "/Script/Blutility")
END_CLASS

IMPLEMENT_MODULE(FDefaultModuleImpl, Blutility)
