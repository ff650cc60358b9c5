// Headless-only: the notifications shown so far (the console's `notifications` command, tests).
#pragma once

#include "CoreMinimal.h"

struct FHeadlessNotificationRecord
{
	FString Text;
	FString SubText;
	float ExpireDuration = 0.0f;
	float FadeInDuration = 0.0f;
	float FadeOutDuration = 0.0f;
	bool bUseLargeFont = true;
	bool bFireAndForget = true;
	bool bUseSuccessFailIcons = true;
	bool bUseThrobber = false;
	bool bHasImage = false;
	FName ImageResourceName;
	/** "None", "Pending", "Success" or "Fail"; changed later through the item. */
	FString CompletionState = TEXT("None");
	bool bExpired = false;
};

namespace HeadlessSlate
{
	/** Every notification shown since start (or the last clear), oldest first. */
	SLATE_API TArray<FHeadlessNotificationRecord> GetNotifications();

	SLATE_API void ClearNotifications();

	/** One line per notification for the console: text, expiry, large-font flag, state. */
	SLATE_API FString DescribeNotification(const FHeadlessNotificationRecord& Record);
}
