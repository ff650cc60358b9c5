// A text that navigates when clicked (a link to a web page, an asset, ...).
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Layout/Margin.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SLATE_API SHyperlink : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SHyperlink)
		: _Text()
		, _Padding(FMargin(0.0f))
	{}
		SLATE_ATTRIBUTE(FText, Text)
		SLATE_EVENT(FSimpleDelegate, OnNavigate)
		SLATE_ATTRIBUTE(FMargin, Padding)
		SLATE_ATTRIBUTE(FText, HighlightText)
	SLATE_END_ARGS()

	SHyperlink();

	void Construct(const FArguments& InArgs);

	/** The link text now shown. */
	FText GetText() const { return Text.Get(FText::GetEmpty()); }

	/** What a click does: runs the navigate delegate when one is bound. */
	void Navigate();

	virtual void GetHeadlessTexts(TArray<FString>& OutTexts) const override;
	virtual bool IsHeadlessClickable() const override { return true; }
	virtual void HeadlessClick() override { Navigate(); }

private:
	TAttribute<FText> Text;
	FSimpleDelegate OnNavigate;
};
