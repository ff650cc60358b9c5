// C-string helpers for any character type (TCString<CharType>, FCString, FCStringAnsi), and the
// search options ESearchCase / ESearchDir.
#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

namespace UE::Core::Private
{
	/** Parses a decimal floating point number at the start of Str (after white space); 0 when there is none. */
	CORE_API double ParseDouble(const TCHAR* Str);
	CORE_API double ParseDouble(const ANSICHAR* Str);
	CORE_API double ParseDouble(const UTF8CHAR* Str);
	CORE_API double ParseDouble(const WIDECHAR* Str);
}

template <typename T>
struct TCString
{
	typedef T CharType;

	static FORCEINLINE int32 Strlen(const CharType* String)
	{
		// A null pointer counts as an empty string.
		if (!String)
		{
			return 0;
		}
		const CharType* End = String;
		while (*End)
		{
			++End;
		}
		return (int32)(End - String);
	}

	// Stops after StringSize characters even when no terminator was found, so unterminated buffers
	// can be measured.
	static FORCEINLINE int32 Strnlen(const CharType* String, SIZE_T StringSize)
	{
		if (!String)
		{
			return 0;
		}
		SIZE_T Len = 0;
		while (Len < StringSize && String[Len])
		{
			++Len;
		}
		return (int32)Len;
	}

