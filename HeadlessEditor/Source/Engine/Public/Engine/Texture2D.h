// UTexture2D: a 2D texture asset (a shell; pixels and formats come with the texture work).
#pragma once

#include "CoreMinimal.h"
#include "Engine/Texture.h"
#include "Texture2D.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UTexture2D : public UTexture
{
	GENERATED_BODY()

public:
	UTexture2D() = default;
	explicit UTexture2D(const FObjectInitializer& ObjectInitializer) : UTexture(ObjectInitializer) {}
};
