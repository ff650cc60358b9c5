// A colour as widgets take it: a specified linear colour or the style's foreground.
#pragma once

#include "CoreMinimal.h"

#include "Math/Color.h"

enum class ESlateColorStylingMode : uint8
{
	Specified,
	UseColor_Foreground,
	UseColor_Foreground_Subdued,
};

struct FSlateColor
{
	FSlateColor() : SpecifiedColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)), ColorUseRule(ESlateColorStylingMode::UseColor_Foreground) {}
	FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor), ColorUseRule(ESlateColorStylingMode::Specified) {}

	static FSlateColor UseForeground() { return FSlateColor(); }
	static FSlateColor UseSubduedForeground()
	{
		FSlateColor Color;
		Color.ColorUseRule = ESlateColorStylingMode::UseColor_Foreground_Subdued;
		return Color;
	}

	bool IsColorSpecified() const { return ColorUseRule == ESlateColorStylingMode::Specified; }
	const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }
	ESlateColorStylingMode GetColorUseRule() const { return ColorUseRule; }

	bool operator==(const FSlateColor& Other) const
	{
		return ColorUseRule == Other.ColorUseRule && (ColorUseRule != ESlateColorStylingMode::Specified || SpecifiedColor == Other.SpecifiedColor);
	}
	bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }

private:
	FLinearColor SpecifiedColor;
	ESlateColorStylingMode ColorUseRule;
};
