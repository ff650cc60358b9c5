#include "Misc/Base64.h"
#include "Headless/StringConv.h"

namespace
{
	const char* GetAlphabet(EBase64Mode Mode)
	{
		return Mode == EBase64Mode::UrlSafe ? "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_" : "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
	}

	int32 DecodeChar(TCHAR C, EBase64Mode Mode)
	{
		if (C >= u'A' && C <= u'Z')
		{
			return C - u'A';
		}
		if (C >= u'a' && C <= u'z')
		{
			return C - u'a' + 26;
		}
		if (C >= u'0' && C <= u'9')
		{
			return C - u'0' + 52;
		}
		if (Mode == EBase64Mode::Standard)
		{
			return C == u'+' ? 62 : (C == u'/' ? 63 : -1);
		}
		return C == u'-' ? 62 : (C == u'_' ? 63 : -1);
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
	uint32 I = 0;
	for (; I + 3 <= Length; I += 3)
	{
		const uint32 Triple = ((uint32)Source[I] << 16) | ((uint32)Source[I + 1] << 8) | Source[I + 2];
		*Out++ = (TCHAR)Alphabet[(Triple >> 18) & 63];
		*Out++ = (TCHAR)Alphabet[(Triple >> 12) & 63];
		*Out++ = (TCHAR)Alphabet[(Triple >> 6) & 63];
		*Out++ = (TCHAR)Alphabet[Triple & 63];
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
	uint32 Padding = 0;
	if (Source[Length - 1] == u'=')
	{
		++Padding;
		if (Source[Length - 2] == u'=')
		{
			++Padding;
		}
	}
	Dest.Reserve((int32)(Length / 4 * 3));
	for (uint32 I = 0; I < Length; I += 4)
	{
		const bool bLastQuad = I + 4 == Length;
		int32 Values[4];
		for (int32 K = 0; K < 4; ++K)
		{
			const TCHAR C = Source[I + K];
			if (C == u'=' && bLastQuad && K >= 4 - (int32)Padding)
			{
				Values[K] = 0;
				continue;
			}
			Values[K] = DecodeChar(C, Mode);
			if (Values[K] < 0)
			{
				Dest.Reset();
				return false;
			}
		}
		const uint32 Triple = ((uint32)Values[0] << 18) | ((uint32)Values[1] << 12) | ((uint32)Values[2] << 6) | (uint32)Values[3];
		const int32 NumBytes = bLastQuad ? 3 - (int32)Padding : 3;
		if (NumBytes >= 1)
		{
			Dest.Add((uint8)(Triple >> 16));
		}
		if (NumBytes >= 2)
		{
			Dest.Add((uint8)(Triple >> 8));
		}
		if (NumBytes >= 3)
		{
			Dest.Add((uint8)Triple);
		}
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
