// A slot holds one child widget of a parent (the null widget when empty).
#pragma once

#include "CoreMinimal.h"

class SWidget;

class SLATECORE_API FSlotBase
{
public:
	FSlotBase();
	explicit FSlotBase(const TSharedRef<SWidget>& InWidget);
	virtual ~FSlotBase();

	void AttachWidget(const TSharedRef<SWidget>& InWidget) { Widget = InWidget; }

	/** The slot's widget; the null widget when nothing is attached. */
	const TSharedRef<SWidget>& GetWidget() const { return Widget; }

	/** Empties the slot and returns what it held (null when it held nothing). */
	TSharedPtr<SWidget> DetachWidget();

private:
	TSharedRef<SWidget> Widget;
};
