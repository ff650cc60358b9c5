// The JSON reader: what it accepts and rejects, numbers, strings, depth, UTF-8 at the edges.
#include "JsonTestUtils.h"

#include "Headless/StringConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

using namespace JsonTest;

// Each text either parses (and then writes back compactly as given) or is refused. This table
// is the definition of what the reader takes.
TEST(JsonReader, AcceptRejectTable)
{
	struct FCase
	{
		const char* Text;
		const char* Compact; // null: the text must be refused
	};
	const FCase Cases[] = {
		// Accepted.
		{"{}", "{}"},
		{" \t\r\n{ \"a\" : 1 , \"b\":[ ] } \r\n", "{\"a\":1,\"b\":[]}"},
		{"[1,2,3]", "[1,2,3]"},
		{"\"x\"", "\"x\""},
		{"1", "1"},
		{"-0", "-0"},
		{"0.5", "0.5"},
		{"1e5", "100000"},
		{"1E-2", "0.01"},
		{"1.5e+3", "1500"},
		{"-12.75e1", "-127.5"},
		{"true", "true"},
		{"false", "false"},
		{"null", "null"},
		{"[true,false,null]", "[true,false,null]"},
		{"\"\\u00e9\\u00E9\"", "\"\xc3\xa9\xc3\xa9\""},
		{"\"\\/\\\"\\\\\\b\\f\\n\\r\\t\"", "\"/\\\"\\\\\\b\\f\\n\\r\\t\""},
		{"\"\\u0000\\u001F\"", "\"\\u0000\\u001f\""},
		{"{\"a\":1,\"a\":2}", "{\"a\":2}"},
		{"{\"a\":1,\"b\":2,\"A\":3}", "{\"a\":3,\"b\":2}"},
		{"\xef\xbb\xbf{}", "{}"},                 // a leading byte order mark is skipped
		{"\"raw\ttab\"", "\"raw\\ttab\""},          // raw control characters inside strings are taken
		{"1e-400", "0"},                            // underflow reads as zero
		{"123456789012345678901234567890", "1.2345678901234568e+29"},
		{"0.1000000000000000055511151231257827", "0.10000000000000001"},
		{"[[[]]]", "[[[]]]"},
		{"{\"\":\"\"}", "{\"\":\"\"}"},
		// Refused.
		{"", nullptr},
		{"   ", nullptr},
		{"{", nullptr},
		{"}", nullptr},
		{"[", nullptr},
		{"]", nullptr},
		{"{\"a\":1,}", nullptr},
		{"[1,]", nullptr},
		{"[,1]", nullptr},
		{"{,}", nullptr},
		{"{a:1}", nullptr},
		{"{'a':1}", nullptr},
		{"['a']", nullptr},
		{"{\"a\" 1}", nullptr},
		{"{\"a\":}", nullptr},
		{"{\"a\":1 \"b\":2}", nullptr},
		{"[1 2]", nullptr},
		{"{\"a\":1]", nullptr},
		{"[1}", nullptr},
		{"// comment\n{}", nullptr},
		{"/* comment */{}", nullptr},
		{"{}//", nullptr},
		{"{} x", nullptr},
		{"{}{}", nullptr},
		{"[1]]", nullptr},
		{"\"a\"b", nullptr},
		{"01", nullptr},
		{"-01", nullptr},
		{"00", nullptr},
		{"+1", nullptr},
		{".5", nullptr},
		{"1.", nullptr},
		{"1.e5", nullptr},
		{"1e", nullptr},
		{"1e+", nullptr},
		{"-", nullptr},
		{"- 1", nullptr},
		{"NaN", nullptr},
		{"Infinity", nullptr},
		{"-Infinity", nullptr},
		{"0x10", nullptr},
		{"1e400", nullptr},
		{"-1e400", nullptr},
		{"tru", nullptr},
		{"True", nullptr},
		{"nul", nullptr},
		{"nulll", nullptr},
		{"\"abc", nullptr},
		{"\"abc\\\"", nullptr},
		{"\"\\x41\"", nullptr},
		{"\"\\'\"", nullptr},
		{"\"\\u12\"", nullptr},
		{"\"\\u12G4\"", nullptr},
		{"\"\\", nullptr},
		{"\xef\xbb\xbf", nullptr},
	};
	for (const FCase& Case : Cases)
	{
		FString Error;
		const TSharedPtr<FJsonValue> Value = Parse(FromUtf8Std(Case.Text), &Error);
		if (Case.Compact)
		{
			ASSERT_TRUE(Value.IsValid()) << "refused: " << Case.Text << " -- " << Utf8(Error);
			EXPECT_EQ(Utf8(CompactValue(Value)), Case.Compact) << Case.Text;
		}
		else
		{
			EXPECT_FALSE(Value.IsValid()) << "accepted: " << Case.Text;
			EXPECT_FALSE(Error.IsEmpty()) << Case.Text;
		}
	}
}

