// Headless: FString <-> std::string (UTF-8) at the edges (sockets, files, Python, third-party
// libraries). Invalid UTF-8 becomes U+FFFD; lone surrogates become U+FFFD in UTF-8.
#pragma once

#include "CoreTypes.h"
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

#include <string>
#include <string_view>

/** Appends the string as UTF-8 to Out (grown once, to the exact size). */
inline void AppendUtf8Std(std::string& Out, const TCHAR* Chars, int32 Len)
{
	if (Len > 0)
	{
		const size_t OldSize = Out.size();
		const int32 Size = UE::Core::Private::TCharToUtf8Length(Chars, Len);
		Out.resize(OldSize + (size_t)Size);
		UE::Core::Private::TCharToUtf8(Chars, Len, (UTF8CHAR*)Out.data() + OldSize);
	}
}

/** The string as UTF-8 (sized exactly: the length is counted first). */
inline std::string ToUtf8Std(const FString& Str)
{
	std::string Result;
	AppendUtf8Std(Result, *Str, Str.Len());
	return Result;
}

/** An FString from UTF-8 text. */
inline FString FromUtf8Std(std::string_view Utf8)
{
	FString Result;
	if (!Utf8.empty())
	{
		Result.AppendUtf8((const UTF8CHAR*)Utf8.data(), (int32)Utf8.size());
	}
	return Result;
}
