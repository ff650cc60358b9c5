// The default style of Slate: fonts by typeface name and size, and the core style set.
#pragma once

#include "CoreMinimal.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/ISlateStyle.h"

class SLATECORE_API FCoreStyle
{
public:
	/** The core style set (brushes such as "Border", "WhiteBrush", "Separator"). */
	static const ISlateStyle& Get();

	/** The default font family at the given typeface ("Regular", "Bold", ...) and size. */
	static FSlateFontInfo GetDefaultFontStyle(const FName TypefaceFontName, const float Size);

	/** The font a text block uses when none is given. */
	static FSlateFontInfo GetDefaultFont() { return GetDefaultFontStyle(FName(TEXT("Regular")), 10.0f); }
};
