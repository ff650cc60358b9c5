// The base of every widget. Widgets are retained objects: nothing is drawn, but their tree,
// texts, attributes and timers exist and can be inspected and driven (see Headless/WidgetInspection.h).
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Types/WidgetActiveTimerDelegate.h"

class FChildren;
class SWidget;
struct FSlateBaseNamedArgs;

/** Handle of a registered active timer (UE's FActiveTimerHandle). */
class SLATECORE_API FActiveTimerHandle
{
public:
	FActiveTimerHandle(double InPeriod, FWidgetActiveTimerDelegate InDelegate, double InNextTime);

	/** Runs the timer when it is due. Returns false once the timer has stopped. */
	bool ExecuteIfDue(double CurrentTime);

	bool IsPendingRemoval() const { return bPendingRemoval; }
	void MarkPendingRemoval() { bPendingRemoval = true; }
	double GetPeriod() const { return Period; }
	double GetNextExecutionTime() const { return NextExecutionTime; }

private:
	double Period;
	double NextExecutionTime;
	double LastExecutionTime;
	FWidgetActiveTimerDelegate TimerFunction;
	bool bPendingRemoval = false;
};

class SLATECORE_API SWidget : public TSharedFromThis<SWidget>
{
public:
	SWidget();
	virtual ~SWidget();
	SWidget(const SWidget&) = delete;
	SWidget& operator=(const SWidget&) = delete;

	/** Applies the arguments every widget takes; SNew calls it before Construct. */
	void SWidgetConstruct(const FSlateBaseNamedArgs& Args);

	/** Records the widget's type name and where it was declared; SNew calls it. */
	void SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine);

	/** The widget's children (possibly none). */
	virtual FChildren* GetChildren() = 0;

	/** The type name given to SNew ("STextBlock"). */
	FName GetType() const { return TypeOfWidget; }
	FString GetTypeAsString() const { return TypeOfWidget.ToString(); }
	virtual FString ToString() const;

	/** Where SNew created this widget ("File.cpp(12)"). */
	FString GetReadableLocation() const;

	void SetToolTipText(const TAttribute<FText>& InToolTipText) { ToolTipText = InToolTipText; }
	void SetToolTipText(const FText& InToolTipText) { ToolTipText = InToolTipText; }
	/** Headless: the tool tip text, empty when there is none. */
	FText GetToolTipText() const { return ToolTipText.Get(FText::GetEmpty()); }

	void SetVisibility(TAttribute<EVisibility> InVisibility) { Visibility = InVisibility; }
	EVisibility GetVisibility() const { return Visibility.Get(EVisibility::Visible); }

	void SetEnabled(TAttribute<bool> InEnabledState) { EnabledState = InEnabledState; }
	bool IsEnabled() const { return EnabledState.Get(true); }

	FName GetTag() const { return Tag; }
	void SetTag(FName InTag) { Tag = InTag; }

	/** Registers a callback run every InTickPeriod seconds while the widget lives. */
	TSharedRef<FActiveTimerHandle> RegisterActiveTimer(float InTickPeriod, FWidgetActiveTimerDelegate InTickFunction);
	void UnRegisterActiveTimer(const TSharedRef<FActiveTimerHandle>& ActiveTimerHandle);
	bool HasRegisteredActiveTimers() const;

	/** Headless: runs this widget's due timers (not its children's). */
	void ExecuteActiveTimers(double CurrentTime);

	/** Headless: the texts this widget shows itself, not counting its children. */
	virtual void GetHeadlessTexts(TArray<FString>& OutTexts) const;

	/** Headless: the widget's own state as "name=value" items (a check state, a colour), for inspection. */
	virtual void GetHeadlessState(TArray<FString>& OutState) const;

	/** Headless: the widget reacts to a click (a check box, a link, a button). */
	virtual bool IsHeadlessClickable() const { return false; }

	/** Headless: does what a click on the widget does; see HeadlessSlate::ClickWidget for the checks first. */
	virtual void HeadlessClick() {}

protected:
	TAttribute<FText> ToolTipText;
	TAttribute<EVisibility> Visibility;
	TAttribute<bool> EnabledState;
	FName Tag;

private:
	FName TypeOfWidget;
	FString CreatedInLocation;
	TArray<TSharedRef<FActiveTimerHandle>> ActiveTimers;
};
