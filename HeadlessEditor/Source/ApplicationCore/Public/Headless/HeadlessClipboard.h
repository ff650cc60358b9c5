// Headless-only: the in-process clipboard's history (tests and the console).
#pragma once

#include "CoreMinimal.h"

namespace HeadlessClipboard
{
	/** How many times the clipboard was written since start. */
	APPLICATIONCORE_API int32 GetCopyCount();

	/** Empties the clipboard and resets the count. */
	APPLICATIONCORE_API void Reset();
}
