// The one child of a compound widget or a box, with padding and alignment.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Misc/Attribute.h"
#include "Layout/Margin.h"
#include "SlotBase.h"
#include "Types/SlateEnums.h"

class SLATECORE_API FSingleWidgetChildrenWithBasicLayoutSlot : public FChildren, public FSlotBase
{
public:
	explicit FSingleWidgetChildrenWithBasicLayoutSlot(SWidget* InOwner) : FChildren(InOwner) {}

	virtual int32 Num() const override { return 1; }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override;

	FSingleWidgetChildrenWithBasicLayoutSlot& operator[](const TSharedRef<SWidget>& InWidget)
	{
		AttachWidget(InWidget);
		return *this;
	}

	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(const TAttribute<FMargin>& InPadding)
	{
		SlotPadding = InPadding;
		return *this;
	}
	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(const FMargin& InPadding) { return Padding(TAttribute<FMargin>(InPadding)); }
	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(float Uniform) { return Padding(FMargin(Uniform)); }
	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(float Horizontal, float Vertical) { return Padding(FMargin(Horizontal, Vertical)); }
	FSingleWidgetChildrenWithBasicLayoutSlot& Padding(float Left, float Top, float Right, float Bottom) { return Padding(FMargin(Left, Top, Right, Bottom)); }

	FSingleWidgetChildrenWithBasicLayoutSlot& HAlign(EHorizontalAlignment InAlignment)
	{
		HorizontalAlignment = InAlignment;
		return *this;
	}
	FSingleWidgetChildrenWithBasicLayoutSlot& VAlign(EVerticalAlignment InAlignment)
	{
		VerticalAlignment = InAlignment;
		return *this;
	}

	void SetPadding(const TAttribute<FMargin>& InPadding) { SlotPadding = InPadding; }
	FMargin GetPadding() const { return SlotPadding.Get(FMargin()); }
	void SetHorizontalAlignment(EHorizontalAlignment InAlignment) { HorizontalAlignment = InAlignment; }
	void SetVerticalAlignment(EVerticalAlignment InAlignment) { VerticalAlignment = InAlignment; }
	EHorizontalAlignment GetHorizontalAlignment() const { return HorizontalAlignment; }
	EVerticalAlignment GetVerticalAlignment() const { return VerticalAlignment; }

private:
	TAttribute<FMargin> SlotPadding;
	EHorizontalAlignment HorizontalAlignment = HAlign_Fill;
	EVerticalAlignment VerticalAlignment = VAlign_Fill;
};
