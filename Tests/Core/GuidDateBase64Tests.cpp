#include "CoreTestUtils.h"

#include "Misc/Base64.h"
#include "Misc/DateTime.h"
#include "Misc/Guid.h"

TEST(FGuid, TextFormatsAndParsing)
{
	const FGuid Guid(0x01234567, 0x89ABCDEF, 0xFEDCBA98, 0x76543210);
	struct FCase
	{
		EGuidFormats Format;
		const TCHAR* Text;
	};
	const FCase Cases[] = {
		{ EGuidFormats::Digits, TEXT("0123456789ABCDEFFEDCBA9876543210") },
		{ EGuidFormats::DigitsLower, TEXT("0123456789abcdeffedcba9876543210") },
		{ EGuidFormats::DigitsWithHyphens, TEXT("01234567-89AB-CDEF-FEDC-BA9876543210") },
		{ EGuidFormats::DigitsWithHyphensInBraces, TEXT("{01234567-89AB-CDEF-FEDC-BA9876543210}") },
		{ EGuidFormats::DigitsWithHyphensInParentheses, TEXT("(01234567-89AB-CDEF-FEDC-BA9876543210)") },
		{ EGuidFormats::UniqueObjectGuid, TEXT("01234567-89ABCDEF-FEDCBA98-76543210") },
		{ EGuidFormats::HexValuesInBraces, TEXT("{0x01234567,0x89AB,0xCDEF,{0xFE,0xDC,0xBA,0x98,0x76,0x54,0x32,0x10}}") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Guid.ToString(Case.Format).Equals(Case.Text, ESearchCase::CaseSensitive)) << ToUtf8Std(Guid.ToString(Case.Format));
		FGuid Parsed;
		EXPECT_TRUE(FGuid::Parse(Case.Text, Parsed)) << ToUtf8Std(FString(Case.Text));
		EXPECT_EQ(Parsed, Guid);
		EXPECT_TRUE(FGuid::ParseExact(Case.Text, Case.Format, Parsed));
	}
	EXPECT_EQ(Guid.ToString(), Guid.ToString(EGuidFormats::Digits));
	EXPECT_EQ(Guid.ToString(EGuidFormats::Short).Len(), 22);
	EXPECT_EQ(Guid.ToString(EGuidFormats::Base36Encoded).Len(), 25);

	FGuid Rejected(1, 2, 3, 4);
	const TCHAR* Bad[] = { TEXT(""), TEXT("0123456789ABCDEFFEDCBA987654321"), TEXT("0123456789ABCDEFFEDCBA987654321G"), TEXT("01234567-89AB-CDEF-FEDC_BA9876543210"), TEXT("{01234567-89AB-CDEF-FEDC-BA9876543210)") };
	for (const TCHAR* Text : Bad)
	{
		EXPECT_FALSE(FGuid::Parse(Text, Rejected)) << ToUtf8Std(FString(Text));
	}
	EXPECT_EQ(Rejected, FGuid(1, 2, 3, 4));
	EXPECT_FALSE(FGuid(FString(TEXT("nonsense"))).IsValid());
}

TEST(FGuid, NewGuidsAreRandomVersionFour)
{
	TSet<FGuid> Seen;
	for (int32 I = 0; I < 200; ++I)
	{
		const FGuid Guid = FGuid::NewGuid();
		EXPECT_TRUE(Guid.IsValid());
		const FString Text = Guid.ToString(EGuidFormats::DigitsWithHyphens);
		EXPECT_EQ(Text[14], u'4');
		EXPECT_TRUE(Text[19] == u'8' || Text[19] == u'9' || Text[19] == u'A' || Text[19] == u'B');
		Seen.Add(Guid);
	}
	EXPECT_EQ(Seen.Num(), 200);
	FGuid Guid = FGuid::NewGuid();
	Guid.Invalidate();
	EXPECT_FALSE(Guid.IsValid());
	EXPECT_EQ(FGuid::NewDeterministicGuid(TEXT("/Game/A")), FGuid::NewDeterministicGuid(TEXT("/Game/A")));
	EXPECT_NE(FGuid::NewDeterministicGuid(TEXT("/Game/A")), FGuid::NewDeterministicGuid(TEXT("/Game/B")));
}

