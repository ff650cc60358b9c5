#include "Widgets/SWidget.h"

#include "Layout/Children.h"
#include "SlotBase.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SCompoundWidget.h"
#include "Layout/BasicLayoutWidgetSlot.h"
#include "Headless/WidgetInspection.h"

#include <chrono>

double HeadlessSlate::GetCurrentTime()
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

FActiveTimerHandle::FActiveTimerHandle(double InPeriod, FWidgetActiveTimerDelegate InDelegate, double InNextTime)
	: Period(InPeriod), NextExecutionTime(InNextTime), LastExecutionTime(InNextTime - InPeriod), TimerFunction(MoveTemp(InDelegate))
{
}

bool FActiveTimerHandle::ExecuteIfDue(double CurrentTime)
{
	if (bPendingRemoval)
	{
		return false;
	}
	if (CurrentTime < NextExecutionTime)
	{
		return true;
	}
	if (!TimerFunction.IsBound())
	{
		bPendingRemoval = true;
		return false;
	}
	const float DeltaTime = static_cast<float>(CurrentTime - LastExecutionTime);
	LastExecutionTime = CurrentTime;
	// A zero period runs every tick.
	NextExecutionTime = Period > 0.0 ? CurrentTime + Period : CurrentTime;
	if (TimerFunction.Execute(CurrentTime, DeltaTime) == EActiveTimerReturnType::Stop)
	{
		bPendingRemoval = true;
		return false;
	}
	return true;
}

SWidget::SWidget()
	: Visibility(EVisibility::Visible), EnabledState(true)
{
}

SWidget::~SWidget() = default;

void SWidget::SWidgetConstruct(const FSlateBaseNamedArgs& Args)
{
	if (Args._ToolTipText.IsSet())
	{
		ToolTipText = Args._ToolTipText;
	}
	Visibility = Args._Visibility;
	EnabledState = Args._IsEnabled;
	Tag = Args._Tag;
}

void SWidget::SetDebugInfo(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine)
{
	TypeOfWidget = FName(InType);
	FString File(InFile ? InFile : "");
	int32 Slash = INDEX_NONE;
	if (File.FindLastChar(TEXT('/'), Slash))
	{
		File.RightChopInline(Slash + 1);
	}
	CreatedInLocation = FString::Printf(TEXT("%s(%d)"), *File, OnLine);
}

FString SWidget::ToString() const
{
	return FString::Printf(TEXT("%s [%s]"), *TypeOfWidget.ToString(), *CreatedInLocation);
}

FString SWidget::GetReadableLocation() const
{
	return CreatedInLocation;
}

TSharedRef<FActiveTimerHandle> SWidget::RegisterActiveTimer(float InTickPeriod, FWidgetActiveTimerDelegate InTickFunction)
{
	// Widgets and their timers belong to the game thread.
	check(IsInGameThread());
	// The first run comes one period after registration, as in the editor.
	const double Now = HeadlessSlate::GetCurrentTime();
	TSharedRef<FActiveTimerHandle> Handle = MakeShared<FActiveTimerHandle>(InTickPeriod, MoveTemp(InTickFunction), Now + InTickPeriod);
	ActiveTimers.Add(Handle);
	return Handle;
}

void SWidget::UnRegisterActiveTimer(const TSharedRef<FActiveTimerHandle>& ActiveTimerHandle)
{
	ActiveTimerHandle->MarkPendingRemoval();
	ActiveTimers.Remove(ActiveTimerHandle);
}

bool SWidget::HasRegisteredActiveTimers() const
{
	return ActiveTimers.Num() > 0;
}

void SWidget::ExecuteActiveTimers(double CurrentTime)
{
	check(IsInGameThread());
	// A timer may register or remove timers while it runs: work on a copy.
	const TArray<TSharedRef<FActiveTimerHandle>> Timers = ActiveTimers;
	for (const TSharedRef<FActiveTimerHandle>& Timer : Timers)
	{
		if (!Timer->ExecuteIfDue(CurrentTime))
		{
			ActiveTimers.Remove(Timer);
		}
	}
}

void SWidget::GetHeadlessTexts(TArray<FString>& OutTexts) const
{
}

void SWidget::GetHeadlessState(TArray<FString>& OutState) const
{
}

// ---------------------------------------------------------------------------------------------

namespace
{
	class SNullWidgetContent : public SLeafWidget
	{
	public:
		SLATE_BEGIN_ARGS(SNullWidgetContent) {}
		SLATE_END_ARGS()

		void Construct(const FArguments& InArgs) {}
	};

	TSharedRef<SWidget> MakeNullWidget()
	{
		TSharedRef<SNullWidgetContent> Widget = MakeShared<SNullWidgetContent>();
		Widget->SetDebugInfo("SNullWidget", __FILE__, __LINE__);
		return Widget;
	}
}

TSharedRef<SWidget> SNullWidget::NullWidget = MakeNullWidget();

FNoChildren FNoChildren::NoChildrenInstance;

TSharedRef<SWidget> FNoChildren::GetChildAt(int32 Index)
{
	check(false);
	return SNullWidget::NullWidget;
}

TSharedRef<const SWidget> FNoChildren::GetChildAt(int32 Index) const
{
	check(false);
	return SNullWidget::NullWidget;
}

FSlotBase::FSlotBase()
	: Widget(SNullWidget::NullWidget)
{
}

FSlotBase::FSlotBase(const TSharedRef<SWidget>& InWidget)
	: Widget(InWidget)
{
}

FSlotBase::~FSlotBase() = default;

TSharedPtr<SWidget> FSlotBase::DetachWidget()
{
	if (Widget == SNullWidget::NullWidget)
	{
		return nullptr;
	}
	TSharedPtr<SWidget> Old = Widget;
	Widget = SNullWidget::NullWidget;
	return Old;
}

TSharedRef<SWidget> FSingleWidgetChildrenWithBasicLayoutSlot::GetChildAt(int32 Index)
{
	check(Index == 0);
	return GetWidget();
}

TSharedRef<const SWidget> FSingleWidgetChildrenWithBasicLayoutSlot::GetChildAt(int32 Index) const
{
	check(Index == 0);
	return GetWidget();
}

SCompoundWidget::SCompoundWidget()
	: ChildSlot(this)
	, ColorAndOpacity(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)), ForegroundColor(FSlateColor::UseForeground())
{
}
