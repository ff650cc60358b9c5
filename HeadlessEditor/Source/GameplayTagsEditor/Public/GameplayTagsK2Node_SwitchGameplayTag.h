// "Switch on Gameplay Tag" (class of /Script/GameplayTagsEditor). The tags (PinTags) are kept as the text they were read from.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Switch.h"
#include "GameplayTagsK2Node_SwitchGameplayTag.generated.h"

UCLASS()
class GAMEPLAYTAGSEDITOR_API UGameplayTagsK2Node_SwitchGameplayTag : public UK2Node_Switch
{
	GENERATED_BODY()

public:
	UGameplayTagsK2Node_SwitchGameplayTag() = default;
	explicit UGameplayTagsK2Node_SwitchGameplayTag(const FObjectInitializer& ObjectInitializer) : UK2Node_Switch(ObjectInitializer) {}

	UPROPERTY()
	TArray<FName> PinNames;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
