#include "HAL/PlatformApplicationMisc.h"

#include "Headless/HeadlessClipboard.h"

#include <mutex>

namespace
{
	struct FClipboard
	{
		std::mutex Mutex;
		FString Text;
		int32 CopyCount = 0;
	};

	// Built on first use and never destroyed, so late callers during shut-down still find it.
	FClipboard& GetClipboard()
	{
		static FClipboard* Clipboard = new FClipboard();
		return *Clipboard;
	}
}

void FGenericPlatformApplicationMisc::ClipboardCopy(const TCHAR* Str)
{
	FClipboard& Clipboard = GetClipboard();
	std::lock_guard<std::mutex> Lock(Clipboard.Mutex);
	Clipboard.Text = Str ? FString(Str) : FString();
	++Clipboard.CopyCount;
}

void FGenericPlatformApplicationMisc::ClipboardPaste(FString& Dest)
{
	FClipboard& Clipboard = GetClipboard();
	std::lock_guard<std::mutex> Lock(Clipboard.Mutex);
	Dest = Clipboard.Text;
}

int32 HeadlessClipboard::GetCopyCount()
{
	FClipboard& Clipboard = GetClipboard();
	std::lock_guard<std::mutex> Lock(Clipboard.Mutex);
	return Clipboard.CopyCount;
}

void HeadlessClipboard::Reset()
{
	FClipboard& Clipboard = GetClipboard();
	std::lock_guard<std::mutex> Lock(Clipboard.Mutex);
	Clipboard.Text = FString();
	Clipboard.CopyCount = 0;
}
