// UMaterialFunctionMaterialLayerBlend: a material function that blends one layer onto the layers below it.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialFunction.h"
#include "MaterialFunctionMaterialLayerBlend.generated.h"

UCLASS(BlueprintType, hidecategories = object, MinimalAPI)
class UMaterialFunctionMaterialLayerBlend : public UMaterialFunction
{
	GENERATED_BODY()

public:
	UMaterialFunctionMaterialLayerBlend() { MaterialFunctionUsage = EMaterialFunctionUsage::MaterialLayerBlend; }
	explicit UMaterialFunctionMaterialLayerBlend(const FObjectInitializer& ObjectInitializer) : UMaterialFunctionMaterialLayerBlend() {}
};
