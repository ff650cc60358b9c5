// UMaterialFunctionMaterialLayer: a material function made to be one layer of a layered material.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialFunction.h"
#include "MaterialFunctionMaterialLayer.generated.h"

UCLASS(BlueprintType, hidecategories = object, MinimalAPI)
class UMaterialFunctionMaterialLayer : public UMaterialFunction
{
	GENERATED_BODY()

public:
	UMaterialFunctionMaterialLayer() { MaterialFunctionUsage = EMaterialFunctionUsage::MaterialLayer; }
	explicit UMaterialFunctionMaterialLayer(const FObjectInitializer& ObjectInitializer) : UMaterialFunctionMaterialLayer() {}
};
