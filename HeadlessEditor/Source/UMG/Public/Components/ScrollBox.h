// UScrollBox: a panel whose children scroll.
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateTypes.h"
#include "Components/PanelWidget.h"
#include "Components/ScrollBoxSlot.h"
#include "Components/SlateWrapperTypes.h"
#include "Types/SlateEnums.h"
#include "ScrollBox.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnScrollBarVisibilityChanged, ESlateVisibility, NewVisibility);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUserScrolledEvent, float, CurrentOffset);

UCLASS()
class UMG_API UScrollBox : public UPanelWidget
{
	GENERATED_BODY()

public:
	UScrollBox() = default;
	explicit UScrollBox(const FObjectInitializer& ObjectInitializer) : UPanelWidget(ObjectInitializer) {}

	/** The style */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Style", meta = (DisplayName = "Style"))
	FScrollBoxStyle WidgetStyle;

	/** The bar style */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Style", meta = (DisplayName = "Bar Style"))
	FScrollBarStyle WidgetBarStyle;

	/** The orientation of the scrolling and stacking in the box. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Scroll")
	TEnumAsByte<EOrientation> Orientation = Orient_Vertical;

	/** Visibility */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Scroll")
	ESlateVisibility ScrollBarVisibility = ESlateVisibility::Visible;

	/** The thickness of the scrollbar thumb */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Scroll")
	FVector2D ScrollbarThickness = FVector2D(9.0, 9.0);

	/** Whether to keep scrolled to the end when new children are added. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Scroll")
	bool AlwaysShowScrollbar = false;

	/** Called when the scroll has changed */
	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnUserScrolledEvent OnUserScrolled;

	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnScrollBarVisibilityChanged OnScrollBarVisibilityChanged;

	/** Scrolls the ScrollBox to the top instantly */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void ScrollToStart() {}

	/** Scrolls the ScrollBox to the bottom instantly during the next layout pass. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void ScrollToEnd() {}

protected:
	virtual UClass* GetSlotClass() const override { return UScrollBoxSlot::StaticClass(); }
};
