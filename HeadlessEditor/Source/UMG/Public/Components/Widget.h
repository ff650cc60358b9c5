// UWidget: the base of UMG widgets (the objects of a Widget Blueprint's widget tree).
#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "Components/SlateWrapperTypes.h"
#include "Widget.generated.h"

UCLASS(Abstract, BlueprintType, Blueprintable)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Behavior")
	ESlateVisibility Visibility = ESlateVisibility::Visible;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Behavior")
	bool bIsEnabled = true;
};
