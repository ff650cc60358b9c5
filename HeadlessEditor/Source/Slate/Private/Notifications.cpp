#include "Framework/Notifications/NotificationManager.h"

#include "Headless/HeadlessNotifications.h"
#include "SlateGlobals.h"
#include "Misc/ScopeLock.h"
#include "Widgets/Notifications/SNotificationList.h"

#include <mutex>

namespace
{
	struct FNotificationLog
	{
		std::mutex Mutex;
		TArray<FHeadlessNotificationRecord> Records;
		// Id of Records[0]: items keep their record's id across clears.
		int32 FirstId = 0;
	};

	FNotificationLog& GetLog()
	{
		static FNotificationLog* Log = new FNotificationLog();
		return *Log;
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
}

void SNotificationItem::SetFadeInDuration(float InFadeInDuration)
{
	UpdateRecord(RecordIndex, [InFadeInDuration](FHeadlessNotificationRecord& Record) { Record.FadeInDuration = InFadeInDuration; });
}

void SNotificationItem::SetFadeOutDuration(float InFadeOutDuration)
{
	UpdateRecord(RecordIndex, [InFadeOutDuration](FHeadlessNotificationRecord& Record) { Record.FadeOutDuration = InFadeOutDuration; });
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
	UpdateRecord(RecordIndex, [](FHeadlessNotificationRecord& Record) { Record.bExpired = true; });
}

void SNotificationItem::Fadeout()
{
	ExpireAndFadeout();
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
}

// Headless accessors --------------------------------------------------------------------------

TArray<FHeadlessNotificationRecord> HeadlessSlate::GetNotifications()
{
	FNotificationLog& Log = GetLog();
	std::lock_guard<std::mutex> Lock(Log.Mutex);
	return Log.Records;
}

void HeadlessSlate::ClearNotifications()
{
	FNotificationLog& Log = GetLog();
	std::lock_guard<std::mutex> Lock(Log.Mutex);
	Log.FirstId += Log.Records.Num();
	Log.Records.Empty();
}

FString HeadlessSlate::DescribeNotification(const FHeadlessNotificationRecord& Record)
{
	return FString::Printf(TEXT("%s (expires %.1f s, large font %s, state %s)"), *Record.Text, Record.ExpireDuration,
		Record.bUseLargeFont ? TEXT("yes") : TEXT("no"), *Record.CompletionState);
}
