#include "Framework/Notifications/NotificationManager.h"

#include "Headless/HeadlessNotifications.h"
#include "Headless/WidgetInspection.h"
#include "SlateGlobals.h"
#include "Misc/ScopeLock.h"
#include "Widgets/Notifications/SNotificationList.h"

#include <mutex>

namespace
{
	/** How many notifications the console's `notifications` command can list (the most recent ones). */
	constexpr int32 MaxNotificationHistory = 256;

	/** A notification on screen: it fades in, stays, fades out, then leaves the list. */
	struct FShownNotification
	{
		int32 Id = INDEX_NONE;
		double ShownAt = 0.0;
		float FadeInDuration = 0.0f;
		float ExpireDuration = 0.0f;
		float FadeOutDuration = 0.0f;
		bool bFireAndForget = true;
		/** When ExpireAndFadeout or Fadeout was called: the fade out starts then (plus the expiry for ExpireAndFadeout). */
		double FadeOutStartsAt = -1.0;
	};

	struct FNotificationLog
	{
		std::mutex Mutex;
		/** The most recent notifications, oldest first (at most MaxNotificationHistory). */
		TArray<FHeadlessNotificationRecord> Records;
		// Id of Records[0]: items keep their record's id when older records are dropped or cleared.
		int32 FirstId = 0;
		/** The notifications on screen, as Slate's notification list holds them. */
		TArray<FShownNotification> Shown;
	};

	FNotificationLog& GetLog()
	{
		static FNotificationLog* Log = new FNotificationLog();
		return *Log;
	}

	double Now()
	{
		return HeadlessSlate::GetCurrentTime();
	}

	/** When the notification starts to fade out; < 0 while it stays. */
	double FadeOutStartsAt(const FShownNotification& Item)
	{
		if (Item.FadeOutStartsAt >= 0.0)
		{
			return Item.FadeOutStartsAt;
		}
		return Item.bFireAndForget ? Item.ShownAt + Item.FadeInDuration + Item.ExpireDuration : -1.0;
	}

	template <typename FunctionType>
	void UpdateRecord(int32 Id, FunctionType&& Function)
	{
		FNotificationLog& Log = GetLog();
		std::lock_guard<std::mutex> Lock(Log.Mutex);
		const int32 Index = Id - Log.FirstId;
		if (Id != INDEX_NONE && Log.Records.IsValidIndex(Index))
		{
			Function(Log.Records[Index]);
		}
	}

	template <typename FunctionType>
	void UpdateShown(int32 Id, FunctionType&& Function)
	{
		FNotificationLog& Log = GetLog();
		std::lock_guard<std::mutex> Lock(Log.Mutex);
		for (FShownNotification& Item : Log.Shown)
		{
			if (Item.Id == Id)
			{
				Function(Item);
				return;
			}
		}
	}

	const TCHAR* CompletionStateName(SNotificationItem::ECompletionState State)
	{
		switch (State)
		{
		case SNotificationItem::CS_Pending: return TEXT("Pending");
		case SNotificationItem::CS_Success: return TEXT("Success");
		case SNotificationItem::CS_Fail: return TEXT("Fail");
		default: return TEXT("None");
		}
	}
}

// SNotificationItem ---------------------------------------------------------------------------

SNotificationItem::SNotificationItem() = default;
SNotificationItem::~SNotificationItem() = default;

void SNotificationItem::SetText(const TAttribute<FText>& InText)
{
	const FString Text = InText.Get(FText::GetEmpty()).ToString();
	UpdateRecord(RecordIndex, [&Text](FHeadlessNotificationRecord& Record) { Record.Text = Text; });
}

void SNotificationItem::SetSubText(const TAttribute<FText>& InSubText)
{
	const FString Text = InSubText.Get(FText::GetEmpty()).ToString();
	UpdateRecord(RecordIndex, [&Text](FHeadlessNotificationRecord& Record) { Record.SubText = Text; });
}

