// Application-level platform functions. The headless editor's clipboard lives in the process:
// what is copied can be pasted back, from any thread.
#pragma once

#include "CoreMinimal.h"

struct APPLICATIONCORE_API FGenericPlatformApplicationMisc
{
	/** Puts the text on the clipboard (replacing what it held). */
	static void ClipboardCopy(const TCHAR* Str);

	/** Reads the clipboard's text; empty when it holds none. */
	static void ClipboardPaste(FString& Dest);
};
