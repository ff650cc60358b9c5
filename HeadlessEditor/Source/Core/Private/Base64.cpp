#include "Misc/Base64.h"
#include "Headless/StringConv.h"

namespace
{
	const char* GetAlphabet(EBase64Mode Mode)
	{
		return Mode == EBase64Mode::UrlSafe ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_" : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
	}

	/** The value of each character below 128 in the mode's alphabet, -1 for the others. */
	const int8* GetReverseTable(EBase64Mode Mode)
	{
		struct FTables
		{
			int8 Standard[128];
			int8 UrlSafe[128];

			FTables()
			{
				Fill(Standard, EBase64Mode::Standard);
				Fill(UrlSafe, EBase64Mode::UrlSafe);
			}

			static void Fill(int8 (&Table)[128], EBase64Mode Mode)
			{
				for (int8& Value : Table)
				{
					Value = -1;
				}
				const char* Alphabet = GetAlphabet(Mode);
				for (int32 Index = 0; Index < 64; ++Index)
				{
					Table[uint8(Alphabet[Index])] = int8(Index);
				}
			}
		};
		static const FTables Tables;
		return Mode == EBase64Mode::UrlSafe ? Tables.UrlSafe : Tables.Standard;
	}

	/** For each 12-bit value, its two characters in the mode's alphabet (the first in the low half). */
	const char16_t (*GetPairTable(EBase64Mode Mode))[2]
	{
		struct FTables
		{
			char16_t Standard[4096][2];
			char16_t UrlSafe[4096][2];

			FTables()
			{
				Fill(Standard, EBase64Mode::Standard);
				Fill(UrlSafe, EBase64Mode::UrlSafe);
			}

			static void Fill(char16_t (&Table)[4096][2], EBase64Mode Mode)
			{
				const char* Alphabet = GetAlphabet(Mode);
				for (int32 Value = 0; Value < 4096; ++Value)
				{
					Table[Value][0] = char16_t(Alphabet[Value >> 6]);
					Table[Value][1] = char16_t(Alphabet[Value & 63]);
				}
			}
		};
		static const FTables Tables;
		return Mode == EBase64Mode::UrlSafe ? Tables.UrlSafe : Tables.Standard;
	}

	int32 DecodeChar(const int8* Table, TCHAR C)
	{
		return C < 128 ? Table[C] : -1;
	}
}

void FBase64::Encode(const uint8* Source, uint32 Length, FString& Dest, EBase64Mode Mode)
{
	const char* Alphabet = GetAlphabet(Mode);
	const int32 OutLen = (int32)GetEncodedDataSize(Length);
	if (OutLen == 0)
	{
		return;
	}
	TArray<TCHAR>& Chars = Dest.GetCharArray();
	const int32 Start = Dest.Len();
	Chars.SetNumUninitialized(Start + OutLen + 1, EAllowShrinking::No);
	TCHAR* Out = Chars.GetData() + Start;
	// Three bytes are two 12-bit values, each written as its pair of characters.
	const char16_t (*Pairs)[2] = GetPairTable(Mode);
	uint32 I = 0;
	for (; I + 3 <= Length; I += 3, Out += 4)
	{
		const uint32 Triple = ((uint32)Source[I] << 16) | ((uint32)Source[I + 1] << 8) | Source[I + 2];
		const char16_t* High = Pairs[Triple >> 12];
		const char16_t* Low = Pairs[Triple & 4095];
		Out[0] = High[0];
		Out[1] = High[1];
		Out[2] = Low[0];
		Out[3] = Low[1];
	}
	const uint32 Remaining = Length - I;
	if (Remaining > 0)
	{
		const uint32 Triple = ((uint32)Source[I] << 16) | (Remaining > 1 ? (uint32)Source[I + 1] << 8 : 0);
		*Out++ = (TCHAR)Alphabet[(Triple >> 18) & 63];
		*Out++ = (TCHAR)Alphabet[(Triple >> 12) & 63];
		*Out++ = Remaining > 1 ? (TCHAR)Alphabet[(Triple >> 6) & 63] : u'=';
		*Out++ = u'=';
	}
	*Out = 0;
}

