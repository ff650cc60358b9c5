// USkeletalMesh: a skinned mesh asset (a shell; skeleton and LOD data come with their own asset work).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SkeletalMesh.generated.h"

UCLASS(BlueprintType)
class ENGINE_API USkeletalMesh : public UObject
{
	GENERATED_BODY()

public:
	USkeletalMesh() = default;
	explicit USkeletalMesh(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
