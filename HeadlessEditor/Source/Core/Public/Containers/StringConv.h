// Conversions between TCHAR (UTF-16) and UTF-8 / ANSI text at the edges.
//
//  - Invalid UTF-8 becomes U+FFFD (one per maximal invalid subsequence); never a crash.
//  - Characters outside the BMP become surrogate pairs, and pairs become 4-byte UTF-8 again.
//  - A lone surrogate in UTF-16 becomes U+FFFD in UTF-8.
//  - "ANSI" is 7-bit here as in the engine: TCHAR_TO_ANSI writes '?' for other characters, and
//    ANSI_TO_TCHAR maps each byte to the code unit of the same value (Latin-1).
#pragma once

#include "CoreTypes.h"
#include "HAL/UnrealMemory.h"
#include "Misc/CString.h"

#include <type_traits>

namespace UE::Core::Private
{
	/** Converts Len UTF-8 bytes into Dest, which must have room for Len code units; returns the units written. */
	CORE_API int32 Utf8ToTChar(const UTF8CHAR* Src, int32 Len, TCHAR* Dest);
	/** Number of UTF-16 code units that Utf8ToTChar would write. */
	CORE_API int32 Utf8ToTCharLength(const UTF8CHAR* Src, int32 Len);
	/**
	 * Converts Len code units into Dest, which must have room for TCharToUtf8Length bytes (3 * Len
	 * always do); returns the bytes written. Nothing is written beyond them.
	 */
	CORE_API int32 TCharToUtf8(const TCHAR* Src, int32 Len, UTF8CHAR* Dest);
	/**
	 * Converts the leading code units below 0x80 of Src into Dest (room for Len bytes) and returns
	 * how many there were: a text that is all ASCII is converted in one pass into a result of
	 * exactly its length, and only a text that is not needs TCharToUtf8Length for the rest.
	 */
	CORE_API int32 TCharToUtf8AsciiPrefix(const TCHAR* Src, int32 Len, UTF8CHAR* Dest);
	/** Number of bytes that TCharToUtf8 would write. */
	CORE_API int32 TCharToUtf8Length(const TCHAR* Src, int32 Len);
	/** UTF-32 (wchar_t on Linux) to UTF-16: Dest needs room for 2 * Len units. */
	CORE_API int32 Utf32ToTChar(const char32_t* Src, int32 Len, TCHAR* Dest);
	/** UTF-16 to UTF-32: Dest needs room for Len units. */
	CORE_API int32 TCharToUtf32(const TCHAR* Src, int32 Len, char32_t* Dest);

	template <typename CharType>
	FORCEINLINE int32 StrLen(const CharType* Str)
	{
		return TCString<CharType>::Strlen(Str);
	}

	/** A converted string with a small inline buffer; the result is always null-terminated. */
	template <typename ToType, int32 InlineCount = 128>
	class TConvertedString
	{
	public:
		TConvertedString() { Ptr = Inline; Inline[0] = 0; }
		TConvertedString(const TConvertedString&) = delete;
		TConvertedString& operator=(const TConvertedString&) = delete;
		~TConvertedString()
		{
			if (Ptr != Inline)
			{
				FMemory::Free(Ptr);
			}
		}

		ToType* Allocate(int32 Count)
		{
			if (Count + 1 > InlineCount)
			{
				Ptr = (ToType*)FMemory::Malloc(sizeof(ToType) * ((SIZE_T)Count + 1));
			}
			return Ptr;
		}

		void Finish(int32 InLength)
		{
			Length = InLength;
			Ptr[Length] = 0;
		}

		ToType* Ptr;
		int32 Length = 0;

	private:
		ToType Inline[InlineCount];
	};
}

/**
 * StringCast's result: Get() gives the converted, null-terminated text, Length() its length in
 * code units (without the terminator). Lives until the end of the full expression when used as a
 * temporary.
 */
template <typename ToType, typename FromType>
class TStringConversion
{
public:
	explicit TStringConversion(const FromType* Source) : TStringConversion(Source, Source ? UE::Core::Private::StrLen(Source) : 0) {}

