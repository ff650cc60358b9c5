// UUserWidget: the base class of Widget Blueprints; FPaintContext: what a widget's paint function
// draws into.
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "UserWidget.generated.h"

USTRUCT(BlueprintType)
struct UMG_API FPaintContext
{
	GENERATED_BODY()
};

UCLASS(Abstract, EditInlineNew, BlueprintType, Blueprintable, meta = (DontUseGenericSpawnObject = "True", DisableNativeTick))
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()
};