TEST(JsonReader, DeserializeChecksTheRootKind)
{
	struct FCase
	{
		const char* Text;
		bool bObject;
		bool bArray;
	};
	const FCase Cases[] = {
		{"{\"a\":1}", true, false},
		{"[1]", false, true},
		{"[]", false, true},
		{"\"s\"", false, false},
		{"3", false, false},
		{"null", false, false},
		{"", false, false},
	};
	for (const FCase& Case : Cases)
	{
		TSharedPtr<FJsonObject> Object;
		EXPECT_EQ(FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(FromUtf8Std(Case.Text)), Object), Case.bObject) << Case.Text;
		EXPECT_EQ(Object.IsValid(), Case.bObject) << Case.Text;
		TArray<TSharedPtr<FJsonValue>> Array;
		EXPECT_EQ(FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(FromUtf8Std(Case.Text)), Array), Case.bArray) << Case.Text;
	}
}

TEST(JsonReader, ErrorMessageNamesLineAndColumn)
{
	FString Error;
	EXPECT_FALSE(Parse(FromUtf8Std("{\n  \"a\": x\n}"), &Error).IsValid());
	EXPECT_TRUE(Error.Contains(TEXT("line 2, column 8"))) << Utf8(Error);
}

// Deep nesting is an ordinary parse failure; nothing recurses on the native stack.
TEST(JsonReader, NestingLimit)
{
	const auto Nested = [](int32 Depth, const char* Open, const char* Inner, const char* Close)
	{
		std::string Text;
		for (int32 Index = 0; Index < Depth; ++Index)
		{
			Text += Open;
		}
		Text += Inner;
		for (int32 Index = 0; Index < Depth; ++Index)
		{
			Text += Close;
		}
		return FromUtf8Std(Text);
	};
	EXPECT_TRUE(Parse(Nested(JSON_MAX_NESTING_DEPTH, "[", "", "]")).IsValid());
	EXPECT_TRUE(Parse(Nested(JSON_MAX_NESTING_DEPTH, "{\"a\":", "1", "}")).IsValid());
	EXPECT_TRUE(Parse(Nested(JSON_MAX_NESTING_DEPTH - 1, "[", "{}", "]")).IsValid());

	FString Error;
	EXPECT_FALSE(Parse(Nested(JSON_MAX_NESTING_DEPTH + 1, "[", "", "]"), &Error).IsValid());
	EXPECT_TRUE(Error.Contains(TEXT("Nesting too deep"))) << Utf8(Error);
	EXPECT_FALSE(Parse(Nested(JSON_MAX_NESTING_DEPTH + 1, "{\"a\":", "1", "}")).IsValid());
	EXPECT_FALSE(Parse(Nested(JSON_MAX_NESTING_DEPTH, "[", "{}", "]")).IsValid());

	// Far deeper than any native stack would take, open and unclosed.
	EXPECT_FALSE(Parse(FromUtf8Std(std::string(1000000, '['))).IsValid());

	// What the reader built at the limit, the writer writes back unchanged.
	const FString AtLimit = Nested(JSON_MAX_NESTING_DEPTH - 1, "{\"a\":", "[]", "}");
	const TSharedPtr<FJsonValue> Deepest = Parse(AtLimit);
	ASSERT_TRUE(Deepest.IsValid());
	EXPECT_TRUE(CompactValue(Deepest).Equals(AtLimit, ESearchCase::CaseSensitive));
}

// Decimal texts with up to 17 significant digits must read as the nearest double (as strtod does).
TEST(JsonReader, NumbersReadAsTheNearestDouble)
{
	std::mt19937_64 Random(77);
	std::uniform_int_distribution<int32> Precision(1, 17);
	std::uniform_int_distribution<int32> Exponent(-330, 310);
	std::uniform_real_distribution<double> Mantissa(1.0, 10.0);
	for (int32 Index = 0; Index < 100000; ++Index)
	{
		char Buffer[64];
		std::snprintf(Buffer, sizeof(Buffer), "%.*g", Precision(Random), Mantissa(Random) * std::pow(10.0, Exponent(Random)));
		const double Expected = std::strtod(Buffer, nullptr);
		if (!std::isfinite(Expected) || std::isnan(Expected))
		{
			continue;
		}
		const TSharedPtr<FJsonValue> Value = Parse(FromUtf8Std(Buffer));
		ASSERT_TRUE(Value.IsValid()) << Buffer;
		ASSERT_EQ(Value->AsNumber(), Expected) << Buffer;
	}
}

