// The children of a widget, as its slots hold them.
#pragma once

#include "CoreMinimal.h"
#include "SlotBase.h"

class SWidget;

class SLATECORE_API FChildren
{
public:
	explicit FChildren(SWidget* InOwner) : Owner(InOwner) {}
	virtual ~FChildren() = default;

	virtual int32 Num() const = 0;
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) = 0;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const = 0;

	SWidget& GetOwner() const { return *Owner; }

protected:
	SWidget* Owner;
};

/** For widgets without children. */
class SLATECORE_API FNoChildren : public FChildren
{
public:
	explicit FNoChildren(SWidget* InOwner = nullptr) : FChildren(InOwner) {}
	virtual int32 Num() const override { return 0; }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override;
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override;

	static FNoChildren NoChildrenInstance;
};

/** The children of a panel: an ordered list of slots of one type. */
template <typename SlotType>
class TPanelChildren : public FChildren
{
public:
	explicit TPanelChildren(SWidget* InOwner) : FChildren(InOwner) {}

	virtual int32 Num() const override { return Slots.Num(); }
	virtual TSharedRef<SWidget> GetChildAt(int32 Index) override { return Slots[Index]->GetWidget(); }
	virtual TSharedRef<const SWidget> GetChildAt(int32 Index) const override { return Slots[Index]->GetWidget(); }

	int32 Add(TUniquePtr<SlotType> Slot) { return Slots.Add(MoveTemp(Slot)); }
	void Insert(TUniquePtr<SlotType> Slot, int32 Index) { Slots.Insert(MoveTemp(Slot), Index); }
	void RemoveAt(int32 Index) { Slots.RemoveAt(Index); }
	void Empty() { Slots.Empty(); }
	bool IsValidIndex(int32 Index) const { return Slots.IsValidIndex(Index); }

	SlotType& operator[](int32 Index) { return *Slots[Index]; }
	const SlotType& operator[](int32 Index) const { return *Slots[Index]; }

	/** Index of the slot holding Widget, or INDEX_NONE. */
	int32 Find(const TSharedRef<SWidget>& Widget) const
	{
		for (int32 Index = 0; Index < Slots.Num(); ++Index)
		{
			if (Slots[Index]->GetWidget() == Widget)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

private:
	TArray<TUniquePtr<SlotType>> Slots;
};
