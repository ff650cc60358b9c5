#pragma once

#include "CoreMinimal.h"

class FJsonObject;

// Endpoint functions of the route table. Each returns a JSON object (never null); failures are
// values inside it. Endpoints without request take nothing; body endpoints take the body text.

// Status and clipboard
TSharedPtr<FJsonObject> BuildStatusJson();
TSharedPtr<FJsonObject> HandleClipboardGet();
TSharedPtr<FJsonObject> HandleClipboardSet(const FString& Body);

/** Shows the "Clipboard updated" notification; posted to the game thread by HandleClipboardSet. */
void NotifyClipboardUpdated();
