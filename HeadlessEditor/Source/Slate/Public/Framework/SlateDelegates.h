// Delegate types shared by widgets and menus.
#pragma once

#include "CoreMinimal.h"

class SWidget;

DECLARE_DELEGATE_RetVal(TSharedRef<SWidget>, FOnGetContent);
DECLARE_DELEGATE(FSimpleNoReplyDelegate);
