// UMaterialExpressionMaterialAttributeLayers: blends the material attributes of a stack of layer functions.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "Materials/MaterialLayersFunctions.h"
#include "MaterialExpressionMaterialAttributeLayers.generated.h"

/** A stack of material layers and the blends between them; gives one set of material attributes. */
UCLASS(MinimalAPI, hidecategories = Object)
class UMaterialExpressionMaterialAttributeLayers : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionMaterialAttributeLayers();
	explicit UMaterialExpressionMaterialAttributeLayers(const FObjectInitializer& ObjectInitializer) : UMaterialExpressionMaterialAttributeLayers() {}

	/** Attributes that the bottom layer starts from (optional). */
	UPROPERTY(meta = (RequiredInput = "false"))
	FMaterialAttributesInput Input;

	UPROPERTY(EditAnywhere, Category = Layers)
	FMaterialLayersFunctions DefaultLayers;

	const TArray<TObjectPtr<UMaterialFunctionInterface>>& GetLayers() const { return DefaultLayers.Layers; }
	const TArray<TObjectPtr<UMaterialFunctionInterface>>& GetBlends() const { return DefaultLayers.Blends; }

	virtual uint32 GetInputType(int32 InputIndex) override { return MCT_MaterialAttributes; }
	virtual uint32 GetOutputType(int32 OutputIndex) override { return MCT_MaterialAttributes; }
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
};
