// Panels that stack their slots vertically (SVerticalBox) or horizontally (SHorizontalBox).
#pragma once

#include "CoreMinimal.h"
#include "Layout/Children.h"
#include "Layout/Margin.h"
#include "SlotBase.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SPanel.h"

class SLATE_API SBoxPanel : public SPanel
{
public:
	/** How a slot takes space along the box's direction. */
	enum class ESizeRule : uint8
	{
		Auto,
		Stretch,
	};

	class SLATE_API FSlot : public FSlotBase
	{
	public:
		FSlot() = default;

		void SetAutoSize() { SizeRule = ESizeRule::Auto; }
		void SetSizeToStretch(const TAttribute<float>& InStretch)
		{
			SizeRule = ESizeRule::Stretch;
			SizeValue = InStretch;
		}
		ESizeRule GetSizeRule() const { return SizeRule; }
		float GetSizeValue() const { return SizeValue.Get(1.0f); }

		void SetMaxSize(const TAttribute<float>& InMaxSize) { MaxSize = InMaxSize; }
		float GetMaxSize() const { return MaxSize.Get(0.0f); }

		void SetPadding(const TAttribute<FMargin>& InPadding) { SlotPadding = InPadding; }
		FMargin GetPadding() const { return SlotPadding.Get(FMargin()); }

		void SetHorizontalAlignment(EHorizontalAlignment InAlignment) { HAlignment = InAlignment; }
		void SetVerticalAlignment(EVerticalAlignment InAlignment) { VAlignment = InAlignment; }
		EHorizontalAlignment GetHorizontalAlignment() const { return HAlignment; }
		EVerticalAlignment GetVerticalAlignment() const { return VAlignment; }

	private:
		ESizeRule SizeRule = ESizeRule::Stretch;
		TAttribute<float> SizeValue = 1.0f;
		TAttribute<float> MaxSize = 0.0f;
		TAttribute<FMargin> SlotPadding;
		EHorizontalAlignment HAlignment = HAlign_Fill;
		EVerticalAlignment VAlignment = VAlign_Fill;
	};

	/** What `SMyBox::Slot()` returns: the slot being declared, with chained setters. */
	template <typename SlotType, typename ArgumentsType>
	struct TSlotArgumentsBase
	{
		TSlotArgumentsBase() : Slot(MakeUnique<SlotType>()) {}
		TSlotArgumentsBase(TSlotArgumentsBase&&) = default;
		TSlotArgumentsBase& operator=(TSlotArgumentsBase&&) = default;

		ArgumentsType& Me() { return static_cast<ArgumentsType&>(*this); }

		ArgumentsType& operator[](const TSharedRef<SWidget>& InChildWidget)
		{
			Slot->AttachWidget(InChildWidget);
			return Me();
		}

		ArgumentsType& Padding(const TAttribute<FMargin>& InPadding)
		{
			Slot->SetPadding(InPadding);
			return Me();
		}
		ArgumentsType& Padding(const FMargin& InPadding) { return Padding(TAttribute<FMargin>(InPadding)); }
		ArgumentsType& Padding(float Uniform) { return Padding(FMargin(Uniform)); }
		ArgumentsType& Padding(float Horizontal, float Vertical) { return Padding(FMargin(Horizontal, Vertical)); }
		ArgumentsType& Padding(float Left, float Top, float Right, float Bottom) { return Padding(FMargin(Left, Top, Right, Bottom)); }

		ArgumentsType& HAlign(EHorizontalAlignment InAlignment)
		{
			Slot->SetHorizontalAlignment(InAlignment);
			return Me();
		}
		ArgumentsType& VAlign(EVerticalAlignment InAlignment)
		{
			Slot->SetVerticalAlignment(InAlignment);
			return Me();
		}

		/** Hands out the slot's address (it stays valid while the box lives). */
		ArgumentsType& Expose(SlotType*& OutVarToInit)
		{
			OutVarToInit = Slot.Get();
			return Me();
		}

		SlotType* GetSlot() const { return Slot.Get(); }
		TUniquePtr<SlotType> StealSlot() { return MoveTemp(Slot); }

	protected:
		TUniquePtr<SlotType> Slot;
	};

	virtual FChildren* GetChildren() override { return &Children; }

	int32 NumSlots() const { return Children.Num(); }

	/** Removes the slot holding the widget; returns its former index or INDEX_NONE. */
	int32 RemoveSlot(const TSharedRef<SWidget>& SlotWidget);

