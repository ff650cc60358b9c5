#include "CoreTestUtils.h"

TEST(FStringCase, EqualityAndOrderIgnoreCaseButEqualsDoesNot)
{
	const FString Upper(TEXT("TrelvikConnector"));
	const FString Lower(TEXT("trelvikconnector"));
	EXPECT_TRUE(Upper == Lower);
	EXPECT_TRUE(Upper == TEXT("TRELVIKCONNECTOR"));
	EXPECT_FALSE(Upper.Equals(Lower));
	EXPECT_TRUE(Upper.Equals(Lower, ESearchCase::IgnoreCase));
	EXPECT_FALSE(Upper < Lower);
	EXPECT_FALSE(Lower < Upper);
	EXPECT_TRUE(FString(TEXT("apple")) < FString(TEXT("Banana")));
	EXPECT_EQ(GetTypeHash(Upper), GetTypeHash(Lower));
	EXPECT_LT(Upper.Compare(Lower), 0);
	// Non-ASCII letters fold too.
	EXPECT_TRUE(FString(TEXT("\u00C9T\u00C9")) == TEXT("\u00E9t\u00E9"));
}

TEST(FStringCase, SearchDefaultsIgnoreCase)
{
	const FString Path(TEXT("/Game/Blueprints/BP_Player.BP_Player"));
	EXPECT_TRUE(Path.StartsWith(TEXT("/game/")));
	EXPECT_FALSE(Path.StartsWith(TEXT("/game/"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Path.EndsWith(TEXT(".bp_player")));
	EXPECT_TRUE(Path.Contains(TEXT("blueprints")));
	EXPECT_FALSE(Path.Contains(TEXT("blueprints"), ESearchCase::CaseSensitive));
	EXPECT_EQ(Path.Find(TEXT("bp_")), 17);
	EXPECT_EQ(Path.Find(TEXT("bp_"), ESearchCase::IgnoreCase, ESearchDir::FromEnd), 27);
	EXPECT_EQ(Path.Find(TEXT("BP_"), ESearchCase::CaseSensitive, ESearchDir::FromStart, 18), 27);
	EXPECT_EQ(Path.Find(TEXT("")), INDEX_NONE);
	EXPECT_FALSE(Path.StartsWith(TEXT("")));
}

TEST(FStringHelpers, TableOfEdits)
{
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	const FString S(TEXT("Hello, World"));
	const FCase Cases[] = {
		{ S.Left(5), TEXT("Hello") },
		{ S.Left(-1), TEXT("") },
		{ S.Left(99), TEXT("Hello, World") },
		{ S.Right(5), TEXT("World") },
		{ S.LeftChop(7), TEXT("Hello") },
		{ S.RightChop(7), TEXT("World") },
		{ S.Mid(7), TEXT("World") },
		{ S.Mid(7, 2), TEXT("Wo") },
		{ S.Mid(-2, 4), TEXT("He") },
		{ S.Mid(50, 2), TEXT("") },
		{ S.Replace(TEXT("world"), TEXT("There")), TEXT("Hello, There") },
		{ S.Replace(TEXT("world"), TEXT("There"), ESearchCase::CaseSensitive), TEXT("Hello, World") },
		{ FString(TEXT("aaa")).Replace(TEXT("a"), TEXT("aa")), TEXT("aaaaaa") },
		{ FString(TEXT("  \t padded \r\n")).TrimStartAndEnd(), TEXT("padded") },
		{ FString(TEXT("  x ")).TrimStart(), TEXT("x ") },
		{ FString(TEXT("  x ")).TrimEnd(), TEXT("  x") },
		{ FString(TEXT("\"quoted\"")).TrimQuotes(), TEXT("quoted") },
		{ FString(TEXT("MiXeD")).ToUpper(), TEXT("MIXED") },
		{ FString(TEXT("MiXeD")).ToLower(), TEXT("mixed") },
		{ FString(TEXT("C:\\Dir")) / TEXT("File"), TEXT("C:\\Dir/File") },
		{ FString(TEXT("Dir/")) / TEXT("File"), TEXT("Dir/File") },
		{ FString(TEXT("Dir")) / TEXT("/File"), TEXT("Dir/File") },
		{ FString(TEXT("Dir")) / TEXT(""), TEXT("Dir/") },
		{ FString(TEXT("")) / TEXT("File"), TEXT("File") },
		{ FString::FromInt(-123), TEXT("-123") },
		{ FString::SanitizeFloat(1.0), TEXT("1.0") },
		{ FString::SanitizeFloat(0.25), TEXT("0.25") },
		{ FString::SanitizeFloat(-3.0, 0), TEXT("-3") },
		{ FString::SanitizeFloat(-0.0), TEXT("0.0") },
		{ FString::SanitizeFloat(2.5, 3), TEXT("2.500") },
		{ FString::FormatAsNumber(-1234567), TEXT("-1,234,567") },
		{ FString::Join(TArray<FString>{ TEXT("a"), TEXT("b"), TEXT("c") }, TEXT(", ")), TEXT("a, b, c") },
		{ FString(TEXT("abc")).Reverse(), TEXT("cba") },
		{ FString::ChrN(3, u'-'), TEXT("---") },
		{ FString(TEXT("a\\b\"c")).ReplaceCharWithEscapedChar(), TEXT("a\\\\b\\\"c") },
		{ FString(TEXT("a\\nb")).ReplaceEscapedCharWithChar(), TEXT("a\nb") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Actual.Equals(Case.Expected, ESearchCase::CaseSensitive)) << ToUtf8Std(Case.Actual) << " vs " << ToUtf8Std(Case.Expected);
	}
}

TEST(FStringHelpers, SplitAndParse)
{
	FString Left, Right;
	EXPECT_TRUE(FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right));
	EXPECT_EQ(Left, TEXT("Key"));
	EXPECT_EQ(Right, TEXT("Value=More"));
	EXPECT_TRUE(FString(TEXT("Key=Value=More")).Split(TEXT("="), &Left, &Right, ESearchCase::IgnoreCase, ESearchDir::FromEnd));
	EXPECT_EQ(Left, TEXT("Key=Value"));
	EXPECT_EQ(Right, TEXT("More"));
	EXPECT_FALSE(FString(TEXT("NoSeparator")).Split(TEXT("="), &Left, &Right));
	// Splitting a string into itself works.
	FString Self(TEXT("a.b"));
	EXPECT_TRUE(Self.Split(TEXT("."), &Self, nullptr));
	EXPECT_EQ(Self, TEXT("a"));

	TArray<FString> Parts;
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), true), 2);
	EXPECT_EQ(Parts, (TArray<FString>{ TEXT("a"), TEXT("b") }));
	EXPECT_EQ(FString(TEXT("a,,b,")).ParseIntoArray(Parts, TEXT(","), false), 4);
	EXPECT_EQ(Parts[1], TEXT(""));
	EXPECT_EQ(FString(TEXT("l1\r\nl2\nl3\r")).ParseIntoArrayLines(Parts), 3);
	EXPECT_EQ(Parts[2], TEXT("l3"));
	EXPECT_EQ(FString(TEXT(" a \t b\n")).ParseIntoArrayWS(Parts), 2);
}

