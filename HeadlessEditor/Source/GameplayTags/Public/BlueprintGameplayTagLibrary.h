// UBlueprintGameplayTagLibrary: Blueprint functions of gameplay tags (the ones Blueprints of the
// pasted samples and the tag switch node call; declared for their reflection).
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "GameplayTagContainer.h"
#include "BlueprintGameplayTagLibrary.generated.h"

UCLASS(MinimalAPI, meta = (ScriptName = "GameplayTagLibrary"))
class UBlueprintGameplayTagLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// What a "Switch on Gameplay Tag" node compares with.
	UFUNCTION(BlueprintPure, meta = (DisplayName = "Not Equal (GameplayTag)", CompactNodeTitle = "!=", BlueprintInternalUseOnly = "TRUE"), Category = "GameplayTags")
	static GAMEPLAYTAGS_API bool NotEqual_TagTag(FGameplayTag A, FString B);

	UFUNCTION(BlueprintPure, meta = (DisplayName = "Not Equal (GameplayTagContainer)", CompactNodeTitle = "!="), Category = "GameplayTags")
	static GAMEPLAYTAGS_API bool NotEqual_GameplayTagContainer(const FGameplayTagContainer& A, const FGameplayTagContainer& B);
};