	static int32 Strcmp(const CharType* A, const CharType* B)
	{
		// Code units are compared as unsigned values, so an ANSI byte such as 0xE9 sorts after 'z'
		// rather than as a negative char. The result is only ever -1, 0 or 1. When one string ends
		// first, its terminator (0) is the smaller unit.
		for (;; ++A, ++B)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(*A);
			const uint32 CB = TChar<CharType>::ToUnsigned(*B);
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
			if (!CA)
			{
				return 0;
			}
		}
	}

	static int32 Strncmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		// A Count of 0 compares nothing and returns 0. Reaching equal terminators before Count
		// runs out also returns 0.
		for (; Count > 0; --Count, ++A, ++B)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(*A);
			const uint32 CB = TChar<CharType>::ToUnsigned(*B);
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
			if (!CA)
			{
				return 0;
			}
		}
		return 0;
	}

	/** Compares ignoring case (lower-case folding, as the engine does). */
	static int32 Stricmp(const CharType* A, const CharType* B)
	{
		// Folding to lower case decides the order of letters against the characters between 'Z'
		// and 'a'. For example, '_' (95) against 'A' folds to 95 against 97, so "_" sorts before
		// "A".
		for (;; ++A, ++B)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(*A));
			const uint32 CB = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(*B));
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
			if (!CA)
			{
				return 0;
			}
		}
	}

	static int32 Strnicmp(const CharType* A, const CharType* B, SIZE_T Count)
	{
		for (; Count > 0; --Count, ++A, ++B)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(*A));
			const uint32 CB = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(*B));
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
			if (!CA)
			{
				return 0;
			}
		}
		return 0;
	}

	static const CharType* Strstr(const CharType* String, const CharType* Find)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const int32 FindLen = Strlen(Find);
		// Tries every start position with a bounded compare, so the worst case costs the length of
		// String times FindLen.
		for (const CharType* S = String; *S; ++S)
		{
			if (Strncmp(S, Find, FindLen) == 0)
			{
				return S;
			}
		}
		// An empty Find matches at the start. The loop already returns String when String is
		// non-empty, and this covers an empty String.
		return FindLen == 0 ? String : nullptr;
	}
	static CharType* Strstr(CharType* String, const CharType* Find) { return const_cast<CharType*>(Strstr((const CharType*)String, Find)); }

	static const CharType* Stristr(const CharType* String, const CharType* Find)
	{
		if (!String || !Find)
		{
			return nullptr;
		}
		const int32 FindLen = Strlen(Find);
		for (const CharType* S = String; *S; ++S)
		{
			// Same scan as Strstr, with the case-folding compare.
			if (Strnicmp(S, Find, FindLen) == 0)
			{
				return S;
			}
		}
		return FindLen == 0 ? String : nullptr;
	}
	static CharType* Stristr(CharType* String, const CharType* Find) { return const_cast<CharType*>(Stristr((const CharType*)String, Find)); }

	static const CharType* Strchr(const CharType* String, CharType C)
	{
		for (;; ++String)
		{
			// Equality is tested before the terminator check, so searching for 0 returns a pointer
			// to the terminator instead of null.
			if (*String == C)
			{
				return String;
			}
			if (!*String)
			{
				return nullptr;
			}
		}
	}
	static CharType* Strchr(CharType* String, CharType C) { return const_cast<CharType*>(Strchr((const CharType*)String, C)); }

	static const CharType* Strrchr(const CharType* String, CharType C)
	{
		const CharType* Last = nullptr;
		for (;; ++String)
		{
			// Remembers each match and returns the last one at the terminator. As in Strchr, C ==
			// 0 yields the terminator itself.
			if (*String == C)
			{
				Last = String;
			}
			if (!*String)
			{
				return Last;
			}
		}
	}
	static CharType* Strrchr(CharType* String, CharType C) { return const_cast<CharType*>(Strrchr((const CharType*)String, C)); }

	/** Copies Src into Dest (DestCount characters of room, terminator included). */
	static CharType* Strncpy(CharType* Dest, const CharType* Src, int32 DestCount)
	{
		// With no room at all, Dest is left untouched and unterminated.
		if (DestCount <= 0)
		{
			return Dest;
		}
		int32 I = 0;
		// At most DestCount - 1 characters are copied, and the result is always terminated, with
		// no padding. For example, DestCount 4 and "hello" gives "hel".
		for (; I < DestCount - 1 && Src[I]; ++I)
		{
			Dest[I] = Src[I];
		}
		Dest[I] = 0;
		return Dest;
	}
	template <SIZE_T DestCount>
	static CharType* Strcpy(CharType (&Dest)[DestCount], const CharType* Src)
	{
		return Strncpy(Dest, Src, (int32)DestCount);
	}
	static CharType* Strcpy(CharType* Dest, SIZE_T DestCount, const CharType* Src) { return Strncpy(Dest, Src, (int32)DestCount); }

	static CharType* Strncat(CharType* Dest, const CharType* Src, int32 DestSize)
	{
		// DestSize is the whole buffer, so the room left is DestSize - Len. For example, an
		// 8-character buffer holding "abc" and Src "defgh" gives room 5, which copies "defg" into
		// "abcdefg".
		const int32 Len = Strlen(Dest);
		Strncpy(Dest + Len, Src, DestSize - Len);
		return Dest;
	}
	template <SIZE_T DestCount>
	static CharType* Strcat(CharType (&Dest)[DestCount], const CharType* Src)
	{
		return Strncat(Dest, Src, (int32)DestCount);
	}
	static CharType* Strcat(CharType* Dest, SIZE_T DestCount, const CharType* Src) { return Strncat(Dest, Src, (int32)DestCount); }

	static CharType* Strupr(CharType* Dest, SIZE_T DestCount)
	{
		for (SIZE_T I = 0; I < DestCount && Dest[I]; ++I)
		{
			Dest[I] = TChar<CharType>::ToUpper(Dest[I]);
		}
		return Dest;
	}

	/** Parses an integer like strtoll (leading white space, sign, base 0/2..36 with 0x/0 prefixes for base 0 and 16). */
	static int64 Strtoi64(const CharType* Start, CharType** End, int32 Base)
	{
		const CharType* S = Start;
		// End is computed from Start, not from S. When no digit follows, any white space or sign
		// skipped here counts as not consumed.
		while (TChar<CharType>::IsWhitespace(*S))
		{
			++S;
		}
		bool bNegative = false;
		if (*S == (CharType)'-' || *S == (CharType)'+')
		{
			bNegative = *S == (CharType)'-';
			++S;
		}
		const FParsedDigits Digits = ParseDigits(Start, S, End, Base);
		if (!Digits.bAny)
		{
			return 0;
		}
		if (bNegative)
		{
			// A negative number may reach one past MAX_int64, so "-9223372036854775808" gives
			// MIN_int64. The unsigned 0 - Value wraps to the right bit pattern before the cast.
			return (Digits.bOverflow || Digits.Value > (uint64)MAX_int64 + 1) ? MIN_int64 : (int64)(0 - Digits.Value);
		}
		return (Digits.bOverflow || Digits.Value > (uint64)MAX_int64) ? MAX_int64 : (int64)Digits.Value;
	}

	static uint64 Strtoui64(const CharType* Start, CharType** End, int32 Base)
	{
		const CharType* S = Start;
		while (TChar<CharType>::IsWhitespace(*S))
		{
			++S;
		}
		// A leading '-' is parsed as signed and reinterpreted, so "-1" returns MAX_uint64.
		if (*S == (CharType)'-')
		{
			return (uint64)Strtoi64(Start, End, Base);
		}
		if (*S == (CharType)'+')
		{
			++S;
		}
		const FParsedDigits Digits = ParseDigits(Start, S, End, Base);
		// Text with no digits leaves Value at 0, so it returns 0.
		return Digits.bOverflow ? MAX_uint64 : Digits.Value;
	}

	static int32 Strtoi(const CharType* Start, CharType** End, int32 Base)
	{
		const int64 Value = Strtoi64(Start, End, Base);
		// Clamps to the int32 range after the 64-bit parse. For example, "3000000000" gives
		// MAX_int32, with End still past all ten digits.
		return Value > MAX_int32 ? MAX_int32 : (Value < MIN_int32 ? MIN_int32 : (int32)Value);
	}

	/** Decimal integer at the start of the text (0 when none); saturates at the int32 range. */
	static FORCEINLINE int32 Atoi(const CharType* String) { return Strtoi(String, nullptr, 10); }
	static FORCEINLINE int64 Atoi64(const CharType* String) { return Strtoi64(String, nullptr, 10); }
	// The double result is narrowed to float.
	static FORCEINLINE float Atof(const CharType* String) { return (float)UE::Core::Private::ParseDouble(String); }
	static FORCEINLINE double Atod(const CharType* String) { return UE::Core::Private::ParseDouble(String); }

	/** "True", "Yes", "On" (any case) and non-zero numbers are true. */
	static bool ToBool(const CharType* String)
	{
		if (!String)
		{
			return false;
		}
		static constexpr const char* TrueWords[] = { "true", "yes", "on" };
		for (const char* Word : TrueWords)
		{
			int32 I = 0;
			// A word matches only when the whole string equals it. "trueish" fails because
			// String[I] is not the terminator, and " true" fails because of the leading space.
			while (Word[I] && TChar<CharType>::ToLower(String[I]) == (CharType)Word[I])
			{
				++I;
			}
			if (!Word[I] && !String[I])
			{
				return true;
			}
		}
		// Other text falls back to the decimal value: "2" is true, while "0" and "abc" are false.
		return Atoi(String) != 0;
	}

	/** An optional sign, digits and at most one '.', with at least one digit. */
	static bool IsNumeric(const CharType* Str)
	{
		if (!Str)
		{
			return false;
		}
		// White space, exponents and thousands separators are all rejected. For example, "1e5" is
		// false, while "1." and ".5" are true, and "-" and "." are false.
		if (*Str == (CharType)'-' || *Str == (CharType)'+')
		{
			++Str;
		}
		bool bHasDot = false;
		bool bHasDigit = false;
		for (; *Str; ++Str)
		{
			if (*Str == (CharType)'.')
			{
				if (bHasDot)
				{
					return false;
				}
				bHasDot = true;
			}
			else if (TChar<CharType>::IsDigit(*Str))
			{
				bHasDigit = true;
			}
			else
			{
				return false;
			}
		}
		return bHasDigit;
	}

