// UTexture: the base of texture assets (a shell).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UTexture : public UObject
{
	DECLARE_CLASS(UTexture, UObject)

public:
	UTexture() = default;
	explicit UTexture(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