// UTF-8 at the edges: bytes become FString text (UTF-16), parse, write back, and give the same bytes.
TEST(JsonReader, Utf8ThroughFString)
{
	const std::string Body = "{\"name\":\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xef\xbf\xbf\",\"k\xc3\xa9y\":[\"\xe4\xb8\xad\"]}";
	const FString Text = FromUtf8Std(Body);
	const TSharedPtr<FJsonObject> Object = ParseObject(Text);
	ASSERT_TRUE(Object.IsValid());
	const FString Name = Object->GetStringField(TEXT("name"));
	// c a f e-acute space euro space (surrogate pair) space U+FFFF
	EXPECT_EQ(Name.Len(), 11);
	EXPECT_EQ(static_cast<uint16>(Name[7]), 0xD83D);
	EXPECT_EQ(static_cast<uint16>(Name[8]), 0xDE00);
	EXPECT_EQ(ToUtf8Std(Compact(Object)), Body);

	// An escaped surrogate pair is the same text as the raw character.
	const TSharedPtr<FJsonObject> Escaped = ParseObject(FromUtf8Std("{\"e\":\"\\ud83d\\ude00\",\"r\":\"\xf0\x9f\x98\x80\"}"));
	ASSERT_TRUE(Escaped.IsValid());
	EXPECT_TRUE(Escaped->GetStringField(TEXT("e")).Equals(Escaped->GetStringField(TEXT("r")), ESearchCase::CaseSensitive));
	EXPECT_EQ(ToUtf8Std(Compact(Escaped)), "{\"e\":\"\xf0\x9f\x98\x80\",\"r\":\"\xf0\x9f\x98\x80\"}");

	// Bytes that are not UTF-8 become U+FFFD at the edge; the JSON around them is unharmed.
	const TSharedPtr<FJsonObject> Invalid = ParseObject(FromUtf8Std("{\"a\":\"x\xff\xc3y\xf0\x9f\"}"));
	ASSERT_TRUE(Invalid.IsValid());
	const FString Replaced = Invalid->GetStringField(TEXT("a"));
	ASSERT_GE(Replaced.Len(), 3);
	EXPECT_EQ(Replaced[0], TCHAR('x'));
	EXPECT_EQ(static_cast<uint16>(Replaced[1]), 0xFFFD);
	EXPECT_EQ(static_cast<uint16>(Replaced[Replaced.Len() - 1]), 0xFFFD);

	// A lone escaped surrogate is kept as that code unit.
	const TSharedPtr<FJsonValue> Lone = Parse(FromUtf8Std("\"a\\udc00b\""));
	ASSERT_TRUE(Lone.IsValid());
	const FString LoneText = Lone->AsString();
	ASSERT_EQ(LoneText.Len(), 3);
	EXPECT_EQ(static_cast<uint16>(LoneText[1]), 0xDC00);
}

TEST(JsonReader, LongStringsWithEscapesAcrossBlocks)
{
	std::string Source = "\"";
	std::string Expected;
	for (int32 Index = 0; Index < 5000; ++Index)
	{
		Source += "ab\\\"c\\n\xc3\xa9\\\\xyzw\\t";
		Expected += "ab\"c\n\xc3\xa9\\xyzw\t";
	}
	Source += "\"";
	const TSharedPtr<FJsonValue> Value = Parse(FromUtf8Std(Source));
	ASSERT_TRUE(Value.IsValid());
	EXPECT_EQ(ToUtf8Std(Value->AsString()), Expected);
	EXPECT_EQ(ToUtf8Std(CompactValue(Value)), Source);
}

TEST(JsonReader, ReaderKeepsItsOwnCopyOfTheText)
{
	TSharedPtr<TJsonReader<TCHAR>> Reader;
	{
		FString Body = FromUtf8Std("{\"path\":\"/Game/A.A\"}");
		Reader = TJsonReaderFactory<TCHAR>::Create(Body);
		Body = FromUtf8Std("garbage");
	}
	TSharedPtr<FJsonObject> Object;
	ASSERT_TRUE(FJsonSerializer::Deserialize(Reader.ToSharedRef(), Object));
	EXPECT_EQ(ToUtf8Std(Object->GetStringField(TEXT("PATH"))), "/Game/A.A");
}

