// What a style answers when it lacks an entry: no brush, white, zero.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"

class SLATECORE_API FStyleDefaults
{
public:
	/** A brush that draws nothing. */
	static const FSlateBrush* GetNoBrush();

	static const FLinearColor& GetColor();
	static const FSlateColor& GetSlateColor();
	static float GetFloat() { return 0.0f; }
	static const FMargin& GetMargin();
};