TEST(FStringHelpers, NumbersAndPrefixes)
{
	struct FNumericCase
	{
		const TCHAR* Text;
		bool bNumeric;
	};
	const FNumericCase NumericCases[] = {
		{ TEXT("42"), true }, { TEXT("-4.5"), true }, { TEXT("+.5"), true }, { TEXT(""), false },
		{ TEXT("-"), false }, { TEXT("1.2.3"), false }, { TEXT("1e5"), false }, { TEXT("12a"), false },
	};
	for (const FNumericCase& Case : NumericCases)
	{
		EXPECT_EQ(FString(Case.Text).IsNumeric(), Case.bNumeric) << ToUtf8Std(FString(Case.Text));
	}
	EXPECT_EQ(FCString::Atoi(TEXT("  -17xyz")), -17);
	EXPECT_EQ(FCString::Atoi(TEXT("99999999999")), MAX_int32);
	EXPECT_DOUBLE_EQ(FCString::Atod(TEXT(" 2.5e3 ")), 2500.0);
	EXPECT_EQ(FCString::Atof(TEXT("junk")), 0.0f);
	EXPECT_EQ(FCString::Stricmp(TEXT("ABC"), TEXT("abc")), 0);
	EXPECT_TRUE(FChar::IsWhitespace(u'\u00A0'));
	EXPECT_EQ(FChar::ToLower(u'\u0416'), u'\u0436');
	int32 Parsed = 0;
	EXPECT_FALSE(LexTryParseString(Parsed, TEXT("12 ")));
	EXPECT_TRUE(LexTryParseString(Parsed, TEXT("-12")));
	EXPECT_EQ(Parsed, -12);

	FString Path(TEXT("/Game/Foo"));
	EXPECT_TRUE(Path.RemoveFromStart(TEXT("/GAME/")));
	EXPECT_EQ(Path, TEXT("Foo"));
	EXPECT_FALSE(Path.RemoveFromEnd(TEXT("bar")));
	EXPECT_TRUE(FString(TEXT("_TK_Deploy.py")).StartsWith(TEXT("_tk_")));
	EXPECT_TRUE(FString(TEXT("Texture_01.png")).MatchesWildcard(TEXT("texture_??.*")));
	EXPECT_FALSE(FString(TEXT("Texture.png")).MatchesWildcard(TEXT("*.jpg")));
}

