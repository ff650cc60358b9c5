// Shows notifications. Headless: every notification is recorded (text, expiry, flags) and its
// text logged as "LogSlate: Notification: <text>"; see Headless/HeadlessNotifications.h.
#pragma once

#include "CoreMinimal.h"
#include "HAL/CriticalSection.h"

struct FNotificationInfo;
class SNotificationItem;

class SLATE_API FSlateNotificationManager
{
public:
	static FSlateNotificationManager& Get();

	/** Shows a notification now and returns its item. Safe from any thread. */
	TSharedPtr<SNotificationItem> AddNotification(const FNotificationInfo& Info);

	/** Shows a notification on the next tick; takes ownership of Info. Safe from any thread. */
	void QueueNotification(FNotificationInfo* Info);

	/** With notifications disallowed, AddNotification shows and records nothing. */
	void SetAllowNotifications(const bool bInAllowNotifications) { bAllowNotifications = bInAllowNotifications; }
	bool AreNotificationsAllowed() const { return bAllowNotifications; }

	/** Shows the queued notifications (the program's main loop calls it). */
	void Tick();

private:
	FSlateNotificationManager() = default;

	FCriticalSection QueueLock;
	TArray<FNotificationInfo*> PendingNotifications;
	bool bAllowNotifications = true;
};
