// The font a text widget asks for: a typeface of the style's default family and a size.
#pragma once

#include "CoreMinimal.h"

struct FSlateFontInfo
{
	FSlateFontInfo() = default;
	FSlateFontInfo(const FName& InTypefaceFontName, float InSize) : TypefaceFontName(InTypefaceFontName), Size(InSize) {}

	/** "Regular", "Bold", "Italic", ... */
	FName TypefaceFontName = FName(TEXT("Regular"));
	float Size = 10.0f;

	bool operator==(const FSlateFontInfo& Other) const { return TypefaceFontName == Other.TypefaceFontName && Size == Other.Size; }
	bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }
};
