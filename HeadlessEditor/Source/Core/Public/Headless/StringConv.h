// Headless: FString <-> std::string (UTF-8) at the edges (sockets, files, Python, third-party
// libraries). Invalid UTF-8 becomes U+FFFD; lone surrogates become U+FFFD in UTF-8.
#pragma once

#include "CoreTypes.h"
#include "Containers/StringConv.h"
#include "Containers/UnrealString.h"

#include <string>
#include <string_view>

/** The string as UTF-8. */
inline std::string ToUtf8Std(const FString& Str)
{
	std::string Result;
	const int32 Len = Str.Len();
	if (Len > 0)
	{
		Result.resize((size_t)Len * 3);
		const int32 Written = UE::Core::Private::TCharToUtf8(*Str, Len, (UTF8CHAR*)Result.data());
		Result.resize((size_t)Written);
	}
	return Result;
}

/** Appends the string as UTF-8 to Out (no allocation beyond Out's growth). */
inline void AppendUtf8Std(std::string& Out, const TCHAR* Chars, int32 Len)
{
	if (Len > 0)
	{
		const size_t OldSize = Out.size();
		Out.resize(OldSize + (size_t)Len * 3);
		const int32 Written = UE::Core::Private::TCharToUtf8(Chars, Len, (UTF8CHAR*)Out.data() + OldSize);
		Out.resize(OldSize + (size_t)Written);
	}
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