TEST(FDateTime, TextsAndCalendar)
{
	const FDateTime Moment(2024, 2, 29, 13, 5, 9, 42);
	EXPECT_EQ(Moment.ToString(), TEXT("2024.02.29-13.05.09"));
	EXPECT_EQ(Moment.ToString(TEXT("%Y-%m-%d %H:%M:%S.%s %A %h %D %y %%")), TEXT("2024-02-29 13:05:09.042 PM 01 060 24 %"));
	EXPECT_EQ(Moment.ToIso8601(), TEXT("2024-02-29T13:05:09.042Z"));
	EXPECT_EQ(Moment.ToHttpDate(), TEXT("Thu, 29 Feb 2024 13:05:09 GMT"));
	EXPECT_EQ(Moment.GetDayOfWeek(), EDayOfWeek::Thursday);
	EXPECT_EQ(FDateTime(1970, 1, 1).ToUnixTimestamp(), 0);
	EXPECT_EQ(FDateTime::FromUnixTimestamp(86400 * 365).GetYear(), 1971);
	EXPECT_EQ(FDateTime(1, 1, 1).GetTicks(), 0);
	EXPECT_EQ(FDateTime::DaysInMonth(1900, 2), 28);
	EXPECT_EQ(FDateTime::DaysInMonth(2000, 2), 29);
	EXPECT_FALSE(FDateTime::Validate(2023, 2, 29, 0, 0, 0, 0));

	FDateTime Parsed;
	EXPECT_TRUE(FDateTime::Parse(Moment.ToString(), Parsed));
	EXPECT_EQ(Parsed, FDateTime(2024, 2, 29, 13, 5, 9));
	EXPECT_TRUE(FDateTime::ParseIso8601(TEXT("2024-02-29T13:05:09.042Z"), Parsed));
	EXPECT_EQ(Parsed, Moment);
	EXPECT_TRUE(FDateTime::ParseIso8601(TEXT("2024-02-29T15:05:09+02:00"), Parsed));
	EXPECT_EQ(Parsed, FDateTime(2024, 2, 29, 13, 5, 9));
	EXPECT_TRUE(FDateTime::ParseHttpDate(TEXT("Thu, 29 Feb 2024 13:05:09 GMT"), Parsed));
	EXPECT_FALSE(FDateTime::ParseIso8601(TEXT("2024-13-01"), Parsed));
	EXPECT_FALSE(FDateTime::Parse(TEXT("yesterday"), Parsed));

	const FTimespan Span = FDateTime(2024, 3, 1, 0, 0, 1) - FDateTime(2024, 2, 29, 23, 59, 59, 500);
	EXPECT_EQ(Span.ToString(), TEXT("+00:00:01.500"));
	EXPECT_EQ(FTimespan::FromHours(-26.5).ToString(), TEXT("-1.02:30:00.000"));
	FTimespan ParsedSpan;
	EXPECT_TRUE(FTimespan::Parse(TEXT("-1.02:30:00.000"), ParsedSpan));
	EXPECT_EQ(ParsedSpan, FTimespan::FromHours(-26.5));
	const FDateTime Now = FDateTime::UtcNow();
	EXPECT_GE(Now.GetYear(), 2024);
}

TEST(FBase64, RoundTripAndRejects)
{
	struct FCase
	{
		std::string Plain;
		const TCHAR* Encoded;
	};
	const FCase Cases[] = {
		{ "", TEXT("") },
		{ "f", TEXT("Zg==") },
		{ "fo", TEXT("Zm8=") },
		{ "foo", TEXT("Zm9v") },
		{ "foob", TEXT("Zm9vYg==") },
		{ std::string("\x00\xFF\xFE", 3), TEXT("AP/+") },
	};
	for (const FCase& Case : Cases)
	{
		TArray<uint8> Bytes((const uint8*)Case.Plain.data(), (int32)Case.Plain.size());
		EXPECT_EQ(FBase64::Encode(Bytes), Case.Encoded);
		TArray<uint8> Decoded;
		EXPECT_TRUE(FBase64::Decode(FString(Case.Encoded), Decoded));
		EXPECT_EQ(Decoded, Bytes);
	}
	EXPECT_EQ(FBase64::Encode(FString(TEXT("\u00E9"))), TEXT("w6k="));
	FString DecodedText;
	EXPECT_TRUE(FBase64::Decode(TEXT("w6k="), DecodedText));
	EXPECT_EQ(DecodedText, TEXT("\u00E9"));
	EXPECT_EQ(FBase64::Encode(TArray<uint8>{ 0xFB, 0xFF }, EBase64Mode::UrlSafe), TEXT("-_8="));

	TArray<uint8> Junk = { 1, 2, 3 };
	const TCHAR* Invalid[] = { TEXT("Zg="), TEXT("Zg=A"), TEXT("Z==="), TEXT("===="), TEXT("Zm9v!A=="), TEXT("Zm 9v"), TEXT("-_8="),
		// Padding before the last group; a bad character within a long text; a character whose low byte is a letter.
		TEXT("Zg==Zm9v"), TEXT("Zm9vZm9vZm9v!m9vZm9v"), TEXT("Zm9v\u0141m9v") };
	for (const TCHAR* Text : Invalid)
	{
		EXPECT_FALSE(FBase64::Decode(FString(Text), Junk)) << ToUtf8Std(FString(Text));
		EXPECT_TRUE(Junk.IsEmpty());
		Junk = { 1 };
	}
	// Large input round trip.
	TArray<uint8> Big;
	for (int32 I = 0; I < 100000; ++I)
	{
		Big.Add((uint8)(I * 31));
	}
	TArray<uint8> BigBack;
	EXPECT_TRUE(FBase64::Decode(FBase64::Encode(Big), BigBack));
	EXPECT_EQ(BigBack, Big);
}