TEST(FCStringIntegers, SignedAndUnsignedParsersAgreeOnPrefixesEndAndSaturation)
{
	struct FIntCase
	{
		const TCHAR* Text;
		int32 Base;
		int64 Signed;
		uint64 Unsigned;
		int32 Consumed; // characters up to the end pointer
	};
	const FIntCase Cases[] = {
		{ TEXT("  42 rest"), 10, 42, 42, 4 },
		{ TEXT("+7"), 10, 7, 7, 2 },
		{ TEXT("-7"), 10, -7, (uint64)-7, 2 },
		{ TEXT("0x1F"), 0, 31, 31, 4 },
		{ TEXT("0X1f"), 16, 31, 31, 4 },
		{ TEXT("0xg"), 16, 0, 0, 1 },          // no hex digit after 0x: only the 0 is read
		{ TEXT("017"), 0, 15, 15, 3 },          // leading 0 is octal for base 0
		{ TEXT("019"), 0, 1, 1, 2 },            // 9 is no octal digit
		{ TEXT("zz"), 36, 1295, 1295, 2 },
		{ TEXT("102"), 2, 2, 2, 2 },
		{ TEXT("  xyz"), 10, 0, 0, 0 },         // nothing read: end stays at the start
		{ TEXT("-"), 10, 0, 0, 0 },
		{ TEXT("9223372036854775807"), 10, MAX_int64, 9223372036854775807ull, 19 },
		{ TEXT("9223372036854775808"), 10, MAX_int64, 9223372036854775808ull, 19 },
		{ TEXT("-9223372036854775808"), 10, MIN_int64, (uint64)MIN_int64, 20 },
		{ TEXT("-9223372036854775809"), 10, MIN_int64, (uint64)MIN_int64, 20 },
		{ TEXT("18446744073709551615"), 10, MAX_int64, MAX_uint64, 20 },
		{ TEXT("18446744073709551616x"), 10, MAX_int64, MAX_uint64, 20 }, // saturates, digits still consumed
	};
	for (const FIntCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8Std(FString(Case.Text)));
		TCHAR* End = nullptr;
		EXPECT_EQ(FCString::Strtoi64(Case.Text, &End, Case.Base), Case.Signed);
		EXPECT_EQ(End - Case.Text, Case.Consumed);
		End = nullptr;
		EXPECT_EQ(FCString::Strtoui64(Case.Text, &End, Case.Base), Case.Unsigned);
		EXPECT_EQ(End - Case.Text, Case.Consumed);
	}
	EXPECT_EQ(FCStringAnsi::Strtoi64("0x7fffffff", nullptr, 0), 0x7fffffff);
	EXPECT_EQ(FCString::Strtoi(TEXT("-99999999999"), nullptr, 10), MIN_int32);
}

TEST(FStringStorage, AppendsGrowWithoutLosingText)
{
	FString Built;
	for (int32 I = 0; I < 1000; ++I)
	{
		Built.AppendChar(u'x');
		Built += TEXT("y");
	}
	EXPECT_EQ(Built.Len(), 2000);
	EXPECT_EQ((*Built)[Built.Len()], 0);
	// Appending a string to itself reads the old characters even though the buffer moves.
	FString Doubling(TEXT("ab"));
	for (int32 I = 0; I < 10; ++I)
	{
		Doubling += Doubling;
	}
	EXPECT_EQ(Doubling.Len(), 2048);
	EXPECT_EQ(Doubling.Right(2), TEXT("ab"));
	FString Empty;
	EXPECT_TRUE(Empty.IsEmpty());
	EXPECT_EQ(*Empty, FString(TEXT("")));
	EXPECT_EQ((*Empty)[0], 0);
	FString Cleared(TEXT("x"));
	Cleared.RemoveAt(0);
	EXPECT_TRUE(Cleared.IsEmpty());
	EXPECT_EQ(Cleared.GetCharArray().Num(), 0);
}
