// UMaterial: a material asset (a shell; expressions and settings come with the material work).
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Material.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterial() = default;
	explicit UMaterial(const FObjectInitializer& ObjectInitializer) : UMaterialInterface(ObjectInitializer) {}
};
