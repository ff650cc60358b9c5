// A widget that shows one brush, tinted by its colour.
#pragma once

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "Misc/Optional.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SLATE_API SImage : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SImage)
		: _Image(FCoreStyle::Get().GetDefaultBrush())
		, _ColorAndOpacity(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f))
		, _DesiredSizeOverride()
		, _FlipForRightToLeftFlowDirection(false)
	{}
		SLATE_ATTRIBUTE(const FSlateBrush*, Image)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(TOptional<FVector2D>, DesiredSizeOverride)
		SLATE_ARGUMENT(bool, FlipForRightToLeftFlowDirection)
	SLATE_END_ARGS()

	SImage();

	void Construct(const FArguments& InArgs);

	void SetImage(TAttribute<const FSlateBrush*> InImage) { Image = InImage; }
	const FSlateBrush* GetImage() const { return Image.Get(nullptr); }

	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = FSlateColor(InColorAndOpacity); }
	/** Headless: the colour now applied (a bound attribute is read at each call). */
	FSlateColor GetColorAndOpacity() const { return ColorAndOpacity.Get(FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f))); }

	void SetDesiredSizeOverride(TAttribute<TOptional<FVector2D>> InDesiredSizeOverride) { DesiredSizeOverride = InDesiredSizeOverride; }

	virtual void GetHeadlessState(TArray<FString>& OutState) const override;

private:
	TAttribute<const FSlateBrush*> Image;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<TOptional<FVector2D>> DesiredSizeOverride;
	bool bFlipForRightToLeftFlowDirection = false;
};
