// A thin line between groups of widgets, across the panel (horizontal) or down it (vertical).
#pragma once

#include "CoreMinimal.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SLATE_API SSeparator : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SSeparator)
		: _SeparatorImage(FCoreStyle::Get().GetBrush(FName(TEXT("Separator"))))
		, _Orientation(Orient_Horizontal)
		, _Thickness(1.0f)
		, _ColorAndOpacity(FSlateColor::UseSubduedForeground())
	{}
		SLATE_ARGUMENT(const FSlateBrush*, SeparatorImage)
		SLATE_ARGUMENT(EOrientation, Orientation)
		SLATE_ARGUMENT(float, Thickness)
		SLATE_ATTRIBUTE(FSlateColor, ColorAndOpacity)
	SLATE_END_ARGS()

	SSeparator();

	void Construct(const FArguments& InArgs);

	EOrientation GetOrientation() const { return Orientation; }
	float GetThickness() const { return Thickness; }
	const FSlateBrush* GetSeparatorImage() const { return SeparatorImage; }
	FSlateColor GetColorAndOpacity() const { return ColorAndOpacity.Get(FSlateColor::UseSubduedForeground()); }

private:
	const FSlateBrush* SeparatorImage = nullptr;
	EOrientation Orientation = Orient_Horizontal;
	float Thickness = 1.0f;
	TAttribute<FSlateColor> ColorAndOpacity;
};
