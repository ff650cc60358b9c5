#include "CoreTestUtils.h"

#include "Containers/StringConv.h"

namespace
{
	std::u16string ToU16(const FString& S) { return std::u16string(*S, (size_t)S.Len()); }
}

TEST(StringConv, Utf8DecodingTable)
{
	struct FCase
	{
		const char* Name;
		std::string Utf8;
		std::u16string Expected;
	};
	const FCase Cases[] = {
		{ "ascii", "Hello", u"Hello" },
		{ "two-byte", "\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9" },
		{ "three-byte", "\xE2\x80\x94", u"\u2014" },
		{ "outside the BMP becomes a surrogate pair", "\xF0\x9F\x98\x80", u"\xD83D\xDE00" },
		{ "lone continuation byte", "a\x80" "b", u"a\uFFFDb" },
		{ "truncated sequence at the end", "a\xE2\x82", u"a\uFFFD" },
		{ "truncated sequence before ASCII", "\xE2\x82z", u"\uFFFDz" },
		{ "overlong encoding of '/'", "\xC0\xAF", u"\uFFFD\uFFFD" },
		{ "encoded surrogate is invalid", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD" },
		{ "above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD" },
		{ "invalid lead byte", "\xFF" "x", u"\uFFFDx" },
		{ "long ASCII run with a tail", "abcdefghijklmnopqrstuvwxyz\xC3\xA9", u"abcdefghijklmnopqrstuvwxyz\u00E9" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(ToU16(FromUtf8Std(Case.Utf8)), Case.Expected) << Case.Name;
		FUTF8ToTCHAR Conv(Case.Utf8.data(), (int32)Case.Utf8.size());
		EXPECT_EQ(std::u16string(Conv.Get(), (size_t)Conv.Length()), Case.Expected) << Case.Name;
	}
}

TEST(StringConv, Utf16EncodingTable)
{
	struct FCase
	{
		const char* Name;
		std::u16string Utf16;
		std::string Expected;
	};
	const FCase Cases[] = {
		{ "ascii", u"abc", "abc" },
		{ "latin", u"\u00E9", "\xC3\xA9" },
		{ "em dash", u"\u2014", "\xE2\x80\x94" },
		{ "surrogate pair becomes four bytes", u"\xD83D\xDE00", "\xF0\x9F\x98\x80" },
		{ "lone high surrogate", u"a\xD83D" "b", "a\xEF\xBF\xBD" "b" },
		{ "lone low surrogate", u"\xDE00", "\xEF\xBF\xBD" },
		{ "high surrogate at the end", u"x\xD83D", "x\xEF\xBF\xBD" },
	};
	for (const FCase& Case : Cases)
	{
		const FString Source(Case.Utf16);
		EXPECT_EQ(ToUtf8Std(Source), Case.Expected) << Case.Name;
		FTCHARToUTF8 Conv(*Source, Source.Len());
		EXPECT_EQ(std::string(Conv.Get(), (size_t)Conv.Length()), Case.Expected) << Case.Name;
		EXPECT_EQ(UE::Core::Private::TCharToUtf8Length(*Source, Source.Len()), (int32)Case.Expected.size()) << Case.Name;
	}
}

// The converters take runs of ASCII in blocks: every case of the tables above, placed at each
// position of a block (after 0..40 ASCII characters, with 0..17 after it), converts as it does alone.
TEST(StringConv, SpecialCharactersAtEveryPositionOfABlock)
{
	struct FCase
	{
		std::u16string Utf16;
		std::string Utf8;
	};
	const FCase Cases[] = {
		{ u"\u00E9", "\xC3\xA9" },
		{ u"\u2014", "\xE2\x80\x94" },
		{ u"\xD83D\xDE00", "\xF0\x9F\x98\x80" },
		{ u"\xD83D", "\xEF\xBF\xBD" },
		{ u"\xDE00", "\xEF\xBF\xBD" },
		{ u"\u007F\u0080\u07FF\u0800\uFFFF", "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF" },
	};
	for (const FCase& Case : Cases)
	{
		for (int32 Before = 0; Before <= 40; ++Before)
		{
			for (int32 After = 0; After <= 17; ++After)
			{
				const std::u16string Utf16 = std::u16string((size_t)Before, u'a') + Case.Utf16 + std::u16string((size_t)After, u'z');
				const std::string Utf8 = std::string((size_t)Before, 'a') + Case.Utf8 + std::string((size_t)After, 'z');
				const FString Source(Utf16);
				ASSERT_EQ(ToUtf8Std(Source), Utf8) << Case.Utf8 << " after " << Before << ", before " << After;
				ASSERT_EQ(UE::Core::Private::TCharToUtf8Length(*Source, Source.Len()), (int32)Utf8.size());
				// The ASCII prefix first, then the rest: the same bytes, nothing written past them.
				std::string Pieces(Utf8.size() + 1, '#');
				const int32 Ascii = UE::Core::Private::TCharToUtf8AsciiPrefix(*Source, Source.Len(), (UTF8CHAR*)Pieces.data());
				ASSERT_EQ(Ascii, Before + (Case.Utf16[0] < 0x80 ? 1 : 0));
				UE::Core::Private::TCharToUtf8(*Source + Ascii, Source.Len() - Ascii, (UTF8CHAR*)Pieces.data() + Ascii);
				ASSERT_EQ(Pieces, Utf8 + "#");
				if (Case.Utf16 != u"\xD83D" && Case.Utf16 != u"\xDE00")
				{
					ASSERT_EQ(ToU16(FromUtf8Std(Utf8)), Utf16) << Case.Utf8 << " after " << Before << ", before " << After;
				}
			}
		}
	}
}

TEST(StringConv, RoundTripsEveryCodePointClass)
{
	// One character of each UTF-8 length, plus the edges of the BMP and of Unicode.
	const std::u16string Text = u"A\u00FF\u0800\uFFFD\xD800\xDC00\xDBFF\xDFFF";
	const FString Original(Text);
	EXPECT_EQ(FromUtf8Std(ToUtf8Std(Original)), Original);
	EXPECT_TRUE(FromUtf8Std(ToUtf8Std(Original)).Equals(Original, ESearchCase::CaseSensitive));
}

TEST(StringConv, MacrosAndConstructors)
{
	const FString FromUtf8("caf\xC3\xA9");
	EXPECT_EQ(FromUtf8.Len(), 4);
	EXPECT_EQ(FromUtf8[3], u'\u00E9');
	EXPECT_STREQ(TCHAR_TO_UTF8(*FromUtf8), "caf\xC3\xA9");
	EXPECT_EQ(FString(UTF8_TO_TCHAR("x\xE2\x80\x94y")).Len(), 3);
	// ANSI is 7-bit: other characters become '?', and bytes map to the same code units.
	EXPECT_STREQ(TCHAR_TO_ANSI(TEXT("a\u00E9\xD83D\xDE00")), "a??");
	EXPECT_EQ(FString(ANSI_TO_TCHAR("\xE9")).Len(), 1);
	EXPECT_EQ(FString(ANSI_TO_TCHAR("\xE9"))[0], u'\u00E9');
	// A conversion stops at a zero byte when no length is given.
	EXPECT_EQ(FString(UTF8_TO_TCHAR("ab\0cd")), TEXT("ab"));
	// With a length, zero bytes are characters like any other.
	EXPECT_EQ(FString(5, "ab\0cd").Len(), 5);
	EXPECT_EQ(FString(std::u16string(u"wide")), TEXT("wide"));
	EXPECT_EQ(StringCast<UTF8CHAR>(TEXT("\u00E9")).Length(), 2);
	// Long strings go past the inline buffer of the conversion.
	const FString Long = FString::ChrN(1000, u'\u00E9');
	EXPECT_EQ(FTCHARToUTF8(*Long).Length(), 2000);
}

TEST(StringConv, ArbitraryBytesNeverBreakTheDecoder)
{
	// Random byte strings (fixed seed): decoding never reads past the input, never yields a lone
	// surrogate, and re-encoding gives valid UTF-8 that decodes to the same text.
	uint32 State = 12345;
	auto Next = [&State]() {
		State ^= State << 13;
		State ^= State >> 17;
		State ^= State << 5;
		return State;
	};
	for (int32 Round = 0; Round < 2000; ++Round)
	{
		const int32 Length = (int32)(Next() % 24);
		std::string Bytes;
		for (int32 I = 0; I < Length; ++I)
		{
			// Bias towards the interesting ranges: ASCII, continuation bytes and lead bytes.
			const uint32 Pick = Next();
			Bytes.push_back((char)((Pick & 3) == 0 ? (Pick >> 8) % 0x80 : 0x80 + (Pick >> 8) % 0x80));
		}
		const FString Decoded = FromUtf8Std(Bytes);
		EXPECT_LE(Decoded.Len(), Length);
		for (int32 I = 0; I < Decoded.Len(); ++I)
		{
			const uint32 C = Decoded[I];
			if (C >= 0xD800 && C <= 0xDBFF)
			{
				ASSERT_LT(I + 1, Decoded.Len());
				ASSERT_TRUE(Decoded[I + 1] >= 0xDC00 && Decoded[I + 1] <= 0xDFFF);
				++I;
			}
			else
			{
				ASSERT_FALSE(C >= 0xDC00 && C <= 0xDFFF);
			}
		}
		const std::string Reencoded = ToUtf8Std(Decoded);
		EXPECT_TRUE(FromUtf8Std(Reencoded).Equals(Decoded, ESearchCase::CaseSensitive));
		EXPECT_EQ(ToUtf8Std(FromUtf8Std(Reencoded)), Reencoded);
	}
}