void SNotificationItem::SetExpireDuration(float InExpireDuration)
{
	UpdateRecord(RecordIndex, [InExpireDuration](FHeadlessNotificationRecord& Record) { Record.ExpireDuration = InExpireDuration; });
	UpdateShown(RecordIndex, [InExpireDuration](FShownNotification& Item) { Item.ExpireDuration = InExpireDuration; });
}

void SNotificationItem::SetFadeInDuration(float InFadeInDuration)
{
	UpdateRecord(RecordIndex, [InFadeInDuration](FHeadlessNotificationRecord& Record) { Record.FadeInDuration = InFadeInDuration; });
	UpdateShown(RecordIndex, [InFadeInDuration](FShownNotification& Item) { Item.FadeInDuration = InFadeInDuration; });
}

void SNotificationItem::SetFadeOutDuration(float InFadeOutDuration)
{
	UpdateRecord(RecordIndex, [InFadeOutDuration](FHeadlessNotificationRecord& Record) { Record.FadeOutDuration = InFadeOutDuration; });
	UpdateShown(RecordIndex, [InFadeOutDuration](FShownNotification& Item) { Item.FadeOutDuration = InFadeOutDuration; });
}

void SNotificationItem::SetCompletionState(ECompletionState InState)
{
	const FString Name = CompletionStateName(InState);
	UpdateRecord(RecordIndex, [&Name](FHeadlessNotificationRecord& Record) { Record.CompletionState = Name; });
}

SNotificationItem::ECompletionState SNotificationItem::GetCompletionState() const
{
	ECompletionState State = CS_None;
	UpdateRecord(RecordIndex, [&State](FHeadlessNotificationRecord& Record)
	{
		if (Record.CompletionState == TEXT("Pending")) { State = CS_Pending; }
		else if (Record.CompletionState == TEXT("Success")) { State = CS_Success; }
		else if (Record.CompletionState == TEXT("Fail")) { State = CS_Fail; }
	});
	return State;
}

void SNotificationItem::ExpireAndFadeout()
{
	const double Time = Now();
	UpdateShown(RecordIndex, [Time](FShownNotification& Item)
	{
		if (Item.FadeOutStartsAt < 0.0)
		{
			Item.FadeOutStartsAt = Time + Item.ExpireDuration;
		}
	});
}

void SNotificationItem::Fadeout()
{
	const double Time = Now();
	UpdateRecord(RecordIndex, [](FHeadlessNotificationRecord& Record) { Record.bExpired = true; });
	UpdateShown(RecordIndex, [Time](FShownNotification& Item) { Item.FadeOutStartsAt = Time; });
}

void SNotificationItem::GetHeadlessTexts(TArray<FString>& OutTexts) const
{
	UpdateRecord(RecordIndex, [&OutTexts](FHeadlessNotificationRecord& Record)
	{
		OutTexts.Add(Record.Text);
		if (!Record.SubText.IsEmpty())
		{
			OutTexts.Add(Record.SubText);
		}
	});
}

// FSlateNotificationManager -------------------------------------------------------------------

FSlateNotificationManager& FSlateNotificationManager::Get()
{
	static FSlateNotificationManager* Instance = new FSlateNotificationManager();
	return *Instance;
}