FString FBase64::Encode(const uint8* Source, uint32 Length, EBase64Mode Mode)
{
	FString Result;
	Encode(Source, Length, Result, Mode);
	return Result;
}

FString FBase64::Encode(const TArray<uint8>& Source, EBase64Mode Mode)
{
	return Encode(Source.GetData(), (uint32)Source.Num(), Mode);
}

FString FBase64::Encode(const FString& Source, EBase64Mode Mode)
{
	const std::string Utf8 = ToUtf8Std(Source);
	return Encode((const uint8*)Utf8.data(), (uint32)Utf8.size(), Mode);
}

bool FBase64::Decode(const TCHAR* Source, uint32 Length, TArray<uint8>& Dest, EBase64Mode Mode)
{
	Dest.Reset();
	if (Length == 0)
	{
		return true;
	}
	if (!Source || Length % 4 != 0)
	{
		return false;
	}
	// '=' may stand only in the last one or two places of the text.
	uint32 Padding = 0;
	if (Source[Length - 1] == u'=')
	{
		++Padding;
		if (Source[Length - 2] == u'=')
		{
			++Padding;
		}
	}
	const int8* Table = GetReverseTable(Mode);
	Dest.SetNumUninitialized((int32)(Length / 4 * 3 - Padding));
	uint8* Out = Dest.GetData();
	// Every group of four characters but the last gives three bytes.
	const TCHAR* In = Source;
	const TCHAR* LastQuad = Source + Length - 4;
	for (; In < LastQuad; In += 4, Out += 3)
	{
		// One test for the four characters: none at or above 128, none outside the alphabet.
		const uint32 Wide = (uint32)(In[0] | In[1] | In[2] | In[3]) >> 7;
		const int32 A = Table[In[0] & 127];
		const int32 B = Table[In[1] & 127];
		const int32 C = Table[In[2] & 127];
		const int32 D = Table[In[3] & 127];
		if (Wide != 0 || (A | B | C | D) < 0)
		{
			Dest.Reset();
			return false;
		}
		const uint32 Triple = ((uint32)A << 18) | ((uint32)B << 12) | ((uint32)C << 6) | (uint32)D;
		Out[0] = (uint8)(Triple >> 16);
		Out[1] = (uint8)(Triple >> 8);
		Out[2] = (uint8)Triple;
	}
	int32 Values[4];
	for (int32 K = 0; K < 4; ++K)
	{
		if (In[K] == u'=' && K >= 4 - (int32)Padding)
		{
			Values[K] = 0;
			continue;
		}
		Values[K] = DecodeChar(Table, In[K]);
		if (Values[K] < 0)
		{
			Dest.Reset();
			return false;
		}
	}
	const uint32 Triple = ((uint32)Values[0] << 18) | ((uint32)Values[1] << 12) | ((uint32)Values[2] << 6) | (uint32)Values[3];
	const uint8 Last[3] = { (uint8)(Triple >> 16), (uint8)(Triple >> 8), (uint8)Triple };
	for (uint32 Index = 0; Index < 3 - Padding; ++Index)
	{
		Out[Index] = Last[Index];
	}
	return true;
}

bool FBase64::Decode(const FString& Source, TArray<uint8>& Dest, EBase64Mode Mode)
{
	return Decode(*Source, (uint32)Source.Len(), Dest, Mode);
}

bool FBase64::Decode(const FString& Source, FString& Dest, EBase64Mode Mode)
{
	TArray<uint8> Bytes;
	if (!Decode(Source, Bytes, Mode))
	{
		Dest.Empty();
		return false;
	}
	Dest = FString(Bytes.Num(), (const ANSICHAR*)Bytes.GetData());
	return true;
}
