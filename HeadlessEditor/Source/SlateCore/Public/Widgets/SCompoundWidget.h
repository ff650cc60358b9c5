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

	void SetColorAndOpacity(const TAttribute<FLinearColor>& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
	void SetForegroundColor(TAttribute<FSlateColor> InForegroundColor) { ForegroundColor = InForegroundColor; }
	FSlateColor GetForegroundColor() const { return ForegroundColor.Get(FSlateColor::UseForeground()); }

protected:
	SCompoundWidget();

	FCompoundWidgetOneChildSlot ChildSlot;
	TAttribute<FLinearColor> ColorAndOpacity;
	TAttribute<FSlateColor> ForegroundColor;
};
