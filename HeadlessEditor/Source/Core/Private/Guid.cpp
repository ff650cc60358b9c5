#include "Misc/Guid.h"

#include <sys/random.h>
#include <random>

namespace
{
	bool ParseHex(const FString& Text, int32 Start, int32 Count, uint32& Out)
	{
		if (Start < 0 || Start + Count > Text.Len())
		{
			return false;
		}
		uint32 Value = 0;
		for (int32 I = Start; I < Start + Count; ++I)
		{
			const TCHAR C = Text[I];
			if (!FChar::IsHexDigit(C))
			{
				return false;
			}
			const uint32 Digit = (C <= u'9') ? (uint32)(C - u'0') : (uint32)((C | 32) - u'a' + 10);
			Value = Value * 16 + Digit;
		}
		Out = Value;
		return true;
	}

	bool Expect(const FString& Text, int32 Index, TCHAR Char)
	{
		return Index < Text.Len() && Text[Index] == Char;
	}

	const char* const Base36Chars = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

FGuid::FGuid(const FString& InGuidStr)
{
	if (!Parse(InGuidStr, *this))
	{
		Invalidate();
	}
}

FGuid FGuid::NewGuid()
{
	uint32 Words[4] = {};
	if (getrandom(Words, sizeof(Words), 0) != (ssize_t)sizeof(Words))
	{
		std::random_device Device;
		for (uint32& Word : Words)
		{
			Word = Device();
		}
	}
	FGuid Result(Words[0], Words[1], Words[2], Words[3]);
	// Version 4 (random) and the RFC variant, in the places the hyphenated form shows them.
	Result.B = (Result.B & 0xFFFF0FFFu) | 0x00004000u;
	Result.C = (Result.C & 0x3FFFFFFFu) | 0x80000000u;
	if (!Result.IsValid())
	{
		Result.D = 1;
	}
	return Result;
}

FGuid FGuid::NewDeterministicGuid(FStringView ObjectPath, uint64 Seed)
{
	// Four independent FNV-1a style lanes over the UTF-16 text and the seed.
	uint64 Lanes[2] = { 1469598103934665603ull ^ Seed, 1099511628211ull * 31 + Seed };
	for (int32 I = 0; I < ObjectPath.Len(); ++I)
	{
		const uint64 C = (uint64)ObjectPath[I];
		Lanes[0] = (Lanes[0] ^ C) * 1099511628211ull;
		Lanes[1] = (Lanes[1] ^ (C + 0x9E3779B97F4A7C15ull)) * 0x100000001B3ull;
		Lanes[1] ^= Lanes[1] >> 29;
	}
	return FGuid((uint32)(Lanes[0] >> 32), (uint32)Lanes[0], (uint32)(Lanes[1] >> 32), (uint32)Lanes[1] | 1);
}

FString FGuid::ToString(EGuidFormats Format) const
{
	switch (Format)
	{
	case EGuidFormats::DigitsLower:
		return FString::Printf(TEXT("%08x%08x%08x%08x"), A, B, C, D);
	case EGuidFormats::DigitsWithHyphens:
		return FString::Printf(TEXT("%08X-%04X-%04X-%04X-%04X%08X"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensLower:
		return FString::Printf(TEXT("%08x-%04x-%04x-%04x-%04x%08x"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensInBraces:
		return FString::Printf(TEXT("{%08X-%04X-%04X-%04X-%04X%08X}"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::DigitsWithHyphensInParentheses:
		return FString::Printf(TEXT("(%08X-%04X-%04X-%04X-%04X%08X)"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
	case EGuidFormats::HexValuesInBraces:
		return FString::Printf(TEXT("{0x%08X,0x%04X,0x%04X,{0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X,0x%02X}}"),
			A, B >> 16, B & 0xFFFF, C >> 24, (C >> 16) & 0xFF, (C >> 8) & 0xFF, C & 0xFF, D >> 24, (D >> 16) & 0xFF, (D >> 8) & 0xFF, D & 0xFF);
	case EGuidFormats::UniqueObjectGuid:
		return FString::Printf(TEXT("%08X-%08X-%08X-%08X"), A, B, C, D);
	case EGuidFormats::Short:
	{
		static const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
		uint8 Bytes[16];
		const uint32 Words[4] = { A, B, C, D };
		for (int32 W = 0; W < 4; ++W)
		{
			Bytes[W * 4 + 0] = (uint8)(Words[W]);
			Bytes[W * 4 + 1] = (uint8)(Words[W] >> 8);
			Bytes[W * 4 + 2] = (uint8)(Words[W] >> 16);
			Bytes[W * 4 + 3] = (uint8)(Words[W] >> 24);
		}
		FString Result;
		for (int32 I = 0; I < 16; I += 3)
		{
			const uint32 Chunk = ((uint32)Bytes[I] << 16) | (I + 1 < 16 ? (uint32)Bytes[I + 1] << 8 : 0) | (I + 2 < 16 ? (uint32)Bytes[I + 2] : 0);
			const int32 NumChars = I + 2 < 16 ? 4 : 2;
			for (int32 K = 0; K < NumChars; ++K)
			{
				Result.AppendChar((TCHAR)Alphabet[(Chunk >> (18 - 6 * K)) & 63]);
			}
		}
		return Result;
	}
	case EGuidFormats::Base36Encoded:
	{
		// 128-bit value in base 36, 25 digits, most significant first.
		uint32 Words[4] = { A, B, C, D };
		TCHAR Out[25];
		for (int32 I = 24; I >= 0; --I)
		{
			uint64 Remainder = 0;
			for (int32 W = 0; W < 4; ++W)
			{
				const uint64 Current = (Remainder << 32) | Words[W];
				Words[W] = (uint32)(Current / 36);
				Remainder = Current % 36;
			}
			Out[I] = (TCHAR)Base36Chars[Remainder];
		}
		return FString(25, Out);
	}
	case EGuidFormats::Digits:
	default:
		return FString::Printf(TEXT("%08X%08X%08X%08X"), A, B, C, D);
	}
}

bool FGuid::ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid)
{
	FString Normalized;
	switch (Format)
	{
	case EGuidFormats::Digits:
	case EGuidFormats::DigitsLower:
		if (GuidString.Len() != 32)
		{
			return false;
		}
		Normalized = GuidString;
		break;
	case EGuidFormats::DigitsWithHyphens:
	case EGuidFormats::DigitsWithHyphensLower:
		if (GuidString.Len() != 36 || !Expect(GuidString, 8, u'-') || !Expect(GuidString, 13, u'-') || !Expect(GuidString, 18, u'-') || !Expect(GuidString, 23, u'-'))
		{
			return false;
		}
		Normalized = GuidString.Mid(0, 8) + GuidString.Mid(9, 4) + GuidString.Mid(14, 4) + GuidString.Mid(19, 4) + GuidString.Mid(24, 12);
		break;
	case EGuidFormats::DigitsWithHyphensInBraces:
	case EGuidFormats::DigitsWithHyphensInParentheses:
	{
		const TCHAR Open = Format == EGuidFormats::DigitsWithHyphensInBraces ? u'{' : u'(';
		const TCHAR Close = Format == EGuidFormats::DigitsWithHyphensInBraces ? u'}' : u')';
		if (GuidString.Len() != 38 || !Expect(GuidString, 0, Open) || !Expect(GuidString, 37, Close))
		{
			return false;
		}
		return ParseExact(GuidString.Mid(1, 36), EGuidFormats::DigitsWithHyphens, OutGuid);
	}
	case EGuidFormats::UniqueObjectGuid:
		if (GuidString.Len() != 35 || !Expect(GuidString, 8, u'-') || !Expect(GuidString, 17, u'-') || !Expect(GuidString, 26, u'-'))
		{
			return false;
		}
		Normalized = GuidString.Mid(0, 8) + GuidString.Mid(9, 8) + GuidString.Mid(18, 8) + GuidString.Mid(27, 8);
		break;
	case EGuidFormats::HexValuesInBraces:
	{
		// {0xAAAAAAAA,0xBBBB,0xBBBB,{0xCC,0xCC,0xCC,0xCC,0xDD,0xDD,0xDD,0xDD}}
		if (GuidString.Len() != 68)
		{
			return false;
		}
		uint32 Parts[11];
		static const int32 Offsets[11] = { 3, 14, 21, 29, 34, 39, 44, 49, 54, 59, 64 };
		static const int32 Lengths[11] = { 8, 4, 4, 2, 2, 2, 2, 2, 2, 2, 2 };
		for (int32 I = 0; I < 11; ++I)
		{
			if (!ParseHex(GuidString, Offsets[I], Lengths[I], Parts[I]))
			{
				return false;
			}
		}
		const FGuid Parsed(Parts[0], (Parts[1] << 16) | Parts[2], (Parts[3] << 24) | (Parts[4] << 16) | (Parts[5] << 8) | Parts[6], (Parts[7] << 24) | (Parts[8] << 16) | (Parts[9] << 8) | Parts[10]);
		// The punctuation between the numbers must be exactly the format's.
		if (!Parsed.ToString(EGuidFormats::HexValuesInBraces).Equals(GuidString, ESearchCase::IgnoreCase))
		{
			return false;
		}
		OutGuid = Parsed;
		return true;
	}
	default:
		return false;
	}
	uint32 Words[4];
	for (int32 I = 0; I < 4; ++I)
	{
		if (!ParseHex(Normalized, I * 8, 8, Words[I]))
		{
			return false;
		}
	}
	OutGuid = FGuid(Words[0], Words[1], Words[2], Words[3]);
	return true;
}

bool FGuid::Parse(const FString& GuidString, FGuid& OutGuid)
{
	switch (GuidString.Len())
	{
	case 32:
		return ParseExact(GuidString, EGuidFormats::Digits, OutGuid);
	case 35:
		return ParseExact(GuidString, EGuidFormats::UniqueObjectGuid, OutGuid);
	case 36:
		return ParseExact(GuidString, EGuidFormats::DigitsWithHyphens, OutGuid);
	case 38:
		return ParseExact(GuidString, GuidString[0] == u'(' ? EGuidFormats::DigitsWithHyphensInParentheses : EGuidFormats::DigitsWithHyphensInBraces, OutGuid);
	case 68:
		return ParseExact(GuidString, EGuidFormats::HexValuesInBraces, OutGuid);
	default:
		return false;
	}
}
