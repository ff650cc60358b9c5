#include "Components/BackgroundBlur.h"
#include "Components/Border.h"
#include "Components/Button.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/SizeBox.h"
#include "Components/TextBlock.h"
#include "Engine/Texture2D.h"
#include "Materials/MaterialInterface.h"

namespace UMGDefaults
{
	// A new text block renders in the bold face of the default font at 24 points.
	static FSlateFontInfo DefaultTextFont()
	{
		return FSlateFontInfo(FName(TEXT("Bold")), 24.0f);
	}
}

UTextBlock::UTextBlock()
	: Font(UMGDefaults::DefaultTextFont())
{
}

UTextBlock::UTextBlock(const FObjectInitializer& ObjectInitializer)
	: UTextLayoutWidget(ObjectInitializer)
	, Font(UMGDefaults::DefaultTextFont())
{
}

UCanvasPanelSlot::UCanvasPanelSlot()
{
	LayoutData.Offsets = FMargin(0.0f, 0.0f, 100.0f, 30.0f);
}

UCanvasPanelSlot::UCanvasPanelSlot(const FObjectInitializer& ObjectInitializer)
	: UPanelSlot(ObjectInitializer)
{
	LayoutData.Offsets = FMargin(0.0f, 0.0f, 100.0f, 30.0f);
}

USizeBox::USizeBox()
	: bOverride_WidthOverride(false), bOverride_HeightOverride(false), bOverride_MinDesiredWidth(false), bOverride_MinDesiredHeight(false)
	, bOverride_MaxDesiredWidth(false), bOverride_MaxDesiredHeight(false), bOverride_MinAspectRatio(false), bOverride_MaxAspectRatio(false)
{
}

USizeBox::USizeBox(const FObjectInitializer& ObjectInitializer)
	: UContentWidget(ObjectInitializer)
	, bOverride_WidthOverride(false), bOverride_HeightOverride(false), bOverride_MinDesiredWidth(false), bOverride_MinDesiredHeight(false)
	, bOverride_MaxDesiredWidth(false), bOverride_MaxDesiredHeight(false), bOverride_MinAspectRatio(false), bOverride_MaxAspectRatio(false)
{
}

UBorder::UBorder() = default;
UBorder::UBorder(const FObjectInitializer& ObjectInitializer) : UContentWidget(ObjectInitializer) {}

UButton::UButton() = default;
UButton::UButton(const FObjectInitializer& ObjectInitializer) : UContentWidget(ObjectInitializer) {}

UBackgroundBlur::UBackgroundBlur() = default;
UBackgroundBlur::UBackgroundBlur(const FObjectInitializer& ObjectInitializer) : UContentWidget(ObjectInitializer) {}

void UImage::SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize)
{
	// Texture sizes are not modelled here yet, so bMatchSize keeps the brush's size.
	Brush.SetResourceObject(Texture);
}

void UImage::SetBrushFromMaterial(UMaterialInterface* Material)
{
	Brush.SetResourceObject(Material);
}

void UTextBlock::SetOpacity(float InOpacity)
{
	FLinearColor Color = ColorAndOpacity.GetSpecifiedColor();
	Color.A = InOpacity;
	ColorAndOpacity = FSlateColor(Color);
}
