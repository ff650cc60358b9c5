#include "Headless/WidgetInspection.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/Layout/SSeparator.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/Text/STextBlock.h"

#include "Misc/Paths.h"

// SImage --------------------------------------------------------------------------------------

SImage::SImage() = default;

void SImage::Construct(const FArguments& InArgs)
{
	Image = InArgs._Image;
	ColorAndOpacity = InArgs._ColorAndOpacity;
	DesiredSizeOverride = InArgs._DesiredSizeOverride;
	bFlipForRightToLeftFlowDirection = InArgs._FlipForRightToLeftFlowDirection;
}

void SImage::GetHeadlessState(TArray<FString>& OutState) const
{
	if (const FSlateBrush* Brush = GetImage())
	{
		const FString Resource = Brush->GetResourceName().ToString();
		if (!Brush->GetResourceName().IsNone() && !Resource.IsEmpty())
		{
			OutState.Add(TEXT("image=") + FPaths::GetCleanFilename(Resource));
		}
	}
	OutState.Add(TEXT("color=") + HeadlessSlate::DescribeColor(GetColorAndOpacity()));
}

// SBorder -------------------------------------------------------------------------------------

SBorder::SBorder() = default;

void SBorder::Construct(const FArguments& InArgs)
{
	BorderImage = InArgs._BorderImage;
	BorderBackgroundColor = InArgs._BorderBackgroundColor;
	ContentScale = InArgs._ContentScale;
	ShowEffectWhenDisabled = InArgs._ShowEffectWhenDisabled;
	SetColorAndOpacity(InArgs._ColorAndOpacity);
	SetForegroundColor(InArgs._ForegroundColor);
	ChildSlot.HAlign(InArgs._HAlign).VAlign(InArgs._VAlign).Padding(InArgs._Padding)[InArgs._Content.Widget];
}

void SBorder::GetHeadlessState(TArray<FString>& OutState) const
{
	const FSlateColor Background = GetBorderBackgroundColor();
	if (Background != FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)))
	{
		OutState.Add(TEXT("background=") + HeadlessSlate::DescribeColor(Background));
	}
}

// SSeparator ----------------------------------------------------------------------------------

SSeparator::SSeparator() = default;

void SSeparator::Construct(const FArguments& InArgs)
{
	SeparatorImage = InArgs._SeparatorImage;
	Orientation = InArgs._Orientation;
	Thickness = InArgs._Thickness;
	ColorAndOpacity = InArgs._ColorAndOpacity;
}

// SSpacer -------------------------------------------------------------------------------------

SSpacer::SSpacer() = default;

void SSpacer::Construct(const FArguments& InArgs)
{
	SpacerSize = InArgs._Size;
}

// SCheckBox -----------------------------------------------------------------------------------

SCheckBox::SCheckBox() = default;

void SCheckBox::Construct(const FArguments& InArgs)
{
	IsCheckboxChecked = InArgs._IsChecked;
	OnCheckStateChanged = InArgs._OnCheckStateChanged;
	Type = InArgs._Type;
	if (InArgs._ForegroundColor.IsSet())
	{
		SetForegroundColor(InArgs._ForegroundColor);
	}
	ChildSlot.HAlign(InArgs._HAlign).Padding(InArgs._Padding)[InArgs._Content.Widget];
}

void SCheckBox::ToggleCheckedState()
{
	const ECheckBoxState State = GetCheckedState();
	// Checked and undetermined both turn unchecked; unchecked turns checked.
	const ECheckBoxState NewState = State == ECheckBoxState::Unchecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
	if (!IsCheckboxChecked.IsBound())
	{
		IsCheckboxChecked.Set(NewState);
	}
	OnCheckStateChanged.ExecuteIfBound(NewState);
}

void SCheckBox::GetHeadlessState(TArray<FString>& OutState) const
{
	switch (GetCheckedState())
	{
	case ECheckBoxState::Checked:
		OutState.Add(TEXT("checked=Checked"));
		break;
	case ECheckBoxState::Unchecked:
		OutState.Add(TEXT("checked=Unchecked"));
		break;
	default:
		OutState.Add(TEXT("checked=Undetermined"));
		break;
	}
}

// SHyperlink ----------------------------------------------------------------------------------

SHyperlink::SHyperlink() = default;

void SHyperlink::Construct(const FArguments& InArgs)
{
	Text = InArgs._Text;
	OnNavigate = InArgs._OnNavigate;
	ChildSlot.Padding(InArgs._Padding);
}

void SHyperlink::Navigate()
{
	OnNavigate.ExecuteIfBound();
}

void SHyperlink::GetHeadlessTexts(TArray<FString>& OutTexts) const
{
	OutTexts.Add(GetText().ToString());
}
