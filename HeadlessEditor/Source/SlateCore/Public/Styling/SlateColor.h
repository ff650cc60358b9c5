// A colour as widgets take it: a specified linear colour or the style's foreground.
#pragma once

#include "CoreMinimal.h"

// Colours need Core's math types; until they are built, widgets take no colours.
#if __has_include("Math/Color.h")
#include "Math/Color.h"
#define HE_SLATE_WITH_COLOR 1
#else
#define HE_SLATE_WITH_COLOR 0
#endif

#if HE_SLATE_WITH_COLOR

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
#endif
