#include "Framework/Application/SlateApplication.h"

#include "Framework/Docking/TabManager.h"
#include "Framework/Notifications/NotificationManager.h"
#include "Headless/WidgetInspection.h"

TSharedPtr<FSlateApplication> FSlateApplication::CurrentApplication;

FSlateApplication::FSlateApplication()
	: StartSeconds(HeadlessSlate::GetCurrentTime())
{
}

FSlateApplication::~FSlateApplication() = default;

FSlateApplication& FSlateApplication::Get()
{
	check(CurrentApplication.IsValid());
	return *CurrentApplication;
}

TSharedRef<FSlateApplication> FSlateApplication::Create()
{
	if (!CurrentApplication.IsValid())
	{
		CurrentApplication = TSharedPtr<FSlateApplication>(new FSlateApplication());
	}
	return CurrentApplication.ToSharedRef();
}

void FSlateApplication::Shutdown(bool bShutdownPlatform)
{
	if (CurrentApplication.IsValid())
	{
		FGlobalTabmanager::Get()->CloseAllTabs();
		CurrentApplication.Reset();
	}
}

double FSlateApplication::GetCurrentTime() const
{
	// Widget timers run on the same clock.
	return HeadlessSlate::GetCurrentTime();
}

void FSlateApplication::Tick()
{
	FSlateNotificationManager::Get().Tick();
	const double Now = GetCurrentTime();
	for (const TSharedRef<SDockTab>& Tab : FGlobalTabmanager::Get()->GetLiveTabs())
	{
		HeadlessSlate::ExecuteActiveTimers(Tab, Now);
	}
}
