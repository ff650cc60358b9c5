// UWidget: the base of UMG widgets (the objects of a Widget Blueprint's widget tree).
#pragma once

#include "CoreMinimal.h"
#include "Components/Visual.h"
#include "Components/SlateWrapperTypes.h"
#include "Slate/WidgetTransform.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Widget.generated.h"

class UPanelSlot;
class UPanelWidget;

// The getters a property binding of the designer fills in (a widget property "X" reads its "XDelegate").
DECLARE_DYNAMIC_DELEGATE_RetVal(bool, FGetBool);
DECLARE_DYNAMIC_DELEGATE_RetVal(float, FGetFloat);
DECLARE_DYNAMIC_DELEGATE_RetVal(int32, FGetInt32);
DECLARE_DYNAMIC_DELEGATE_RetVal(FText, FGetText);
DECLARE_DYNAMIC_DELEGATE_RetVal(FSlateColor, FGetSlateColor);
DECLARE_DYNAMIC_DELEGATE_RetVal(FLinearColor, FGetLinearColor);
DECLARE_DYNAMIC_DELEGATE_RetVal(FSlateBrush, FGetSlateBrush);
DECLARE_DYNAMIC_DELEGATE_RetVal(ESlateVisibility, FGetSlateVisibility);

UCLASS(Abstract, BlueprintType, Blueprintable)
class UMG_API UWidget : public UVisual
{
	GENERATED_BODY()

public:
	UWidget();
	explicit UWidget(const FObjectInitializer& ObjectInitializer);

	/** The parent slot of the UWidget. Allows us to easily inline edit the layout controlling this widget. */
	UPROPERTY(Instanced, TextExportTransient, EditAnywhere, BlueprintReadOnly, Category = Layout, meta = (ShowOnlyInnerProperties))
	TObjectPtr<UPanelSlot> Slot;

	/** Sets whether this widget can be modified interactively by the user */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Behavior")
	uint8 bIsEnabled : 1;

	/** Tooltip text to show when the user hovers over the widget with the mouse */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Behavior", meta = (MultiLine = true))
	FText ToolTipText;

	/** A bindable delegate for bIsEnabled */
	UPROPERTY()
	FGetBool bIsEnabledDelegate;

	/** A bindable delegate for ToolTipText */
	UPROPERTY()
	FGetText ToolTipTextDelegate;

	/** The visibility of the widget */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Behavior")
	ESlateVisibility Visibility = ESlateVisibility::Visible;

	/** A bindable delegate for Visibility */
	UPROPERTY()
	FGetSlateVisibility VisibilityDelegate;

	/** The render transform of the widget allows for arbitrary 2D transforms to be applied to the widget. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Render Transform", meta = (DisplayName = "Transform"))
	FWidgetTransform RenderTransform;

	/** The render transform pivot controls the location about which transforms are applied. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Render Transform", meta = (DisplayName = "Pivot"))
	FVector2D RenderTransformPivot = FVector2D(0.5, 0.5);

	/** The opacity of the widget */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Rendering", meta = (UIMin = "0", UIMax = "1"))
	float RenderOpacity = 1.0f;

	/** Allows controls to be exposed as variables in a blueprint. Not all controls need to be exposed as variables, so this allows only the most useful ones to end up being exposed. */
	UPROPERTY()
	uint8 bIsVariable : 1;

	/** Gets the parent widget */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	UPanelWidget* GetParent() const;

	/** Removes the widget from its parent widget. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void RemoveFromParent();

	/** Gets the current visibility of the widget. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	ESlateVisibility GetVisibility() const { return Visibility; }

	/** Sets the visibility of the widget. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetVisibility(ESlateVisibility InVisibility) { Visibility = InVisibility; }

	/** Sets the tooltip text for the widget. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetToolTipText(const FText& InToolTipText) { ToolTipText = InToolTipText; }

	UFUNCTION(BlueprintCallable, Category = "Widget|Transform")
	void SetRenderTransform(FWidgetTransform InTransform) { RenderTransform = InTransform; }

	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }

	/** Returns true when the widget is visible, hit-testable or not; hidden and collapsed widgets are not. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool IsVisible() const { return Visibility != ESlateVisibility::Hidden && Visibility != ESlateVisibility::Collapsed; }

	UFUNCTION(BlueprintCallable, Category = "Widget|Transform")
	void SetRenderScale(FVector2D Scale) { RenderTransform.Scale = Scale; }

	UFUNCTION(BlueprintCallable, Category = "Widget|Transform")
	void SetRenderShear(FVector2D Shear) { RenderTransform.Shear = Shear; }

	UFUNCTION(BlueprintCallable, Category = "Widget|Transform")
	void SetRenderTransformAngle(float Angle) { RenderTransform.Angle = Angle; }

	UFUNCTION(BlueprintCallable, Category = "Widget|Transform")
	float GetRenderTransformAngle() const { return RenderTransform.Angle; }

	UFUNCTION(BlueprintCallable, Category = "Widget|Transform")
	void SetRenderTranslation(FVector2D Translation) { RenderTransform.Translation = Translation; }

	UFUNCTION(BlueprintCallable, Category = "Widget|Transform")
	void SetRenderTransformPivot(FVector2D Pivot) { RenderTransformPivot = Pivot; }

	UFUNCTION(BlueprintCallable, Category = "Widget")
	float GetRenderOpacity() const { return RenderOpacity; }

	/** Sets the focus to this widget for the owning user. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetKeyboardFocus();

	/** Sets the focus to this widget (for the owning user, or the first local player). */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetFocus();

	/** Returns true if this widget is focused by a specific user. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Widget")
	bool HasKeyboardFocus() const { return false; }

	/** Returns true if the widget is currently being hovered by a pointer device */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Widget")
	bool IsHovered() const { return false; }

	/** Forces a pre-pass. A pre-pass caches the desired size of the widget hierarchy owned by this widget. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void ForceLayoutPrepass();

	/** Gets the widgets desired size. Nothing is laid out here: the size is zero. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Widget")
	FVector2D GetDesiredSize() const { return FVector2D(0.0, 0.0); }

	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool GetIsEnabled() const { return bIsEnabled; }

	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetIsEnabled(bool bInIsEnabled) { bIsEnabled = bInIsEnabled; }
};
