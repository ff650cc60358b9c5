// UTextBlock: a simple static text widget.
#pragma once

#include "CoreMinimal.h"
#include "Components/TextWidgetTypes.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateColor.h"
#include "TextBlock.generated.h"

UCLASS(meta = (DisplayName = "Text"))
class UMG_API UTextBlock : public UTextLayoutWidget
{
	GENERATED_BODY()

public:
	UTextBlock();
	explicit UTextBlock(const FObjectInitializer& ObjectInitializer);

	/** The text to display */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Content, meta = (MultiLine = "true"))
	FText Text;

	/** A bindable delegate to allow logic to drive the text of the widget */
	UPROPERTY()
	FGetText TextDelegate;

	/** The color of the text */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	FSlateColor ColorAndOpacity = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** A bindable delegate for the ColorAndOpacity. */
	UPROPERTY()
	FGetSlateColor ColorAndOpacityDelegate;

	/** The font to render the text with */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	FSlateFontInfo Font;

	/** The direction the shadow is cast */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	FVector2D ShadowOffset = FVector2D(1.0, 1.0);

	/** The color of the shadow */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance, meta = (DisplayName = "Shadow Color"))
	FLinearColor ShadowColorAndOpacity = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);

	/** The minimum desired size for the text */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	float MinDesiredWidth = 0.0f;

	/** Directly sets the widget text. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	virtual void SetText(FText InText) { Text = InText; }

	/** Gets the widget text */
	UFUNCTION(BlueprintCallable, Category = "Widget", meta = (DisplayName = "GetText (Text)"))
	FText GetText() const { return Text; }

	/** Sets the color and opacity of the text in this text block */
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetColorAndOpacity(FSlateColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

	/** Sets the opacity of the text in this text block */
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetOpacity(float InOpacity);

	/** Sets the color and opacity of the text drop shadow */
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetShadowColorAndOpacity(FLinearColor InShadowColorAndOpacity) { ShadowColorAndOpacity = InShadowColorAndOpacity; }

	/** Sets the offset that the text drop shadow should be drawn at */
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetShadowOffset(FVector2D InShadowOffset) { ShadowOffset = InShadowOffset; }

	/** Set the minimum desired width for this text block */
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetMinDesiredWidth(float InMinDesiredWidth) { MinDesiredWidth = InMinDesiredWidth; }

	/** Set the auto wrap for this text block */
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetAutoWrapText(bool InAutoTextWrap) { AutoWrapText = InAutoTextWrap; }

	/** Dynamically set the font info for this text block */
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetFont(FSlateFontInfo InFontInfo) { Font = InFontInfo; }
};