TSharedPtr<SNotificationItem> FSlateNotificationManager::AddNotification(const FNotificationInfo& Info)
{
	if (!bAllowNotifications)
	{
		return nullptr;
	}

	FHeadlessNotificationRecord Record;
	Record.Text = Info.Text.Get(FText::GetEmpty()).ToString();
	Record.SubText = Info.SubText.Get(FText::GetEmpty()).ToString();
	Record.ExpireDuration = Info.ExpireDuration;
	Record.FadeInDuration = Info.FadeInDuration;
	Record.FadeOutDuration = Info.FadeOutDuration;
	Record.bUseLargeFont = Info.bUseLargeFont;
	Record.bFireAndForget = Info.bFireAndForget;
	Record.bUseSuccessFailIcons = Info.bUseSuccessFailIcons;
	Record.bUseThrobber = Info.bUseThrobber;
	Record.bHasImage = Info.Image != nullptr;
	if (Info.Image)
	{
		Record.ImageResourceName = Info.Image->GetResourceName();
	}

	int32 Index = INDEX_NONE;
	{
		FNotificationLog& Log = GetLog();
		std::lock_guard<std::mutex> Lock(Log.Mutex);
		Index = Log.FirstId + Log.Records.Add(Record);
		if (Log.Records.Num() > MaxNotificationHistory)
		{
			const int32 Dropped = Log.Records.Num() - MaxNotificationHistory;
			Log.Records.RemoveAt(0, Dropped);
			Log.FirstId += Dropped;
		}
		FShownNotification Shown;
		Shown.Id = Index;
		Shown.ShownAt = Now();
		Shown.FadeInDuration = Info.FadeInDuration;
		Shown.ExpireDuration = Info.ExpireDuration;
		Shown.FadeOutDuration = Info.FadeOutDuration;
		Shown.bFireAndForget = Info.bFireAndForget;
		Log.Shown.Add(Shown);
	}
	UE_LOG(LogSlate, Log, TEXT("Notification: %s"), *Record.Text);

	TSharedRef<SNotificationItem> Item = MakeShared<SNotificationItem>();
	Item->SetDebugInfo("SNotificationItem", __FILE__, __LINE__);
	Item->SetHeadlessRecordIndex(Index);
	return Item;
}

void FSlateNotificationManager::QueueNotification(FNotificationInfo* Info)
{
	if (Info == nullptr)
	{
		return;
	}
	FScopeLock Lock(&QueueLock);
	PendingNotifications.Add(Info);
}

void FSlateNotificationManager::Tick()
{
	TArray<FNotificationInfo*> Pending;
	{
		FScopeLock Lock(&QueueLock);
		Pending = MoveTemp(PendingNotifications);
		PendingNotifications.Reset();
	}
	for (FNotificationInfo* Info : Pending)
	{
		AddNotification(*Info);
		delete Info;
	}

	// Notifications that have faded out leave the list.
	const double Time = Now();
	FNotificationLog& Log = GetLog();
	std::lock_guard<std::mutex> Lock(Log.Mutex);
	for (int32 Index = Log.Shown.Num() - 1; Index >= 0; --Index)
	{
		const FShownNotification& Item = Log.Shown[Index];
		const double FadeOut = FadeOutStartsAt(Item);
		if (FadeOut < 0.0 || Time < FadeOut)
		{
			continue;
		}
		const int32 RecordIndex = Item.Id - Log.FirstId;
		if (Log.Records.IsValidIndex(RecordIndex))
		{
			Log.Records[RecordIndex].bExpired = true;
		}
		if (Time >= FadeOut + Item.FadeOutDuration)
		{
			Log.Shown.RemoveAt(Index);
		}
	}
}

// Headless accessors --------------------------------------------------------------------------

TArray<FHeadlessNotificationRecord> HeadlessSlate::GetNotifications()
{
	FNotificationLog& Log = GetLog();
	std::lock_guard<std::mutex> Lock(Log.Mutex);
	return Log.Records;
}

TArray<FHeadlessNotificationRecord> HeadlessSlate::GetShownNotifications()
{
	FNotificationLog& Log = GetLog();
	std::lock_guard<std::mutex> Lock(Log.Mutex);
	TArray<FHeadlessNotificationRecord> Result;
	for (const FShownNotification& Item : Log.Shown)
	{
		const int32 Index = Item.Id - Log.FirstId;
		if (Log.Records.IsValidIndex(Index))
		{
			Result.Add(Log.Records[Index]);
		}
	}
	return Result;
}

void HeadlessSlate::ClearNotifications()
{
	FNotificationLog& Log = GetLog();
	std::lock_guard<std::mutex> Lock(Log.Mutex);
	Log.FirstId += Log.Records.Num();
	Log.Records.Empty();
	Log.Shown.Empty();
}

FString HeadlessSlate::DescribeNotification(const FHeadlessNotificationRecord& Record)
{
	return FString::Printf(TEXT("%s (expires %.1f s, large font %s, state %s)"), *Record.Text, Record.ExpireDuration,
		Record.bUseLargeFont ? TEXT("yes") : TEXT("no"), *Record.CompletionState);
}
