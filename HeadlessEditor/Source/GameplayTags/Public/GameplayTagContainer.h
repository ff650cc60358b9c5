// FGameplayTag: a hierarchical name ("Status.Burning"); FGameplayTagContainer: a set of them.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "GameplayTagContainer.generated.h"

USTRUCT(BlueprintType, meta = (HasNativeMake = "/Script/GameplayTags.BlueprintGameplayTagLibrary.MakeLiteralGameplayTag"))
struct GAMEPLAYTAGS_API FGameplayTag
{
	GENERATED_BODY()

	FGameplayTag() = default;
	FName GetTagName() const { return TagName; }
	bool IsValid() const { return !TagName.IsNone(); }
	bool operator==(const FGameplayTag& Other) const { return TagName == Other.TagName; }
	bool operator!=(const FGameplayTag& Other) const { return TagName != Other.TagName; }

protected:
	UPROPERTY(VisibleAnywhere, Category = GameplayTags, SaveGame)
	FName TagName;
};

USTRUCT(BlueprintType, meta = (HasNativeMake = "/Script/GameplayTags.BlueprintGameplayTagLibrary.MakeGameplayTagContainerFromArray"))
struct GAMEPLAYTAGS_API FGameplayTagContainer
{
	GENERATED_BODY()

	int32 Num() const { return GameplayTags.Num(); }

protected:
	UPROPERTY(BlueprintReadWrite, Category = GameplayTags, SaveGame)
	TArray<FGameplayTag> GameplayTags;

	UPROPERTY(Transient)
	TArray<FGameplayTag> ParentTags;
};