// A repeated key keeps the first key's position and spelling and takes the last value, whether
// the object is small or large, and whatever the case of the letters (Latin-1 included).
TEST(JsonReader, RepeatedKeysInSmallAndLargeObjects)
{
	// "k0":0,"k1":1,... with a trailing comma; one index may hold another value.
	const auto Fields = [](int32 Count, int32 Replaced = -1, int32 Value = 0)
	{
		std::string Text;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Text += "\"k" + std::to_string(Index) + "\":" + std::to_string(Index == Replaced ? Value : Index) + ",";
		}
		return Text;
	};
	const auto Object = [](std::string FieldsText)
	{
		FieldsText.pop_back();
		return "{" + FieldsText + "}";
	};
	struct FCase
	{
		std::string Text;
		std::string Compact;
	};
	const FCase Cases[] = {
		{"{" + Fields(3) + "\"K1\":9}", Object(Fields(3, 1, 9))},
		{"{" + Fields(40) + "\"K1\":9}", Object(Fields(40, 1, 9))},
		{"{" + Fields(40) + "\"K39\":9,\"k0\":7}", Object(Fields(40, 39, 9)).replace(0, 7, "{\"k0\":7")},
		{Object(Fields(40)), Object(Fields(40))},
		{"{\"\xc3\x89t\xc3\xa9\":1,\"x\":2,\"\xc3\xa9T\xc3\x89\":3}", "{\"\xc3\x89t\xc3\xa9\":3,\"x\":2}"},
		{"{\"a\":1,\"ab\":2,\"AB\":3,\"a\":4,\"b\":5}", "{\"a\":4,\"ab\":3,\"b\":5}"},
		{"{\"a\":{\"x\":1,\"X\":2},\"b\":[{\"y\":1},{\"y\":2,\"Y\":3}]}", "{\"a\":{\"x\":2},\"b\":[{\"y\":1},{\"y\":3}]}"},
	};
	for (const FCase& Case : Cases)
	{
		const TSharedPtr<FJsonValue> Value = Parse(FromUtf8Std(Case.Text));
		ASSERT_TRUE(Value.IsValid()) << Case.Text;
		EXPECT_EQ(ToUtf8Std(CompactValue(Value)), Case.Compact) << Case.Text;
	}

	// Lookups find every field of a large object, ignoring case.
	const TSharedPtr<FJsonObject> Large = ParseObject(FromUtf8Std("{" + Fields(40) + "\"last\":true}"));
	ASSERT_TRUE(Large.IsValid());
	EXPECT_EQ(Large->Values.Num(), 41);
	EXPECT_EQ(Large->GetIntegerField(TEXT("K39")), 39);
	EXPECT_TRUE(Large->GetBoolField(TEXT("LAST")));
}

// The text is parsed when the reader is made; the reader hands its value out once, as a stream
// would. A root of the wrong kind is not taken, so the right kind can still be asked for.
TEST(JsonReader, ReaderGivesItsValueOnce)
{
	TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(FromUtf8Std("[1,2]"));
	TSharedPtr<FJsonObject> Object;
	EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object));
	EXPECT_TRUE(Reader->GetErrorMessage().Contains(TEXT("not an object"))) << Utf8(Reader->GetErrorMessage());
	TArray<TSharedPtr<FJsonValue>> Array;
	ASSERT_TRUE(FJsonSerializer::Deserialize(Reader, Array));
	EXPECT_EQ(Array.Num(), 2);
	EXPECT_TRUE(Reader->GetErrorMessage().IsEmpty());
	TArray<TSharedPtr<FJsonValue>> Again;
	EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Again));
	EXPECT_FALSE(Reader->GetErrorMessage().IsEmpty());

	// A text that does not parse gives the same error every time it is asked.
	TSharedRef<TJsonReader<TCHAR>> Bad = TJsonReaderFactory<TCHAR>::Create(FromUtf8Std("{\"a\":}"));
	TSharedPtr<FJsonValue> Value;
	EXPECT_FALSE(FJsonSerializer::Deserialize(Bad, Value));
	const FString First = Bad->GetErrorMessage();
	EXPECT_FALSE(FJsonSerializer::Deserialize(Bad, Value));
	EXPECT_TRUE(Bad->GetErrorMessage().Equals(First, ESearchCase::CaseSensitive));
	EXPECT_EQ(Bad->GetLineNumber(), 1u);
	EXPECT_EQ(Bad->GetCharacterNumber(), 6u);

	// A reader made from a moved-in text works the same.
	FString Moved = FromUtf8Std("{\"k\":\"v\"}");
	TSharedRef<TJsonReader<TCHAR>> FromMoved = TJsonReaderFactory<TCHAR>::Create(MoveTemp(Moved));
	ASSERT_TRUE(FJsonSerializer::Deserialize(FromMoved, Object));
	EXPECT_EQ(ToUtf8Std(Object->GetStringField(TEXT("k"))), "v");
}

