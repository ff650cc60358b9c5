// Notifications: the description of a toast (FNotificationInfo) and the item a shown toast
// becomes (SNotificationItem). See Framework/Notifications/NotificationManager.h.
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateTypes.h"
#include "Types/SlateStructs.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SNotificationItem;

/** A button on a notification. */
struct FNotificationButtonInfo
{
	FNotificationButtonInfo(const FText& InText, const FText& InToolTip, FSimpleDelegate InCallback)
		: Text(InText), ToolTip(InToolTip), Callback(InCallback)
	{
	}

	FText Text;
	FText ToolTip;
	FSimpleDelegate Callback;
};

/** What a notification shows and how long, with the engine's defaults. */
struct FNotificationInfo
{
	FNotificationInfo(const FText& InText) : Text(InText) {}

	TAttribute<FText> Text;
	TAttribute<FText> SubText;
	TArray<FNotificationButtonInfo> ButtonDetails;
	const FSlateBrush* Image = nullptr;
	float FadeInDuration = 0.5f;
	float FadeOutDuration = 2.0f;
	float ExpireDuration = 1.0f;
	bool bUseThrobber = false;
	bool bUseSuccessFailIcons = true;
	bool bUseLargeFont = true;
	FOptionalSize WidthOverride;
	bool bFireAndForget = true;
	ECheckBoxState CheckBoxState = ECheckBoxState::Undetermined;
	TAttribute<FText> CheckBoxText;
	FSimpleDelegate Hyperlink;
	TAttribute<FText> HyperlinkText;
	bool bAllowThrottleWhenFrameRateIsLow = true;
};

/** A shown notification. */
class SLATE_API SNotificationItem : public SCompoundWidget
{
public:
	enum ECompletionState
	{
		CS_None,
		CS_Pending,
		CS_Success,
		CS_Fail,
	};

	SLATE_BEGIN_ARGS(SNotificationItem) {}
	SLATE_END_ARGS()

	SNotificationItem();
	virtual ~SNotificationItem();

	void Construct(const FArguments& InArgs) {}

	void SetText(const TAttribute<FText>& InText);
	void SetSubText(const TAttribute<FText>& InSubText);
	void SetExpireDuration(float InExpireDuration);
	void SetFadeInDuration(float InFadeInDuration);
	void SetFadeOutDuration(float InFadeOutDuration);
	void SetCompletionState(ECompletionState InState);
	ECompletionState GetCompletionState() const;
	void ExpireAndFadeout();
	void Fadeout();
	void Pulse(const FLinearColor& GlowColor) {}

	virtual void GetHeadlessTexts(TArray<FString>& OutTexts) const override;

	/** Headless: the record this item updates. */
	int32 GetHeadlessRecordIndex() const { return RecordIndex; }
	void SetHeadlessRecordIndex(int32 InIndex) { RecordIndex = InIndex; }

private:
	int32 RecordIndex = INDEX_NONE;
};