private:
	// After an overflow, Value keeps the last value that fitted, not a saturated maximum, so
	// callers must check bOverflow.
	struct FParsedDigits
	{
		uint64 Value = 0;
		bool bAny = false;
		bool bOverflow = false;
	};

	/**
	 * Reads the digits of a number from S (past any white space and sign; Start is where the text began).
	 * Base 0 or 16 takes a 0x prefix, base 0 reads a leading 0 as octal. The value saturates: bOverflow
	 * tells that it went past MAX_uint64. End, when given, is set past the last digit, or to Start when
	 * there was none.
	 */
	static FParsedDigits ParseDigits(const CharType* Start, const CharType* S, CharType** End, int32 Base)
	{
		// The "0x" prefix is taken only when a hex digit follows it. With base 0, "0x" alone falls
		// to octal, reads the single "0", and End stops at 'x'.
		if ((Base == 0 || Base == 16) && *S == (CharType)'0' && (S[1] == (CharType)'x' || S[1] == (CharType)'X') && TChar<CharType>::IsHexDigit(S[2]))
		{
			S += 2;
			Base = 16;
		}
		else if (Base == 0)
		{
			Base = (*S == (CharType)'0') ? 8 : 10;
		}
		FParsedDigits Out;
		for (;; ++S)
		{
			const uint32 C = TChar<CharType>::ToUnsigned(*S);
			int32 Digit;
			// Digits map to 0..9 and letters of either case to 10..35 through the |32 fold. Any
			// digit not below Base ends the number, so "19" in base 8 stops after "1".
			if (C - '0' < 10u)
			{
				Digit = (int32)(C - '0');
			}
			else if ((C | 32) - 'a' < 26u)
			{
				Digit = (int32)((C | 32) - 'a') + 10;
			}
			else
			{
				break;
			}
			if (Digit >= Base)
			{
				break;
			}
			Out.bAny = true;
			// Tests Value * Base + Digit > MAX_uint64 without overflowing. For base 10 with Value
			// 1844674407370955161, digit 5 still fits, giving MAX_uint64 exactly. Digit 6 is
			// caught, since (MAX_uint64 - 6) / 10 is 1844674407370955160.
			if (Out.Value > (MAX_uint64 - (uint64)Digit) / (uint64)Base)
			{
				Out.bOverflow = true;
			}
			else
			{
				Out.Value = Out.Value * (uint64)Base + (uint64)Digit;
			}
		}
		if (End)
		{
			*End = const_cast<CharType*>(Out.bAny ? S : Start);
		}
		return Out;
	}
};

typedef TCString<TCHAR> FCString;
typedef TCString<ANSICHAR> FCStringAnsi;
typedef TCString<WIDECHAR> FCStringWide;
typedef TCString<UTF8CHAR> FCStringUtf8;
