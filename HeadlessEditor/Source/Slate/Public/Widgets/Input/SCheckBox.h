// A check box: a toggle with optional content (usually its label). Its state is an attribute,
// so a bound getter decides what it shows; a click asks the change delegate to change it.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateEnums.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

/** Called with the state the check box changes to. */
DECLARE_DELEGATE_OneParam(FOnCheckStateChanged, ECheckBoxState);

class SLATE_API SCheckBox : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SCheckBox)
		: _Content()
		, _Type(ESlateCheckBoxType::CheckBox)
		, _IsChecked(ECheckBoxState::Unchecked)
		, _HAlign(HAlign_Fill)
		, _Padding()
		, _ForegroundColor()
	{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ARGUMENT(ESlateCheckBoxType::Type, Type)
		SLATE_EVENT(FOnCheckStateChanged, OnCheckStateChanged)
		SLATE_ATTRIBUTE(ECheckBoxState, IsChecked)
		SLATE_ARGUMENT(EHorizontalAlignment, HAlign)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(FSlateColor, ForegroundColor)
	SLATE_END_ARGS()

	SCheckBox();

	void Construct(const FArguments& InArgs);

	/** The state now shown (a bound attribute is read at each call). */
	ECheckBoxState GetCheckedState() const { return IsCheckboxChecked.Get(ECheckBoxState::Unchecked); }
	bool IsChecked() const { return GetCheckedState() == ECheckBoxState::Checked; }

	/**
	 * What a click does: checked or undetermined becomes unchecked, unchecked becomes checked.
	 * An unbound state is changed here; a bound one is left to the change delegate, which is
	 * called with the new state in either case.
	 */
	void ToggleCheckedState();

	void SetIsChecked(TAttribute<ECheckBoxState> InIsChecked) { IsCheckboxChecked = InIsChecked; }
	void SetContent(const TSharedRef<SWidget>& InContent) { ChildSlot.AttachWidget(InContent); }
	TSharedRef<SWidget> GetContent() const { return ChildSlot.GetWidget(); }

	virtual void GetHeadlessState(TArray<FString>& OutState) const override;
	virtual bool IsHeadlessClickable() const override { return true; }
	virtual void HeadlessClick() override { ToggleCheckedState(); }

private:
	TAttribute<ECheckBoxState> IsCheckboxChecked;
	FOnCheckStateChanged OnCheckStateChanged;
	ESlateCheckBoxType::Type Type = ESlateCheckBoxType::CheckBox;
};
