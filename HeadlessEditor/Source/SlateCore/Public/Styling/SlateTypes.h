// Style-related types shared by widgets.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Sound/SlateSound.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateWidgetStyle.h"
#include "SlateTypes.generated.h"

/** The state of a check box. */
UENUM(BlueprintType)
enum class ECheckBoxState : uint8
{
	Unchecked,
	Checked,
	Undetermined,
};

/** Whether a check box draws as a box with a tick or as a toggle button. */
UENUM(BlueprintType)
namespace ESlateCheckBoxType
{
	enum Type
	{
		CheckBox,
		ToggleButton,
	};
}

/** Represents the appearance of an SCheckBox */
USTRUCT(BlueprintType)
struct SLATECORE_API FCheckBoxStyle : public FSlateWidgetStyle
{
	GENERATED_BODY()

	FCheckBoxStyle() = default;

	/** The visual type of the checkbox */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	TEnumAsByte<ESlateCheckBoxType::Type> CheckBoxType = ESlateCheckBoxType::CheckBox;

	/** CheckBox appearance when the CheckBox is unchecked (normal) */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush UncheckedImage;

	/** CheckBox appearance when the CheckBox is unchecked and hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush UncheckedHoveredImage;

	/** CheckBox appearance when the CheckBox is unchecked and hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush UncheckedPressedImage;

	/** CheckBox appearance when the CheckBox is checked */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush CheckedImage;

	/** CheckBox appearance when checked and hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush CheckedHoveredImage;

	/** CheckBox appearance when checked and pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush CheckedPressedImage;

	/** CheckBox appearance when the CheckBox is undetermined */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush UndeterminedImage;

	/** CheckBox appearance when CheckBox is undetermined and hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush UndeterminedHoveredImage;

	/** CheckBox appearance when CheckBox is undetermined and pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush UndeterminedPressedImage;

	/** Padding */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FMargin Padding = FMargin(2.0f, 0.0f, 0.0f, 0.0f);

	/** Background appearance */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundImage;

	/** Background appearance when hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundHoveredImage;

	/** Background appearance when pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundPressedImage;

	/** The normal unchecked foreground color */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor ForegroundColor = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** The foreground color when hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor HoveredForeground = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** The foreground color when pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor PressedForeground = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** The foreground color when checked */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor CheckedForeground = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** The foreground color when checked and hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor CheckedHoveredForeground = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** The foreground color when checked and pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor CheckedPressedForeground = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** The foreground color when undetermined */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor UndeterminedForeground = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** The border background color */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor BorderBackgroundColor = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** The sound the check box should play when checked */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound, meta = (DisplayName = "Checked Sound"))
	FSlateSound CheckedSlateSound;

	/** The sound the check box should play when unchecked */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound, meta = (DisplayName = "Unchecked Sound"))
	FSlateSound UncheckedSlateSound;

	/** The sound the check box should play when initially hovered over */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound, meta = (DisplayName = "Hovered Sound"))
	FSlateSound HoveredSlateSound;
};

/** Represents the appearance of an STextBlock */
USTRUCT(BlueprintType)
struct SLATECORE_API FTextBlockStyle : public FSlateWidgetStyle
{
	GENERATED_BODY()

	FTextBlockStyle() = default;

	/** Font family and size to be used when displaying this text. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateFontInfo Font;

	/** The color and opacity of this text */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor ColorAndOpacity = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** How much should the shadow be offset? An offset of 0 implies no shadow. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FVector2D ShadowOffset = FVector2D(0.0, 0.0);

	/** The color and opacity of the shadow */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FLinearColor ShadowColorAndOpacity = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);

	/** The background color of selected text */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor SelectedBackgroundColor = FSlateColor(FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));

	/** The color of highlighted text */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FLinearColor HighlightColor = FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);

	/** The shape of highlighted text */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush HighlightShape;

	/** The brush used to draw an strike through the text (if any) */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush StrikeBrush;

	/** The brush used to draw an underline under the text (if any) */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush UnderlineBrush;
};

/** Represents the appearance of an SButton */
USTRUCT(BlueprintType)
struct SLATECORE_API FButtonStyle : public FSlateWidgetStyle
{
	GENERATED_BODY()

	FButtonStyle() = default;

	/** Button appearance when the button is not hovered or pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush Normal;

	/** Button appearance when hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush Hovered;

	/** Button appearance when pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush Pressed;

	/** Button appearance when disabled, by default this is set to an invalid resource when that is the case default disabled drawing is used. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush Disabled = FSlateNoResource();

	/** Foreground Color when the button is not hovered or pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor NormalForeground;

	/** Foreground Color when hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor HoveredForeground;

	/** Foreground Color when pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor PressedForeground;

	/** Foreground Color when disabled */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor DisabledForeground;

	/** Padding that accounts for the border in the button's background image. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FMargin NormalPadding;

	/** Same as NormalPadding but used when the button is pressed. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FMargin PressedPadding;

	/** The sound the button should play when pressed */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound, meta = (DisplayName = "Pressed Sound"))
	FSlateSound PressedSlateSound;

	/** The sound the button should play when clicked */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound, meta = (DisplayName = "Clicked Sound"))
	FSlateSound ClickedSlateSound;

	/** The sound the button should play when initially hovered over */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound, meta = (DisplayName = "Hovered Sound"))
	FSlateSound HoveredSlateSound;
};

