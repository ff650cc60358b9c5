#include "HAL/PlatformApplicationMisc.h"

#include "Headless/HeadlessClipboard.h"
#include "Headless/StringConv.h"

#include <mutex>
#include <string>

namespace
{
	/** Holds the text as UTF-8, as the desktop's clipboard does. */
	struct FClipboard
	{
		std::mutex Mutex;
		std::string Utf8;
		int32 CopyCount = 0;
	};

	bool IsHighSurrogate(uint32 Unit) { return Unit >= 0xD800 && Unit < 0xDC00; }
	bool IsLowSurrogate(uint32 Unit) { return Unit >= 0xDC00 && Unit < 0xE000; }

	/** Replaces Out with Text as UTF-8 (a lone surrogate becomes U+FFFD), allocating the exact size once. */
	void AssignUtf8(std::string& Out, const TCHAR* Text, int32 Len)
	{
		size_t Bytes = 0;
		for (int32 Index = 0; Index < Len; ++Index)
		{
			const uint32 Unit = static_cast<uint32>(Text[Index]);
			if (IsHighSurrogate(Unit) && Index + 1 < Len && IsLowSurrogate(static_cast<uint32>(Text[Index + 1])))
			{
				Bytes += 4;
				++Index;
			}
			else
			{
				Bytes += Unit < 0x80 ? 1 : Unit < 0x800 ? 2 : 3;
			}
		}
		std::string().swap(Out);
		Out.reserve(Bytes);
		constexpr int32 Chunk = 16 * 1024;
		UTF8CHAR Converted[Chunk * 3];
		for (int32 Start = 0; Start < Len;)
		{
			int32 Count = Len - Start < Chunk ? Len - Start : Chunk;
			// A surrogate pair is never split between two chunks.
			if (Start + Count < Len && IsHighSurrogate(static_cast<uint32>(Text[Start + Count - 1])))
			{
				--Count;
			}
			const int32 Written = UE::Core::Private::TCharToUtf8(Text + Start, Count, Converted);
			Out.append(reinterpret_cast<const char*>(Converted), static_cast<size_t>(Written));
			Start += Count;
		}
	}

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
	AssignUtf8(Clipboard.Utf8, Str, Str ? FCString::Strlen(Str) : 0);
	++Clipboard.CopyCount;
}

void FGenericPlatformApplicationMisc::ClipboardPaste(FString& Dest)
{
	FClipboard& Clipboard = GetClipboard();
	std::lock_guard<std::mutex> Lock(Clipboard.Mutex);
	Dest = FromUtf8Std(Clipboard.Utf8);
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
	std::string().swap(Clipboard.Utf8);
	Clipboard.CopyCount = 0;
}