	void ClearChildren() { Children.Empty(); }

	/** Headless: the slot at an index (for tests of layout declarations). */
	const FSlot& GetSlot(int32 Index) const { return Children[Index]; }

	EOrientation GetOrientation() const { return Orientation; }

protected:
	explicit SBoxPanel(EOrientation InOrientation);

	void AddSlotFromArguments(TUniquePtr<FSlot> InSlot, int32 AtIndex = INDEX_NONE);

	TPanelChildren<FSlot> Children;
	EOrientation Orientation;
};

class SLATE_API SHorizontalBox : public SBoxPanel
{
public:
	class SLATE_API FSlot : public SBoxPanel::FSlot
	{
	public:
		struct FSlotArguments : public SBoxPanel::TSlotArgumentsBase<FSlot, FSlotArguments>
		{
			FSlotArguments& AutoWidth()
			{
				Slot->SetAutoSize();
				return *this;
			}
			FSlotArguments& FillWidth(const TAttribute<float>& StretchCoefficient)
			{
				Slot->SetSizeToStretch(StretchCoefficient);
				return *this;
			}
			FSlotArguments& MaxWidth(const TAttribute<float>& InMaxWidth)
			{
				Slot->SetMaxSize(InMaxWidth);
				return *this;
			}
		};
	};

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(); }

	/** Adds a slot when the returned arguments go out of scope (after `[ ... ]` is applied). */
	struct SLATE_API FScopedWidgetSlotArguments final : public FSlot::FSlotArguments
	{
		FScopedWidgetSlotArguments(SHorizontalBox& InOwner, int32 InIndex) : Owner(InOwner), Index(InIndex) {}
		FScopedWidgetSlotArguments(FScopedWidgetSlotArguments&&) = default;
		~FScopedWidgetSlotArguments();

	private:
		SHorizontalBox& Owner;
		int32 Index;
	};

	SLATE_BEGIN_ARGS(SHorizontalBox) {}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SHorizontalBox() : SBoxPanel(Orient_Horizontal) {}

	void Construct(const FArguments& InArgs);

	FScopedWidgetSlotArguments AddSlot() { return FScopedWidgetSlotArguments(*this, INDEX_NONE); }
	FScopedWidgetSlotArguments InsertSlot(int32 Index = INDEX_NONE) { return FScopedWidgetSlotArguments(*this, Index); }

	friend struct FScopedWidgetSlotArguments;
};

class SLATE_API SVerticalBox : public SBoxPanel
{
public:
	class SLATE_API FSlot : public SBoxPanel::FSlot
	{
	public:
		struct FSlotArguments : public SBoxPanel::TSlotArgumentsBase<FSlot, FSlotArguments>
		{
			FSlotArguments& AutoHeight()
			{
				Slot->SetAutoSize();
				return *this;
			}
			FSlotArguments& FillHeight(const TAttribute<float>& StretchCoefficient)
			{
				Slot->SetSizeToStretch(StretchCoefficient);
				return *this;
			}
			FSlotArguments& MaxHeight(const TAttribute<float>& InMaxHeight)
			{
				Slot->SetMaxSize(InMaxHeight);
				return *this;
			}
		};
	};

	static FSlot::FSlotArguments Slot() { return FSlot::FSlotArguments(); }

	/** Adds a slot when the returned arguments go out of scope (after `[ ... ]` is applied). */
	struct SLATE_API FScopedWidgetSlotArguments final : public FSlot::FSlotArguments
	{
		FScopedWidgetSlotArguments(SVerticalBox& InOwner, int32 InIndex) : Owner(InOwner), Index(InIndex) {}
		FScopedWidgetSlotArguments(FScopedWidgetSlotArguments&&) = default;
		~FScopedWidgetSlotArguments();

	private:
		SVerticalBox& Owner;
		int32 Index;
	};

	SLATE_BEGIN_ARGS(SVerticalBox) {}
		SLATE_SLOT_ARGUMENT(FSlot, Slots)
	SLATE_END_ARGS()

	SVerticalBox() : SBoxPanel(Orient_Vertical) {}

	void Construct(const FArguments& InArgs);

	FScopedWidgetSlotArguments AddSlot() { return FScopedWidgetSlotArguments(*this, INDEX_NONE); }
	FScopedWidgetSlotArguments InsertSlot(int32 Index = INDEX_NONE) { return FScopedWidgetSlotArguments(*this, Index); }

	friend struct FScopedWidgetSlotArguments;
};
