// Character classification and case mapping (TChar<CharType>, FChar, FCharAnsi).
// Case mapping covers ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic.
#pragma once

#include "CoreTypes.h"

#include <type_traits>

namespace UE::Core::Private
{
	CORE_API uint32 ToUpperNonAscii(uint32 Char);
	CORE_API uint32 ToLowerNonAscii(uint32 Char);
	CORE_API bool IsWhitespaceNonAscii(uint32 Char);
	CORE_API bool IsAlphaNonAscii(uint32 Char);

	// Subtracting in unsigned form checks 'A'..'Z' with one compare. For example, '@' (64) minus
	// 'A' wraps to a huge value and is left as is.
	FORCEINLINE uint32 ToLowerChar(uint32 C)
	{
		if (C < 128)
		{
			return (C - 'A' < 26u) ? C + 32 : C;
		}
		return ToLowerNonAscii(C);
	}
	FORCEINLINE uint32 ToUpperChar(uint32 C)
	{
		if (C < 128)
		{
			return (C - 'a' < 26u) ? C - 32 : C;
		}
		return ToUpperNonAscii(C);
	}
}

template <typename CharType>
struct TChar
{
	using FUnsigned = std::make_unsigned_t<CharType>;
	// Going through the unsigned type of the same width keeps high bytes positive. For example, a
	// signed char holding -23 becomes 233, not a sign-extended value.
	static FORCEINLINE uint32 Code(CharType C) { return (uint32)(FUnsigned)C; }

	static FORCEINLINE CharType ToUpper(CharType C)
	{
		// For one-byte types only ASCII letters are mapped. Bytes from 128 upward come back
		// unchanged.
		if constexpr (sizeof(CharType) == 1)
		{
			return (CharType)((Code(C) - 'a' < 26u) ? Code(C) - 32 : Code(C));
		}
		else
		{
			return (CharType)UE::Core::Private::ToUpperChar(Code(C));
		}
	}
	static FORCEINLINE CharType ToLower(CharType C)
	{
		if constexpr (sizeof(CharType) == 1)
		{
			return (CharType)((Code(C) - 'A' < 26u) ? Code(C) + 32 : Code(C));
		}
		else
		{
			return (CharType)UE::Core::Private::ToLowerChar(Code(C));
		}
	}
	static FORCEINLINE bool IsUpper(CharType C)
	{
		if (Code(C) < 128)
		{
			return Code(C) - 'A' < 26u;
		}
		// Above ASCII, a character counts as upper case when lowering it changes it. One-byte
		// types are never upper case there.
		return sizeof(CharType) > 1 && ToLower(C) != C;
	}
	static FORCEINLINE bool IsLower(CharType C)
	{
		if (Code(C) < 128)
		{
			return Code(C) - 'a' < 26u;
		}
		return sizeof(CharType) > 1 && ToUpper(C) != C;
	}
	static FORCEINLINE bool IsAlpha(CharType C)
	{
		if (Code(C) < 128)
		{
			// OR-ing 32 folds 'A'..'Z' onto 'a'..'z', so one range test covers both cases. For
			// example, 'Q' (81) becomes 113, 'q', while '[' (91) becomes 123 and fails.
			return (Code(C) | 32) - 'a' < 26u;
		}
		return sizeof(CharType) > 1 && UE::Core::Private::IsAlphaNonAscii(Code(C));
	}
	static FORCEINLINE bool IsDigit(CharType C) { return Code(C) - '0' < 10u; }
	static FORCEINLINE bool IsNonZeroDigit(CharType C) { return Code(C) - '1' < 9u; }
	static FORCEINLINE bool IsOctDigit(CharType C) { return Code(C) - '0' < 8u; }
	static FORCEINLINE bool IsHexDigit(CharType C) { return IsDigit(C) || (Code(C) | 32) - 'a' < 6u; }
	static FORCEINLINE bool IsAlnum(CharType C) { return IsAlpha(C) || IsDigit(C); }
	// These three tests look only at codes below 32 and at 127. Any code from 128 upward,
	// including 0x85, counts as printable and graphic, never as control.
	static FORCEINLINE bool IsGraph(CharType C) { return Code(C) > 32 && Code(C) != 127; }
	static FORCEINLINE bool IsPrint(CharType C) { return Code(C) >= 32 && Code(C) != 127; }
	static FORCEINLINE bool IsControl(CharType C) { return Code(C) < 32 || Code(C) == 127; }
	static FORCEINLINE bool IsPunct(CharType C)
	{
		const uint32 X = Code(C);
		// The four ASCII runs between space, digits and letters. No non-ASCII character is
		// punctuation here.
		return (X >= 33 && X <= 47) || (X >= 58 && X <= 64) || (X >= 91 && X <= 96) || (X >= 123 && X <= 126);
	}
	static FORCEINLINE bool IsUnderscore(CharType C) { return C == (CharType)'_'; }
	static FORCEINLINE bool IsIdentifier(CharType C) { return IsAlnum(C) || IsUnderscore(C); }
	static FORCEINLINE bool IsWhitespace(CharType C)
	{
		const uint32 X = Code(C);
		if (X < 128)
		{
			// Space plus tab, line feed, vertical tab, form feed and carriage return (9..13).
			return X == ' ' || (X >= 9 && X <= 13);
		}
		return sizeof(CharType) > 1 && UE::Core::Private::IsWhitespaceNonAscii(X);
	}
	static FORCEINLINE bool IsLinebreak(CharType C)
	{
		const uint32 X = Code(C);
		return (X >= 10 && X <= 13) || X == 0x85 || X == 0x2028 || X == 0x2029;
	}
	// There is no check on the input, so the caller must pass a digit. For example, 'a' gives 49.
	static FORCEINLINE int32 ConvertCharDigitToInt(CharType C) { return (int32)Code(C) - '0'; }
	static FORCEINLINE uint32 ToUnsigned(CharType C) { return Code(C); }
};

typedef TChar<TCHAR> FChar;
typedef TChar<WIDECHAR> FCharWide;
typedef TChar<ANSICHAR> FCharAnsi;
typedef TChar<UTF8CHAR> FCharUtf8;
