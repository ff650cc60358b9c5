// The widget of a built menu or toolbar. Headless: it holds the multi-box so its entries can be
// listed and clicked; its texts are the entries' labels.
#pragma once

#include "CoreMinimal.h"
#include "Framework/MultiBox/MultiBox.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SLATE_API SMultiBoxWidget : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SMultiBoxWidget) {}
	SLATE_END_ARGS()

	void Construct(const FArguments& InArgs) {}

	void SetMultiBox(const TSharedRef<FMultiBox>& InMultiBox) { MultiBox = InMultiBox; }
	TSharedPtr<const FMultiBox> GetMultiBox() const { return MultiBox; }

	virtual void GetHeadlessTexts(TArray<FString>& OutTexts) const override;

private:
	TSharedPtr<FMultiBox> MultiBox;
};
