// A widget made of other widgets: one child slot (ChildSlot) that Construct fills.
#pragma once

#include "CoreMinimal.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Styling/SlateColor.h"
#include "Widgets/SWidget.h"

class SLATECORE_API SCompoundWidget : public SWidget
{
public:
	using FCompoundWidgetOneChildSlot = FSingleWidgetChildrenWithBasicLayoutSlot;

	virtual FChildren* GetChildren() override { return &ChildSlot; }

#if HE_SLATE_WITH_COLOR
	void SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	void SetForegroundColor(TAttribute<FSlateColor> InForegroundColor) { ForegroundColor = InForegroundColor; }
	FSlateColor GetForegroundColor() const { return ForegroundColor.Get(FSlateColor::UseForeground()); }
#endif

protected:
	SCompoundWidget();

	FCompoundWidgetOneChildSlot ChildSlot;
#if HE_SLATE_WITH_COLOR
	TAttribute<FLinearColor> ColorAndOpacity;
	TAttribute<FSlateColor> ForegroundColor;
#endif
};