// Strings with escapes are decoded in a buffer that grows; escapes at the very start and end,
// back to back, and strings far longer than the first buffer.
TEST(JsonReader, EscapedStringsOfEveryLength)
{
	for (const int32 Length : {1, 7, 8, 9, 255, 256, 257, 1000, 70000})
	{
		std::string Source = "\"\\n";
		std::string Expected = "\n";
		for (int32 Index = 0; Index < Length; ++Index)
		{
			const char C = static_cast<char>('a' + Index % 26);
			Source += C;
			Expected += C;
			if (Index % 97 == 0)
			{
				Source += "\\t\\\"";
				Expected += "\t\"";
			}
		}
		Source += "\\u0041\"";
		Expected += "A";
		const TSharedPtr<FJsonValue> Value = Parse(FromUtf8Std(Source));
		ASSERT_TRUE(Value.IsValid()) << Length;
		EXPECT_EQ(ToUtf8Std(Value->AsString()), Expected) << Length;
	}
}

// String values made by the reader keep their characters next to the value; they must behave as
// any other string value everywhere: getters and conversions, comparison, writing, sharing into
// other objects after the parsed tree is gone, and every length (empty, short, long, escaped).
TEST(JsonReader, ParsedStringsBehaveAsAnyOther)
{
	struct FCase
	{
		std::string Json;     // the string as it appears in the text
		std::u16string Text;  // what it holds
	};
	const FCase Cases[] = {
		{"\"\"", u""},
		{"\"a\"", u"a"},
		{"\"12.5\"", u"12.5"},
		{"\"TRUE\"", u"TRUE"},
		{"\"tab\\there \\u00e9\"", u"tab\there \u00e9"},
		{"\"" + std::string(40000, 'x') + "\"", std::u16string(40000, u'x')},
	};
	TSharedPtr<FJsonObject> Keeper = MakeShared<FJsonObject>();
	for (const FCase& Case : Cases)
	{
		const FString Expected(reinterpret_cast<const TCHAR*>(Case.Text.c_str()));
		TSharedPtr<FJsonValue> Kept;
		{
			const TSharedPtr<FJsonObject> Parsed = ParseObject(FromUtf8Std("{\"s\":" + Case.Json + ",\"n\":[" + Case.Json + "]}"));
			ASSERT_TRUE(Parsed.IsValid()) << Case.Json.substr(0, 40);
			EXPECT_TRUE(Parsed->GetStringField(TEXT("s")).Equals(Expected, ESearchCase::CaseSensitive));
			Kept = Parsed->TryGetField(TEXT("s"));
			Keeper->SetField(TEXT("copy"), Parsed->GetArrayField(TEXT("n"))[0]);
		}
		// The tree is gone; the values live on in their new owners.
		ASSERT_TRUE(Kept.IsValid());
		EXPECT_EQ(Kept->Type, EJson::String);
		EXPECT_TRUE(Kept->AsString().Equals(Expected, ESearchCase::CaseSensitive));
		EXPECT_EQ(Kept->AsString().Len(), Expected.Len());
		EXPECT_EQ(*Kept, FJsonValueString(Expected));
		EXPECT_TRUE(Keeper->GetStringField(TEXT("copy")).Equals(Expected, ESearchCase::CaseSensitive));
		double Number = 0.0;
		EXPECT_EQ(Kept->TryGetNumber(Number), Case.Text == u"12.5");
		bool bFlag = false;
		EXPECT_EQ(Kept->TryGetBool(bFlag), Case.Text == u"TRUE");
		EXPECT_EQ(CompactValue(Kept), CompactValue(MakeShared<FJsonValueString>(Expected)));
		FString Copy;
		ASSERT_TRUE(Kept->TryGetString(Copy));
		Copy += TEXT("!");
		EXPECT_TRUE(Kept->AsString().Equals(Expected, ESearchCase::CaseSensitive)) << "a copy must not share the characters";
	}
}