	TStringConversion(const FromType* Source, int32 SourceLen)
	{
		using namespace UE::Core::Private;
		if (!Source || SourceLen <= 0)
		{
			Buffer.Finish(0);
			return;
		}
		if constexpr (std::is_same_v<ToType, FromType>)
		{
			ToType* Dest = Buffer.Allocate(SourceLen);
			FMemory::Memcpy(Dest, Source, sizeof(ToType) * (SIZE_T)SourceLen);
			Buffer.Finish(SourceLen);
		}
		else if constexpr (std::is_same_v<ToType, TCHAR> && (std::is_same_v<FromType, UTF8CHAR> || std::is_same_v<FromType, ANSICHAR>) && UTF8Source)
		{
			TCHAR* Dest = Buffer.Allocate(SourceLen);
			Buffer.Finish(Utf8ToTChar((const UTF8CHAR*)Source, SourceLen, Dest));
		}
		else if constexpr ((std::is_same_v<ToType, UTF8CHAR> || std::is_same_v<ToType, ANSICHAR>) && std::is_same_v<FromType, TCHAR> && UTF8Dest)
		{
			UTF8CHAR* Dest = (UTF8CHAR*)Buffer.Allocate(SourceLen * 3);
			Buffer.Finish(TCharToUtf8(Source, SourceLen, Dest));
		}
		else if constexpr (std::is_same_v<ToType, TCHAR> && std::is_same_v<FromType, ANSICHAR>)
		{
			TCHAR* Dest = Buffer.Allocate(SourceLen);
			for (int32 I = 0; I < SourceLen; ++I)
			{
				Dest[I] = (TCHAR)(uint8)Source[I];
			}
			Buffer.Finish(SourceLen);
		}
		else if constexpr (std::is_same_v<ToType, ANSICHAR> && std::is_same_v<FromType, TCHAR>)
		{
			ANSICHAR* Dest = Buffer.Allocate(SourceLen);
			int32 Out = 0;
			for (int32 I = 0; I < SourceLen; ++I)
			{
				const uint32 C = Source[I];
				if (C >= 0xDC00 && C <= 0xDFFF && I > 0 && Source[I - 1] >= 0xD800 && Source[I - 1] <= 0xDBFF)
				{
					continue; // second half of a pair already written as one '?'
				}
				Dest[Out++] = C < 0x80 ? (ANSICHAR)C : '?';
			}
			Buffer.Finish(Out);
		}
		else if constexpr (std::is_same_v<ToType, TCHAR> && std::is_same_v<FromType, WIDECHAR>)
		{
			TCHAR* Dest = Buffer.Allocate(SourceLen * 2);
			Buffer.Finish(Utf32ToTChar((const char32_t*)Source, SourceLen, Dest));
		}
		else if constexpr (std::is_same_v<ToType, WIDECHAR> && std::is_same_v<FromType, TCHAR>)
		{
			WIDECHAR* Dest = Buffer.Allocate(SourceLen);
			Buffer.Finish(TCharToUtf32(Source, SourceLen, (char32_t*)Dest));
		}
		else
		{
			static_assert(sizeof(ToType) == 0, "Unsupported string conversion");
		}
	}

	FORCEINLINE const ToType* Get() const { return Buffer.Ptr; }
	FORCEINLINE int32 Length() const { return Buffer.Length; }

private:
	// StringCast<ANSICHAR>/TCHAR_TO_UTF8 treat char as UTF-8; the ANSI macros use TStringAnsiConversion.
	static constexpr bool UTF8Source = true;
	static constexpr bool UTF8Dest = true;
	UE::Core::Private::TConvertedString<ToType> Buffer;
};

/** 7-bit ANSI conversions (TCHAR_TO_ANSI / ANSI_TO_TCHAR). */
template <typename ToType, typename FromType>
class TStringAnsiConversion
{
public:
	explicit TStringAnsiConversion(const FromType* Source) : TStringAnsiConversion(Source, Source ? UE::Core::Private::StrLen(Source) : 0) {}
	TStringAnsiConversion(const FromType* Source, int32 SourceLen)
	{
		if (!Source || SourceLen <= 0)
		{
			Buffer.Finish(0);
			return;
		}
		ToType* Dest = Buffer.Allocate(SourceLen);
		int32 Out = 0;
		for (int32 I = 0; I < SourceLen; ++I)
		{
			if constexpr (std::is_same_v<ToType, TCHAR>)
			{
				Dest[Out++] = (TCHAR)(uint8)Source[I];
			}
			else
			{
				const uint32 C = (uint32)Source[I];
				if (C >= 0xDC00 && C <= 0xDFFF && I > 0 && (uint32)Source[I - 1] >= 0xD800 && (uint32)Source[I - 1] <= 0xDBFF)
				{
					continue;
				}
				Dest[Out++] = C < 0x80 ? (ToType)C : (ToType)'?';
			}
		}
		Buffer.Finish(Out);
	}
	FORCEINLINE const ToType* Get() const { return Buffer.Ptr; }
	FORCEINLINE int32 Length() const { return Buffer.Length; }

private:
	UE::Core::Private::TConvertedString<ToType> Buffer;
};

typedef TStringConversion<ANSICHAR, TCHAR> FTCHARToUTF8;
typedef TStringConversion<TCHAR, ANSICHAR> FUTF8ToTCHAR;
typedef TStringAnsiConversion<ANSICHAR, TCHAR> FTCHARToANSI;
typedef TStringAnsiConversion<TCHAR, ANSICHAR> FANSIToTCHAR;
typedef TStringConversion<WIDECHAR, TCHAR> FTCHARToWChar;
typedef TStringConversion<TCHAR, WIDECHAR> FWCharToTCHAR;

/** StringCast<To>(const From* Str [, int32 Len]): converts text between encodings (char is UTF-8). */
template <typename ToType, typename FromType>
FORCEINLINE TStringConversion<ToType, std::remove_cv_t<FromType>> StringCast(const FromType* Str)
{
	return TStringConversion<ToType, std::remove_cv_t<FromType>>(Str);
}
template <typename ToType, typename FromType>
FORCEINLINE TStringConversion<ToType, std::remove_cv_t<FromType>> StringCast(const FromType* Str, int32 Len)
{
	return TStringConversion<ToType, std::remove_cv_t<FromType>>(Str, Len);
}

#define TCHAR_TO_UTF8(str) (ANSICHAR*)FTCHARToUTF8((const TCHAR*)(str)).Get()
#define UTF8_TO_TCHAR(str) (TCHAR*)FUTF8ToTCHAR((const ANSICHAR*)(str)).Get()
#define TCHAR_TO_ANSI(str) (ANSICHAR*)FTCHARToANSI((const TCHAR*)(str)).Get()
#define ANSI_TO_TCHAR(str) (TCHAR*)FANSIToTCHAR((const ANSICHAR*)(str)).Get()
#define TCHAR_TO_WCHAR(str) (WIDECHAR*)FTCHARToWChar((const TCHAR*)(str)).Get()
#define WCHAR_TO_TCHAR(str) (TCHAR*)FWCharToTCHAR((const WIDECHAR*)(str)).Get()
