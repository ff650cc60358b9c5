// USlateBrushAsset: a brush kept as an asset, for widgets and painting.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SlateBrushAsset.generated.h"

UCLASS(HideCategories = Object, CollapseCategories, MinimalAPI)
class USlateBrushAsset : public UObject
{
	GENERATED_BODY()
};
