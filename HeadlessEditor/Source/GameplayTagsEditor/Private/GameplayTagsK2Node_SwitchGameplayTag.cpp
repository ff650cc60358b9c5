// "Switch on Gameplay Tag".
#include "GameplayTagsK2Node_SwitchGameplayTag.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, GameplayTagsEditor)

FText UGameplayTagsK2Node_SwitchGameplayTag::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return FText::FromString(TEXT("Switch on Gameplay Tag"));
}
