// USlider: a bar with a handle that picks a value between a minimum and a maximum.
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateTypes.h"
#include "Components/Widget.h"
#include "Types/SlateEnums.h"
#include "Slider.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFloatValueChangedEvent, float, Value);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMouseCaptureBeginEvent);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnMouseCaptureEndEvent);

UCLASS()
class UMG_API USlider : public UWidget
{
	GENERATED_BODY()

public:
	USlider() = default;
	explicit USlider(const FObjectInitializer& ObjectInitializer) : UWidget(ObjectInitializer) {}

	/** The volume value to display. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	float Value = 0.0f;

	/** The minimum value the slider can be set to. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	float MinValue = 0.0f;

	/** The maximum value the slider can be set to. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	float MaxValue = 1.0f;

	/** The slider style */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Style", meta = (DisplayName = "Style"))
	FSliderStyle WidgetStyle;

	/** The slider's orientation. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	TEnumAsByte<EOrientation> Orientation = Orient_Horizontal;

	/** The color to draw the slider bar in. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	FLinearColor SliderBarColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** The color to draw the slider handle in. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	FLinearColor SliderHandleColor = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** The amount to adjust the value by, when using a controller or keyboard */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Interaction, meta = (ClampMin = "0"))
	float StepSize = 0.01f;

	/** Invoked when the value changes */
	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnFloatValueChangedEvent OnValueChanged;

	/** Invoked when the mouse is pressed and a capture begins. */
	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnMouseCaptureBeginEvent OnMouseCaptureBegin;

	/** Invoked when the mouse is released and a capture ends. */
	UPROPERTY(BlueprintAssignable, Category = "Widget Event")
	FOnMouseCaptureEndEvent OnMouseCaptureEnd;

	UFUNCTION(BlueprintCallable, Category = "Behavior")
	float GetValue() const { return Value; }

	UFUNCTION(BlueprintCallable, Category = "Behavior")
	void SetValue(float InValue) { Value = InValue; }
};
