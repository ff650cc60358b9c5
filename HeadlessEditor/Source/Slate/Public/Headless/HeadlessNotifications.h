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
	/** Fading out or gone. */
	bool bExpired = false;
};

namespace HeadlessSlate
{
	/**
	 * The most recent notifications shown (at most 256, since start or the last clear), oldest
	 * first, whether still on screen or gone (bExpired).
	 */
	SLATE_API TArray<FHeadlessNotificationRecord> GetNotifications();

	/**
	 * The notifications on screen now, oldest first. A fire-and-forget notification leaves after
	 * FadeInDuration + ExpireDuration + FadeOutDuration; another one stays until ExpireAndFadeout
	 * (after ExpireDuration, then FadeOutDuration) or Fadeout (after FadeOutDuration). The list is
	 * updated by FSlateNotificationManager::Tick.
	 */
	SLATE_API TArray<FHeadlessNotificationRecord> GetShownNotifications();

	SLATE_API void ClearNotifications();

	/** One line per notification for the console: text, expiry, large-font flag, state. */
	SLATE_API FString DescribeNotification(const FHeadlessNotificationRecord& Record);
}
