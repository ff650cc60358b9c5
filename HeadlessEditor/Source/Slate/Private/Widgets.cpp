#include "Headless/WidgetInspection.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

// STextBlock ----------------------------------------------------------------------------------

STextBlock::STextBlock() = default;
STextBlock::~STextBlock() = default;

void STextBlock::Construct(const FArguments& InArgs)
{
	BoundText = InArgs._Text;
	Font = InArgs._Font;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	AutoWrapText = InArgs._AutoWrapText;
	WrapTextAt = InArgs._WrapTextAt;
	Justification = InArgs._Justification;
	Margin = InArgs._Margin;
}

FSlateFontInfo STextBlock::GetFont() const
{
	return Font.IsSet() ? Font.Get() : FCoreStyle::GetDefaultFont();
}

void STextBlock::GetHeadlessTexts(TArray<FString>& OutTexts) const
{
	OutTexts.Add(GetText().ToString());
}

void STextBlock::GetHeadlessState(TArray<FString>& OutState) const
{
	const FSlateColor Color = GetColorAndOpacity();
	if (Color.IsColorSpecified())
	{
		OutState.Add(TEXT("color=") + HeadlessSlate::DescribeColor(Color));
	}
	if (Font.IsSet())
	{
		const FSlateFontInfo FontInfo = GetFont();
		OutState.Add(FString::Printf(TEXT("font=%s %g"), *FontInfo.TypefaceFontName.ToString(), FontInfo.Size));
	}
	if (GetAutoWrapText())
	{
		OutState.Add(TEXT("autowrap"));
	}
}

// SBox ----------------------------------------------------------------------------------------

SBox::SBox()
	: ChildSlot(this)
{
}

void SBox::Construct(const FArguments& InArgs)
{
	WidthOverride = InArgs._WidthOverride;
	HeightOverride = InArgs._HeightOverride;
	MinDesiredWidth = InArgs._MinDesiredWidth;
	MinDesiredHeight = InArgs._MinDesiredHeight;
	MaxDesiredWidth = InArgs._MaxDesiredWidth;
	MaxDesiredHeight = InArgs._MaxDesiredHeight;
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding)[InArgs._Content.Widget];
}

void SBox::GetHeadlessState(TArray<FString>& OutState) const
{
	const FOptionalSize Width = GetWidthOverride();
	const FOptionalSize Height = GetHeightOverride();
	if (Width.IsSet())
	{
		OutState.Add(FString::Printf(TEXT("width=%g"), Width.Get()));
	}
	if (Height.IsSet())
	{
		OutState.Add(FString::Printf(TEXT("height=%g"), Height.Get()));
	}
}

// SBoxPanel -----------------------------------------------------------------------------------

SBoxPanel::SBoxPanel(EOrientation InOrientation)
	: Children(this), Orientation(InOrientation)
{
}

int32 SBoxPanel::RemoveSlot(const TSharedRef<SWidget>& SlotWidget)
{
	const int32 Index = Children.Find(SlotWidget);
	if (Index != INDEX_NONE)
	{
		Children.RemoveAt(Index);
	}
	return Index;
}

void SBoxPanel::AddSlotFromArguments(TUniquePtr<FSlot> InSlot, int32 AtIndex)
{
	if (!InSlot)
	{
		return;
	}
	if (AtIndex == INDEX_NONE || AtIndex >= Children.Num())
	{
		Children.Add(MoveTemp(InSlot));
	}
	else
	{
		Children.Insert(MoveTemp(InSlot), FMath::Max(AtIndex, 0));
	}
}

void SHorizontalBox::Construct(const FArguments& InArgs)
{
	TArray<FSlot::FSlotArguments>& Slots = const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots);
	for (FSlot::FSlotArguments& SlotArguments : Slots)
	{
		AddSlotFromArguments(SlotArguments.StealSlot());
	}
	Slots.Empty();
}

SHorizontalBox::FScopedWidgetSlotArguments::~FScopedWidgetSlotArguments()
{
	if (TUniquePtr<FSlot> Taken = StealSlot())
	{
		Owner.AddSlotFromArguments(MoveTemp(Taken), Index);
	}
}

void SVerticalBox::Construct(const FArguments& InArgs)
{
	TArray<FSlot::FSlotArguments>& Slots = const_cast<TArray<FSlot::FSlotArguments>&>(InArgs._Slots);
	for (FSlot::FSlotArguments& SlotArguments : Slots)
	{
		AddSlotFromArguments(SlotArguments.StealSlot());
	}
	Slots.Empty();
}

SVerticalBox::FScopedWidgetSlotArguments::~FScopedWidgetSlotArguments()
{
	if (TUniquePtr<FSlot> Taken = StealSlot())
	{
		Owner.AddSlotFromArguments(MoveTemp(Taken), Index);
	}
}
