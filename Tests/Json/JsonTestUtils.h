// Helpers shared by the JSON suites.
#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

#include <string>

namespace JsonTest
{
	/** UTF-16 to UTF-8 (lone surrogates become U+FFFD), so that failures print readably. */
	inline std::string Utf8(const TCHAR* Text, int32 Count)
	{
		std::string Out;
		// Walks the units one by one; a surrogate pair consumes two units in one pass.
		for (int32 Index = 0; Index < Count; ++Index)
		{
			// Reads each unit as a 16-bit value, so no TCHAR sign or width can change it.
			uint32 C = static_cast<uint16>(Text[Index]);
			// A high surrogate joins a following low surrogate into one code point. The Index + 1
			// < Count test keeps a high surrogate in the last position from reading past Count.
			if (C >= 0xD800 && C <= 0xDBFF && Index + 1 < Count && static_cast<uint16>(Text[Index + 1]) >= 0xDC00 &&
				static_cast<uint16>(Text[Index + 1]) <= 0xDFFF)
			{
				// Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
				C = 0x10000 + ((C - 0xD800) << 10) + (static_cast<uint16>(Text[Index + 1]) - 0xDC00);
				// Skips the low surrogate that was just folded in.
				++Index;
			}
			else if (C >= 0xD800 && C <= 0xDFFF)
			{
				// A surrogate with no partner, high or low, has no UTF-8 form of its own.
				C = 0xFFFD;
			}
			// Standard UTF-8 lengths: one byte below 0x80, two below 0x800, three below 0x10000,
			// otherwise four.
			if (C < 0x80)
			{
				Out += static_cast<char>(C);
			}
			else if (C < 0x800)
			{
				// Example: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9, the bytes the
				// escaping table expects.
				Out += static_cast<char>(0xC0 | (C >> 6));
				Out += static_cast<char>(0x80 | (C & 0x3F));
			}
			else if (C < 0x10000)
			{
				Out += static_cast<char>(0xE0 | (C >> 12));
				Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
				Out += static_cast<char>(0x80 | (C & 0x3F));
			}
			else
			{
				// Only reached for combined pairs, so C lies in 0x10000..0x10FFFF and the lead
				// byte is 0xF0 to 0xF4.
				Out += static_cast<char>(0xF0 | (C >> 18));
				Out += static_cast<char>(0x80 | ((C >> 12) & 0x3F));
				Out += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
				Out += static_cast<char>(0x80 | (C & 0x3F));
			}
		}
		return Out;
	}

	inline std::string Utf8(const FString& Text)
	{
		return Utf8(*Text, Text.Len());
	}

	/** An FString from an ASCII/UTF-8 literal of the test (ASCII only: tests spell other text with u"" literals). */
	inline FString Str(const char* Ascii)
	{
		FString Out;
		for (const char* P = Ascii; *P; ++P)
		{
			// Goes through unsigned char so a byte of 0x80 or above becomes a unit of the same
			// value rather than a sign-extended one. A multi-byte UTF-8 sequence therefore becomes
			// one unit per byte, which is why only ASCII belongs here.
			Out.AppendChar(static_cast<TCHAR>(static_cast<unsigned char>(*P)));
		}
		return Out;
	}

	inline FString Compact(const TSharedPtr<FJsonObject>& Object)
	{
		FString Out;
		TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer =
			TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
		FJsonSerializer::Serialize(Object.ToSharedRef(), Writer);
		return Out;
	}

	inline FString Pretty(const TSharedPtr<FJsonObject>& Object)
	{
		FString Out;
		TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
		FJsonSerializer::Serialize(Object.ToSharedRef(), Writer);
		return Out;
	}

	inline FString CompactValue(const TSharedPtr<FJsonValue>& Value)
	{
		FString Out;
		TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer =
			TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
		// An empty identifier writes the value as a root with no key, so a bare string or number
		// comes out alone, as in "\"hi\"".
		FJsonSerializer::Serialize(Value, FString(), Writer);
		return Out;
	}

	inline FString PrettyValue(const TSharedPtr<FJsonValue>& Value)
	{
		FString Out;
		TSharedRef<TJsonWriter<>> Writer = TJsonWriterFactory<>::Create(&Out);
		FJsonSerializer::Serialize(Value, FString(), Writer);
		return Out;
	}

	/** Parses any JSON value; null on failure (and the reader's message in OutError). */
	inline TSharedPtr<FJsonValue> Parse(const FString& Text, FString* OutError = nullptr)
	{
		TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Text);
		TSharedPtr<FJsonValue> Value;
		// Deserializing into an FJsonValue accepts a root of any kind, including arrays and bare
		// scalars.
		if (!FJsonSerializer::Deserialize(Reader, Value))
		{
			if (OutError)
			{
				*OutError = Reader->GetErrorMessage();
			}
			return nullptr;
		}
		return Value;
	}

	inline TSharedPtr<FJsonObject> ParseObject(const FString& Text)
	{
		TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Text);
		TSharedPtr<FJsonObject> Object;
		// The object overload fails on any root that is not an object, so a valid array text also
		// yields null here.
		if (!FJsonSerializer::Deserialize(Reader, Object))
		{
			return nullptr;
		}
		return Object;
	}
}
