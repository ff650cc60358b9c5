// UScrollBox: a panel whose children scroll.
#pragma once

#include "CoreMinimal.h"
#include "Components/PanelWidget.h"
#include "Components/SlateWrapperTypes.h"
#include "ScrollBox.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnScrollBarVisibilityChanged, ESlateVisibility, NewVisibility);

UCLASS()
class UMG_API UScrollBox : public UPanelWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnScrollBarVisibilityChanged OnScrollBarVisibilityChanged;
};
