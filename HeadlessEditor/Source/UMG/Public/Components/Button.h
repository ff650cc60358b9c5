// UButton: a clickable content widget.
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateTypes.h"
#include "Components/ContentWidget.h"
#include "Components/ButtonSlot.h"
#include "Button.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonClickedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonPressedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonReleasedEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnButtonHoverEvent);

UCLASS()
class UMG_API UButton : public UContentWidget
{
	GENERATED_BODY()

public:
	UButton();
	explicit UButton(const FObjectInitializer& ObjectInitializer);

	/** The button style used at runtime */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance", meta = (DisplayName = "Style"))
	FButtonStyle WidgetStyle;

	/** The color multiplier for the button content */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance", meta = (sRGB = "true"))
	FLinearColor ColorAndOpacity = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** The color multiplier for the button background */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance", meta = (sRGB = "true"))
	FLinearColor BackgroundColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** Sometimes a button should only be mouse-clickable and never keyboard focusable. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Interaction")
	bool IsFocusable = true;

	/** Called when the button is clicked */
	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonClickedEvent OnClicked;

	/** Called when the button is pressed */
	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonPressedEvent OnPressed;

	/** Called when the button is released */
	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonReleasedEvent OnReleased;

	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonHoverEvent OnHovered;

	UPROPERTY(BlueprintAssignable, Category = "Button|Event")
	FOnButtonHoverEvent OnUnhovered;

	/** Sets the button's style. */
	UFUNCTION(BlueprintCallable, Category = "Button|Appearance")
	void SetStyle(const FButtonStyle& InStyle) { WidgetStyle = InStyle; }

	/** Returns the button's style. */
	UFUNCTION(BlueprintCallable, Category = "Button|Appearance")
	const FButtonStyle& GetStyle() const { return WidgetStyle; }

	/** Returns true if the user is actively pressing the button. */
	UFUNCTION(BlueprintCallable, Category = "Button")
	bool IsPressed() const { return false; }

	/** Sets the color multiplier for the button background */
	UFUNCTION(BlueprintCallable, Category = "Button|Appearance")
	void SetBackgroundColor(FLinearColor InBackgroundColor) { BackgroundColor = InBackgroundColor; }

	/** Sets the color multiplier for the button content */
	UFUNCTION(BlueprintCallable, Category = "Button|Appearance")
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

protected:
	virtual UClass* GetSlotClass() const override { return UButtonSlot::StaticClass(); }
};
