// A widget that shows one text.
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Framework/Text/TextLayout.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SLATE_API STextBlock : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(STextBlock)
		: _Text()
		, _Font()
		, _ColorAndOpacity()
		, _AutoWrapText(false)
		, _WrapTextAt(0.0f)
		, _Justification(ETextJustify::Left)
		, _Margin()
	{}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_ATTRIBUTE(FSlateFontInfo, Font)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(bool, AutoWrapText)
		SLATE_ATTRIBUTE(float, WrapTextAt)
		SLATE_ATTRIBUTE(ETextJustify::Type, Justification)
		SLATE_ATTRIBUTE(FMargin, Margin)
		SLATE_ATTRIBUTE(FText, HighlightText)
	SLATE_END_ARGS()

	STextBlock();
	virtual ~STextBlock();

	void Construct(const FArguments& InArgs);

	/** The text now shown (a bound attribute is read at each call). */
	const FText GetText() const { return BoundText.Get(FText::GetEmpty()); }

	void SetText(TAttribute<FText> InText) { BoundText = MoveTemp(InText); }
	void SetText(const FText& InText) { BoundText = InText; }

	void SetFont(const TAttribute<FSlateFontInfo>& InFont) { Font = InFont; }
	FSlateFontInfo GetFont() const;

	void SetColorAndOpacity(const TAttribute<FSlateColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	FSlateColor GetColorAndOpacity() const { return ColorAndOpacity.Get(FSlateColor::UseForeground()); }

	void SetAutoWrapText(const TAttribute<bool>& InAutoWrapText) { AutoWrapText = InAutoWrapText; }
	bool GetAutoWrapText() const { return AutoWrapText.Get(false); }

	void SetJustification(const TAttribute<ETextJustify::Type>& InJustification) { Justification = InJustification; }
	ETextJustify::Type GetJustification() const { return Justification.Get(ETextJustify::Left); }

	void SetMargin(TAttribute<FMargin> InMargin) { Margin = InMargin; }

	/** Headless: the font was given (otherwise the default text style's font applies). */
	bool HasFont() const { return Font.IsSet(); }

	virtual void GetHeadlessTexts(TArray<FString>& OutTexts) const override;
	virtual void GetHeadlessState(TArray<FString>& OutState) const override;

private:
	TAttribute<FText> BoundText;
	TAttribute<FSlateFontInfo> Font;
	TAttribute<FSlateColor> ColorAndOpacity;
	TAttribute<bool> AutoWrapText;
	TAttribute<float> WrapTextAt;
	TAttribute<ETextJustify::Type> Justification;
	TAttribute<FMargin> Margin;
};
