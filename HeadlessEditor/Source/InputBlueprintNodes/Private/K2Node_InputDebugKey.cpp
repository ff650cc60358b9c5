// A key event that only fires in development builds.
#include "K2Node_InputDebugKey.h"
#include "Headless/K2NodeKeptText.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, InputBlueprintNodes)

FText UK2Node_InputDebugKey::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return FText::FromString(TEXT("Debug Key ") + UE::K2NodeKeptText::KeptKeyDisplayName(this, TEXT("InputKey"), TEXT("?")));
}
