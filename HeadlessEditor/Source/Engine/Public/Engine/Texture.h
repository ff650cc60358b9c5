// UTexture: the base of texture assets (a shell).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Texture.generated.h"

UCLASS(Abstract)
class ENGINE_API UTexture : public UObject
{
	GENERATED_BODY()

public:
	UTexture() = default;
	explicit UTexture(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
