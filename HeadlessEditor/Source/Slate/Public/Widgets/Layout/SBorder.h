// A box with a background brush around one child.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SLATE_API SBorder : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SBorder)
		: _Content()
		, _HAlign(HAlign_Fill)
		, _VAlign(VAlign_Fill)
		, _Padding(FMargin(2.0f))
		, _BorderImage(FCoreStyle::Get().GetBrush(FName(TEXT("Border"))))
		, _ContentScale(FVector2D(1.0, 1.0))
		, _ColorAndOpacity(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f))
		, _BorderBackgroundColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f))
		, _ForegroundColor(FSlateColor::UseForeground())
		, _ShowEffectWhenDisabled(true)
	{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ARGUMENT(EVerticalAlignment, VAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(const FSlateBrush*, BorderImage)
		SLATE_ATTRIBUTE(FVector2D, ContentScale)
		SLATE_ATTRIBUTE(FLinearColor, ColorAndOpacity)
		SLATE_ATTRIBUTE(FSlateColor, BorderBackgroundColor)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
		SLATE_ATTRIBUTE(bool, ShowEffectWhenDisabled)
	SLATE_END_ARGS()

	SBorder();

	void Construct(const FArguments& InArgs);

	void SetContent(TSharedRef<SWidget> InContent) { ChildSlot.AttachWidget(InContent); }
	const TSharedRef<SWidget>& GetContent() const { return ChildSlot.GetWidget(); }
	void ClearContent() { ChildSlot.DetachWidget(); }

	void SetBorderImage(TAttribute<const FSlateBrush*> InBorderImage) { BorderImage = InBorderImage; }
	const FSlateBrush* GetBorderImage() const { return BorderImage.Get(nullptr); }
	void SetBorderBackgroundColor(TAttribute<FSlateColor> InColor) { BorderBackgroundColor = InColor; }
	FSlateColor GetBorderBackgroundColor() const { return BorderBackgroundColor.Get(FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f))); }
	void SetPadding(TAttribute<FMargin> InPadding) { ChildSlot.SetPadding(InPadding); }
	void SetHAlign(EHorizontalAlignment HAlign) { ChildSlot.SetHorizontalAlignment(HAlign); }
	void SetVAlign(EVerticalAlignment VAlign) { ChildSlot.SetVerticalAlignment(VAlign); }

	virtual void GetHeadlessState(TArray<FString>& OutState) const override;

private:
	TAttribute<const FSlateBrush*> BorderImage;
	TAttribute<FSlateColor> BorderBackgroundColor;
	TAttribute<FVector2D> ContentScale;
	TAttribute<bool> ShowEffectWhenDisabled;
};