/** Represents the appearance of an SScrollBar */
USTRUCT(BlueprintType)
struct SLATECORE_API FScrollBarStyle : public FSlateWidgetStyle
{
	GENERATED_BODY()

	FScrollBarStyle() = default;

	/** Background image to use when the scrollbar is oriented horizontally */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush HorizontalBackgroundImage = FSlateNoResource();

	/** Background image to use when the scrollbar is oriented vertically */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush VerticalBackgroundImage = FSlateNoResource();

	/** The image to use to represent the track above the thumb when the scrollbar is oriented vertically */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush VerticalTopSlotImage = FSlateNoResource();

	/** The image to use to represent the track above the thumb when the scrollbar is oriented horizontally */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush HorizontalTopSlotImage = FSlateNoResource();

	/** The image to use to represent the track below the thumb when the scrollbar is oriented vertically */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush VerticalBottomSlotImage = FSlateNoResource();

	/** The image to use to represent the track below the thumb when the scrollbar is oriented horizontally */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush HorizontalBottomSlotImage = FSlateNoResource();

	/** Image to use when the scrollbar thumb is in its normal state */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush NormalThumbImage = FSlateNoResource();

	/** Image to use when the scrollbar thumb is in its hovered state */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush HoveredThumbImage = FSlateNoResource();

	/** Image to use when the scrollbar thumb is in its dragged state */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush DraggedThumbImage = FSlateNoResource();

	/** The thickness of the scrollbar thumb */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	float Thickness = 16.0f;
};

/** Represents the appearance of an SEditableTextBox */
USTRUCT(BlueprintType)
struct SLATECORE_API FEditableTextBoxStyle : public FSlateWidgetStyle
{
	GENERATED_BODY()

	FEditableTextBoxStyle() = default;

	/** Border background image when the box is not hovered or focused */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundImageNormal;

	/** Border background image when the box is hovered */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundImageHovered;

	/** Border background image when the box is focused */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundImageFocused;

	/** Border background image when the box is read-only */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundImageReadOnly;

	/** Padding */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FMargin Padding = FMargin(4.0f, 2.0f, 4.0f, 2.0f);

	/** The style of the text block, which dictates the font, color, and shadow options. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FTextBlockStyle TextStyle;

	/** The foreground color of text. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor ForegroundColor = FSlateColor(FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));

	/** The background color applied to the active background image */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor BackgroundColor = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** The read-only foreground color of text in read-only mode. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor ReadOnlyForegroundColor = FSlateColor(FLinearColor(0.72f, 0.72f, 0.72f, 1.0f));

	/** The foreground color of text when the edit box has keyboard focus. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateColor FocusedForegroundColor = FSlateColor(FLinearColor(0.0f, 0.0f, 0.0f, 1.0f));

	/** Padding around the horizontal scrollbar */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FMargin HScrollBarPadding;

	/** Padding around the vertical scrollbar */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FMargin VScrollBarPadding;

	/** Style used for the scrollbars */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FScrollBarStyle ScrollBarStyle;
};

/** Represents the appearance of an SProgressBar */
USTRUCT(BlueprintType)
struct SLATECORE_API FProgressBarStyle : public FSlateWidgetStyle
{
	GENERATED_BODY()

	FProgressBarStyle() = default;

	/** Background image to use for the progress bar */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BackgroundImage;

	/** Foreground image to use for the progress bar */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush FillImage;

	/** Image to use for marquee mode */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush MarqueeImage;

	/** Enables a simple animation on the fill image to give the appearance that progress has been made. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	bool EnableFillAnimation = false;
};

/** Represents the appearance of an SSlider */
USTRUCT(BlueprintType)
struct SLATECORE_API FSliderStyle : public FSlateWidgetStyle
{
	GENERATED_BODY()

	FSliderStyle() = default;

	/** Image to use when the slider bar is in its normal state */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush NormalBarImage;

	/** Image to use when the slider bar is in its hovered state */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush HoveredBarImage;

	/** Image to use when the slider bar is in its disabled state */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush DisabledBarImage;

	/** Image to use when the slider thumb is in its normal state */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush NormalThumbImage;

	/** Image to use when the slider thumb is in its hovered state */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush HoveredThumbImage;

	/** Image to use when the slider thumb is in its disabled state */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush DisabledThumbImage;

	/** The thickness of the slider bar */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	float BarThickness = 2.0f;
};

/** Represents the appearance of an SScrollBox */
USTRUCT(BlueprintType)
struct SLATECORE_API FScrollBoxStyle : public FSlateWidgetStyle
{
	GENERATED_BODY()

	FScrollBoxStyle() = default;

	/** Brush used to draw the top shadow of a scrollbox */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush TopShadowBrush;

	/** Brush used to draw the bottom shadow of a scrollbox */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush BottomShadowBrush;

	/** Brush used to draw the left shadow of a scrollbox */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush LeftShadowBrush;

	/** Brush used to draw the right shadow of a scrollbox */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Appearance)
	FSlateBrush RightShadowBrush;
};
