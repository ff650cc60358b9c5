#include "Endpoints/TrelvikEndpoints.h"

#include "TrelvikHelpers.h"

#include "Async/Async.h"
#include "Dom/JsonObject.h"
#include "Framework/Notifications/NotificationManager.h"
#include "HAL/PlatformApplicationMisc.h"
#include "Widgets/Notifications/SNotificationList.h"

namespace TrelvikClipboard
{
	static TSharedPtr<FJsonObject> CopyAndAnswer(const FString& Text)
	{
		FPlatformApplicationMisc::ClipboardCopy(*Text);
		AsyncTask(ENamedThreads::GameThread, []()
		{
			NotifyClipboardUpdated();
		});

		TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
		Reply->SetBoolField(TEXT("success"), true);
		Reply->SetNumberField(TEXT("length"), Text.Len());
		return Reply;
	}
}

TSharedPtr<FJsonObject> HandleClipboardGet()
{
	FString Text;
	FPlatformApplicationMisc::ClipboardPaste(Text);

	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	Reply->SetStringField(TEXT("text"), Text);
	Reply->SetNumberField(TEXT("length"), Text.Len());
	return Reply;
}

TSharedPtr<FJsonObject> HandleClipboardSet(const FString& Body)
{
	const TSharedPtr<FJsonObject> Request = ParseJsonObject(Body);
	if (!Request.IsValid())
	{
		// Not a JSON object: the body itself is the text.
		return TrelvikClipboard::CopyAndAnswer(Body);
	}

	FString Text;
	if (Request->TryGetStringField(TEXT("text"), Text))
	{
		return TrelvikClipboard::CopyAndAnswer(Text);
	}

	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	Reply->SetBoolField(TEXT("success"), false);
	Reply->SetStringField(TEXT("error"), TEXT("Missing 'text' field in request body"));
	return Reply;
}

void NotifyClipboardUpdated()
{
	FNotificationInfo Info(FText::FromString(TEXT("Clipboard updated")));
	Info.ExpireDuration = 2.0f;
	FSlateNotificationManager::Get().AddNotification(Info);
}
