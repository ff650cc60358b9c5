// The JSON writers: exact text of values (compact and pretty), numbers, escaping, the streaming API.
#include "JsonTestUtils.h"

#include "Headless/StringConv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <thread>

using namespace JsonTest;

namespace
{
	// Short builders keep the tables readable. Text goes through Str, so its literals must be
	// ASCII.
	TSharedPtr<FJsonValue> Num(double Value) { return MakeShared<FJsonValueNumber>(Value); }
	TSharedPtr<FJsonValue> Text(const char* Value) { return MakeShared<FJsonValueString>(Str(Value)); }
	TSharedPtr<FJsonValue> Bool(bool Value) { return MakeShared<FJsonValueBoolean>(Value); }
	TSharedPtr<FJsonValue> Null() { return MakeShared<FJsonValueNull>(); }
	// Keeps the elements in order, null pointers included; the "null pointers write null" case
	// depends on that.
	TSharedPtr<FJsonValue> Arr(std::initializer_list<TSharedPtr<FJsonValue>> Elements)
	{
		TArray<TSharedPtr<FJsonValue>> Array;
		for (const TSharedPtr<FJsonValue>& Element : Elements)
		{
			Array.Add(Element);
		}
		return MakeShared<FJsonValueArray>(Array);
	}
	// Fields are set in list order, and the tables expect the writers to emit them in that order.
	TSharedPtr<FJsonObject> Obj(std::initializer_list<std::pair<const char*, TSharedPtr<FJsonValue>>> Fields)
	{
		TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
		for (const auto& Field : Fields)
		{
			Object->SetField(Str(Field.first), Field.second);
		}
		return Object;
	}
	TSharedPtr<FJsonValue> ObjV(std::initializer_list<std::pair<const char*, TSharedPtr<FJsonValue>>> Fields)
	{
		return MakeShared<FJsonValueObject>(Obj(Fields));
	}

	// Gives the reference text that every finite number must match. 64 bytes is ample, since the
	// longest %.17g form, such as -1.7976931348623157e+308, is 24 characters.
	std::string Printf17g(double Value)
	{
		char Buffer[64];
		std::snprintf(Buffer, sizeof(Buffer), "%.17g", Value);
		return Buffer;
	}
}

// Whole documents: the compact and the pretty text the writers give. This table is the definition
// of the pretty layout: tabs, CR LF, ": " before scalars and arrays, an object value on its own line
// under its key, and {} / [] for empty containers.
TEST(JsonWriter, DocumentTable)
{
	struct FCase
	{
		const char* Name;
		TSharedPtr<FJsonValue> Value;
		const char* Compact;
		const char* Pretty;
	};
	const FCase Cases[] = {
		{"empty object", ObjV({}), "{}", "{}"},
		{"empty array", Arr({}), "[]", "[]"},
		{"one field", ObjV({{"a", Num(1)}}), "{\"a\":1}", "{\r\n\t\"a\": 1\r\n}"},
		{"empty containers as fields", ObjV({{"a", Arr({})}, {"o", ObjV({})}}),
			"{\"a\":[],\"o\":{}}",
			"{\r\n\t\"a\": [],\r\n\t\"o\":\r\n\t{}\r\n}"},
		{"scalars", ObjV({{"n", Num(30010)}, {"f", Num(0.1)}, {"s", Text("x")}, {"t", Bool(true)}, {"u", Bool(false)}, {"z", Null()}}),
			"{\"n\":30010,\"f\":0.10000000000000001,\"s\":\"x\",\"t\":true,\"u\":false,\"z\":null}",
			"{\r\n\t\"n\": 30010,\r\n\t\"f\": 0.10000000000000001,\r\n\t\"s\": \"x\",\r\n\t\"t\": true,\r\n\t\"u\": false,\r\n\t\"z\": null\r\n}"},
		{"nesting", ObjV({{"list", Arr({Num(1), ObjV({{"k", Text("v")}}), Arr({})})}, {"obj", ObjV({{"c", Arr({Num(2.5)})}})}}),
			"{\"list\":[1,{\"k\":\"v\"},[]],\"obj\":{\"c\":[2.5]}}",
			"{\r\n\t\"list\": [\r\n\t\t1,\r\n\t\t{\r\n\t\t\t\"k\": \"v\"\r\n\t\t},\r\n\t\t[]\r\n\t],\r\n"
			"\t\"obj\":\r\n\t{\r\n\t\t\"c\": [\r\n\t\t\t2.5\r\n\t\t]\r\n\t}\r\n}"},
		{"root array", Arr({Num(1), Text("a"), Arr({Null()})}), "[1,\"a\",[null]]",
			"[\r\n\t1,\r\n\t\"a\",\r\n\t[\r\n\t\tnull\r\n\t]\r\n]"},
		{"bare string", Text("hi"), "\"hi\"", "\"hi\""},
		{"bare number", Num(-2.5), "-2.5", "-2.5"},
		{"number text kept as written", ObjV({{"id", MakeShared<FJsonValueNumberString>(Str("12345678901234567890"))}, {"e", MakeShared<FJsonValueNumberString>(Str("1.50E+3"))}}),
			"{\"id\":12345678901234567890,\"e\":1.50E+3}", "{\r\n\t\"id\": 12345678901234567890,\r\n\t\"e\": 1.50E+3\r\n}"},
		{"null pointers write null", Arr({TSharedPtr<FJsonValue>(), MakeShared<FJsonValueObject>(TSharedPtr<FJsonObject>())}), "[null,null]",
			"[\r\n\tnull,\r\n\tnull\r\n]"},
	};
	// Each case goes through the value overload in both layouts. Object roots also go through the
	// object overloads, which must give identical text.
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Utf8(CompactValue(Case.Value)), Case.Compact) << Case.Name;
		EXPECT_EQ(Utf8(PrettyValue(Case.Value)), Case.Pretty) << Case.Name;
		if (Case.Value->Type == EJson::Object)
		{
			EXPECT_EQ(Utf8(Compact(Case.Value->AsObject())), Case.Compact) << Case.Name << " (object overload)";
			EXPECT_EQ(Utf8(Pretty(Case.Value->AsObject())), Case.Pretty) << Case.Name << " (object overload)";
		}
	}
}

TEST(JsonWriter, ReplyTextIsOneLineWithoutSpaces)
{
	// The compact writer keeps the reply on one line: the newline inside the string is written as
	// the two characters \n, and there are no spaces after ':' or ','.
	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	Reply->SetStringField(TEXT("text"), Str("line one\nline two"));
	Reply->SetNumberField(TEXT("count"), 3);
	EXPECT_EQ(Utf8(Compact(Reply)), "{\"text\":\"line one\\nline two\",\"count\":3}");
}

TEST(JsonWriter, NumberTable)
{
	struct FCase
	{
		double Value;
		const char* Text;
	};
	// %.17g switches to an exponent only when the decimal exponent is below -4 or at least 17. So
	// 1e16 is written in full digits, while 1e17 and 1e-7 use e+17 and e-08.
	const FCase Cases[] = {
		{30010.0, "30010"},
		{0.1, "0.10000000000000001"},
		{2.5, "2.5"},
		{1e21, "1e+21"},
		{1e-7, "9.9999999999999995e-08"},
		{-3.0, "-3"},
		{0.0, "0"},
		{-0.0, "-0"},
		{1.0 / 3.0, "0.33333333333333331"},
		{9007199254740992.0, "9007199254740992"},
		{-9007199254740994.0, "-9007199254740994"},
		{1e16, "10000000000000000"},
		{1e17, "1e+17"},
		{123456789012345678.0, "1.2345678901234568e+17"},
		{1234567.891, "1234567.8910000001"},
		{std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
		{std::numeric_limits<double>::denorm_min(), "4.9406564584124654e-324"},
		// JSON cannot spell these; null keeps the reply parseable.
		{std::numeric_limits<double>::infinity(), "null"},
		{-std::numeric_limits<double>::infinity(), "null"},
		{std::numeric_limits<double>::quiet_NaN(), "null"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Utf8(CompactValue(Num(Case.Value))), Case.Text) << Case.Text;
		// Non-finite values are kept out of the printf check, because printf would spell inf or
		// nan where the writer gives null.
		if (std::isfinite(Case.Value))
		{
			EXPECT_EQ(Printf17g(Case.Value), Case.Text) << "table entry disagrees with printf";
		}
	}
}

// The writer's "%.17g" must equal printf's for every double; check a large random sample of bit
// patterns (all exponents), of short decimals and of whole numbers, then read the text back and
// get the same bits (so the reader's number parsing is checked too).
TEST(JsonWriter, DoublesMatchPrintfAndRoundTrip)
{
	// A fixed seed makes a failing element reproducible by its index.
	std::mt19937_64 Random(20240611);
	TArray<TSharedPtr<FJsonValue>> Numbers;
	std::vector<double> Expected;
	std::string ExpectedText = "[";
	// Fills three parallel records: the values to write, the doubles for the bit comparison, and
	// the text the writer must produce. Infinities and NaNs are dropped because the writer turns
	// them into null, which cannot read back as the same bits.
	const auto AddNumber = [&](double Value)
	{
		if (!std::isfinite(Value))
		{
			return;
		}
		// Puts a comma before every element except the first.
		if (!Expected.empty())
		{
			ExpectedText += ',';
		}
		Numbers.Add(MakeShared<FJsonValueNumber>(Value));
		Expected.push_back(Value);
		ExpectedText += Printf17g(Value);
	};
	// Random 64-bit patterns taken as doubles cover every exponent, subnormals and both signs.
	// Patterns that are infinite or NaN are discarded by AddNumber.
	for (int32 Index = 0; Index < 100000; ++Index)
	{
		const uint64 Bits = Random();
		double Value;
		std::memcpy(&Value, &Bits, sizeof(Value));
		AddNumber(Value);
	}
	std::uniform_int_distribution<int64> Digits(-99999999, 99999999);
	std::uniform_int_distribution<int32> Scale(0, 12);
	for (int32 Index = 0; Index < 50000; ++Index)
	{
		// Short decimals: up to eight digits divided by a power of ten from 0 to 12. For example,
		// 12345 / 10^3 = 12.345.
		AddNumber(static_cast<double>(Digits(Random)) / std::pow(10.0, Scale(Random)));
		// Whole numbers of every bit length: a random word shifted right by 0 to 63 bits. Casting
		// to int64 makes values with the top bit still set negative.
		AddNumber(static_cast<double>(static_cast<int64>(Random() >> (Random() % 64))));
	}
	ExpectedText += ']';

	const FString Written = CompactValue(MakeShared<FJsonValueArray>(Numbers));
	ASSERT_EQ(Utf8(Written), ExpectedText);

	TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Written);
	TArray<TSharedPtr<FJsonValue>> ReadBack;
	ASSERT_TRUE(FJsonSerializer::Deserialize(Reader, ReadBack)) << Utf8(Reader->GetErrorMessage());
	ASSERT_EQ(ReadBack.Num(), static_cast<int32>(Expected.size()));
	for (int32 Index = 0; Index < ReadBack.Num(); ++Index)
	{
		const double Value = ReadBack[Index]->AsNumber();
		// Compares bits rather than using ==, so -0 read back as 0, or any off-by-one-ulp result,
		// counts as a failure.
		ASSERT_EQ(std::memcmp(&Value, &Expected[Index], sizeof(double)), 0)
			<< "element " << Index << ": " << Printf17g(Expected[Index]) << " read back as " << Printf17g(Value);
	}
}

TEST(JsonWriter, EscapingTable)
{
	struct FCase
	{
		std::u16string Input;
		const char* Json;
	};
	const FCase Cases[] = {
		{u"plain", "\"plain\""},
		{u"", "\"\""},
		{u"a\"b", "\"a\\\"b\""},
		{u"a\\b", "\"a\\\\b\""},
		{u"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
		{std::u16string(1, u'\0'), "\"\\u0000\""},
		{u"\x01\x1f\x0b", "\"\\u0001\\u001f\\u000b\""},
		{u"\x1a", "\"\\u001a\""},
		{u"a/b", "\"a/b\""},
		{u"\x7f", "\"\x7f\""},
		{u"\u00e9\u20ac", "\"\xc3\xa9\xe2\x82\xac\""},
		{u"\u2028", "\"\xe2\x80\xa8\""},
		{u"\U0001F600", "\"\xf0\x9f\x98\x80\""},
		{u"<tag attr='1'>", "\"<tag attr='1'>\""},
	};
	for (const FCase& Case : Cases)
	{
		FString Input;
		// Copies the UTF-16 units by size rather than up to a terminator, so the embedded zero
		// reaches the FString.
		Input.Append(reinterpret_cast<const TCHAR*>(Case.Input.data()), static_cast<int32>(Case.Input.size()));
		EXPECT_EQ(Utf8(CompactValue(MakeShared<FJsonValueString>(Input))), Case.Json);
	}
}

// The scan for characters to escape works in blocks; every position of a special character in and
// around a block must be found.
TEST(JsonWriter, EscapeFoundAtEveryPosition)
{
	// Every prefix length from 0 to 39 places the special character at a different offset.
	for (int32 Position = 0; Position < 40; ++Position)
	{
		for (TCHAR Special : {TCHAR('"'), TCHAR('\\'), TCHAR('\n'), TCHAR(0x1F)})
		{
			FString Input;
			std::string Expected = "\"";
			for (int32 Index = 0; Index < Position; ++Index)
			{
				// Filler units from 0x4E00 up are non-ASCII but need no escaping, so the only
				// escape in each string is the special one. The trailing 'z' checks that the scan
				// picks up again after it.
				Input.AppendChar(static_cast<TCHAR>(0x4E00 + Index));
				Expected += Utf8(&Input[Index], 1);
			}
			Input.AppendChar(Special);
			Expected += Special == '"' ? "\\\"" : Special == '\\' ? "\\\\" : Special == '\n' ? "\\n" : "\\u001f";
			Input.AppendChar(TCHAR('z'));
			Expected += "z\"";
			ASSERT_EQ(Utf8(CompactValue(MakeShared<FJsonValueString>(Input))), Expected) << "position " << Position;
		}
	}
}

TEST(JsonWriter, StreamingApi)
{
	// Generic so the same call sequence drives both policies. The two expected texts therefore
	// differ only in layout, and the lambda returns Close's verdict.
	const auto WriteAll = [](auto& Writer)
	{
		Writer->WriteObjectStart();
		Writer->WriteValue(TEXT("a"), 1);
		// 9007199254740993 is 2^53 + 1, which no double can hold. The exact text shows that int64
		// values are not written through a double.
		Writer->WriteValue(TEXT("big"), static_cast<int64>(9007199254740993LL));
		Writer->WriteValue(TEXT("u"), static_cast<uint64>(18446744073709551615ULL));
		Writer->WriteValue(TEXT("d"), 0.1);
		// The float 0.1f comes out as "0.1", while the double 0.1 above takes 17 digits.
		Writer->WriteValue(TEXT("f"), 0.1f);
		Writer->WriteValue(TEXT("s"), TEXT("x"));
		Writer->WriteValue(TEXT("fs"), FString(TEXT("y")));
		Writer->WriteArrayStart(TEXT("list"));
		Writer->WriteValue(true);
		Writer->WriteNull();
		Writer->WriteValue(TEXT("e"));
		Writer->WriteObjectStart();
		Writer->WriteObjectEnd();
		Writer->WriteArrayEnd();
		Writer->WriteObjectStart(TEXT("o"));
		Writer->WriteNull(TEXT("n"));
		Writer->WriteObjectEnd();
		// A prefix names the next unnamed value. In the pretty layout, an object after it still
		// goes on its own line under the key, like "\"p\":\r\n\t{".
		Writer->WriteIdentifierPrefix(TEXT("p"));
		Writer->WriteObjectStart();
		Writer->WriteValue(TEXT("q"), false);
		Writer->WriteObjectEnd();
		Writer->WriteIdentifierPrefix(TEXT("v"));
		Writer->WriteValue(7);
		// Raw text is inserted verbatim; even the pretty layout leaves "[1,2]" on one line.
		Writer->WriteRawJSONValue(TEXT("raw"), TEXT("[1,2]"));
		TArray<FString> Names;
		Names.Add(TEXT("m"));
		Names.Add(TEXT("n"));
		Writer->WriteValue(TEXT("names"), Names);
		Writer->WriteObjectEnd();
		return Writer->Close();
	};

	FString CompactText;
	auto CompactWriter = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&CompactText);
	EXPECT_TRUE(WriteAll(CompactWriter));
	EXPECT_EQ(Utf8(CompactText),
		"{\"a\":1,\"big\":9007199254740993,\"u\":18446744073709551615,\"d\":0.10000000000000001,\"f\":0.1,"
		"\"s\":\"x\",\"fs\":\"y\",\"list\":[true,null,\"e\",{}],\"o\":{\"n\":null},\"p\":{\"q\":false},\"v\":7,"
		"\"raw\":[1,2],\"names\":[\"m\",\"n\"]}");

	FString PrettyText;
	auto PrettyWriter = TJsonWriterFactory<>::Create(&PrettyText);
	EXPECT_TRUE(WriteAll(PrettyWriter));
	EXPECT_EQ(Utf8(PrettyText),
		"{\r\n\t\"a\": 1,\r\n\t\"big\": 9007199254740993,\r\n\t\"u\": 18446744073709551615,\r\n\t\"d\": 0.10000000000000001,\r\n"
		"\t\"f\": 0.1,\r\n\t\"s\": \"x\",\r\n\t\"fs\": \"y\",\r\n\t\"list\": [\r\n\t\ttrue,\r\n\t\tnull,\r\n\t\t\"e\",\r\n\t\t{}\r\n\t],\r\n"
		"\t\"o\":\r\n\t{\r\n\t\t\"n\": null\r\n\t},\r\n\t\"p\":\r\n\t{\r\n\t\t\"q\": false\r\n\t},\r\n\t\"v\": 7,\r\n"
		"\t\"raw\": [1,2],\r\n\t\"names\": [\r\n\t\t\"m\",\r\n\t\t\"n\"\r\n\t]\r\n}");
}

TEST(JsonWriter, CloseAppendsToTheTargetAndReportsMisuse)
{
	{
		// Close appends after the content already present in the target instead of replacing it.
		FString Out = TEXT("prefix:");
		auto Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
		Writer->WriteArrayStart();
		Writer->WriteArrayEnd();
		EXPECT_TRUE(Writer->Close());
		EXPECT_EQ(Utf8(Out), "prefix:[]");
	}
	struct FCase
	{
		const char* Name;
		void (*Write)(TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>& Writer);
	};
	// Captureless generic lambdas convert to the function pointer type, with W deduced as the
	// compact writer.
	const FCase Misuses[] = {
		{"unclosed object", [](auto& W) { W.WriteObjectStart(); }},
		{"unclosed array", [](auto& W) { W.WriteArrayStart(); W.WriteValue(1); }},
		{"end without start", [](auto& W) { W.WriteObjectEnd(); }},
		{"mismatched end", [](auto& W) { W.WriteObjectStart(); W.WriteArrayEnd(); W.WriteObjectEnd(); }},
		{"unnamed value in object", [](auto& W) { W.WriteObjectStart(); W.WriteValue(1); W.WriteObjectEnd(); }},
		{"named value in array", [](auto& W) { W.WriteArrayStart(); W.WriteValue(TEXT("k"), 1); W.WriteArrayEnd(); }},
		{"two roots", [](auto& W) { W.WriteObjectStart(); W.WriteObjectEnd(); W.WriteObjectStart(); W.WriteObjectEnd(); }},
		{"dangling field name", [](auto& W) { W.WriteObjectStart(); W.WriteIdentifierPrefix(TEXT("k")); W.WriteObjectEnd(); }},
	};
	for (const FCase& Case : Misuses)
	{
		FString Out;
		auto Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
		// Only Close's verdict is checked, not whatever text the misuse left behind.
		Case.Write(*Writer);
		EXPECT_FALSE(Writer->Close()) << Case.Name;
	}
}

// Writers keep the room they wrote into for the thread's next writer: writers open at the same time,
// one after another (long, then short), dropped without Close, or moved to another thread must each
// give exactly their own text.
TEST(JsonWriter, WritersOnOneThreadAndAcrossThreads)
{
	using FCompactWriter = TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>;
	// Writes Count strings Prefix0, Prefix1, … as one array and returns the compact text they must
	// give. It does not call Close, so each caller decides whether to close.
	const auto WriteStrings = [](FCompactWriter& Writer, const char* Prefix, int32 Count)
	{
		std::string Expected = "[";
		Writer.WriteArrayStart();
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const std::string Item = std::string(Prefix) + std::to_string(Index);
			Writer.WriteValue(Str(Item.c_str()));
			Expected += (Index ? ",\"" : "\"") + Item + "\"";
		}
		Writer.WriteArrayEnd();
		return Expected + "]";
	};

	// Two at once, their calls interleaved; the first grows far past its first room.
	FString LongText;
	FString ShortText;
	// Both writers are alive at once on the same thread, so neither may write into room the other
	// is using.
	auto Long = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&LongText);
	auto Short = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&ShortText);
	Long->WriteArrayStart();
	Short->WriteArrayStart();
	std::string LongExpected = "[";
	for (int32 Index = 0; Index < 20000; ++Index)
	{
		Long->WriteValue(Index);
		LongExpected += (Index ? "," : "") + std::to_string(Index);
		// Fires at 0, 5000, 10000 and 15000, so Short gets four strings.
		if (Index % 5000 == 0)
		{
			Short->WriteValue(TEXT("s"));
		}
	}
	Long->WriteArrayEnd();
	Short->WriteArrayEnd();
	// Closed in the opposite order to their creation.
	EXPECT_TRUE(Short->Close());
	EXPECT_TRUE(Long->Close());
	EXPECT_EQ(Utf8(LongText), LongExpected + "]");
	EXPECT_EQ(Utf8(ShortText), "[\"s\",\"s\",\"s\",\"s\"]");

	// One after another: a short text after a long one, and after a writer dropped unclosed; texts
	// of over a million units (which keep the block they were written in) before and after short ones.
	{
		FString Dropped;
		// Dropped at the end of this scope without Close; the writers after it must not see any of
		// its text.
		auto Unclosed = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Dropped);
		WriteStrings(*Unclosed, "dropped", 3000);
	}
	// Includes a short run after a long one, an empty array (Count 0 gives "[]") and lengths of
	// about 1.4 million units (120000 items of roughly 12 units each).
	for (const int32 Count : {30000, 120000, 2, 120000, 130000, 0, 500})
	{
		FString Text;
		auto Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text);
		const std::string Expected = WriteStrings(*Writer, "item", Count);
		EXPECT_TRUE(Writer->Close());
		EXPECT_EQ(Utf8(Text), Expected);
		// The expected text is ASCII, so its byte count equals the unit count.
		EXPECT_EQ(Text.Len(), static_cast<int32>(Expected.size()));
		// The target must be zero-terminated right after its last unit.
		EXPECT_EQ((*Text)[Text.Len()], TCHAR(0));
	}

	// A text bigger than the room a thread keeps (64 MiB) arrives whole too, and the next writer is
	// not disturbed by it.
	{
		// 33,600,000 two-byte units are 67,200,000 bytes, just over 64 MiB (67,108,864). The
		// brackets and quotes add 4 units.
		const FString Huge = FString::ChrN(33600000, TEXT('x'));
		FString Text;
		auto Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text);
		Writer->WriteArrayStart();
		Writer->WriteValue(Huge);
		Writer->WriteArrayEnd();
		EXPECT_TRUE(Writer->Close());
		ASSERT_EQ(Text.Len(), Huge.Len() + 4);
		EXPECT_TRUE(Text.StartsWith(TEXT("[\"xx")) && Text.EndsWith(TEXT("xx\"]")));
		EXPECT_EQ((*Text)[Text.Len()], TCHAR(0));
		FString After;
		auto Next = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&After);
		const std::string Expected = WriteStrings(*Next, "n", 3);
		EXPECT_TRUE(Next->Close());
		EXPECT_EQ(Utf8(After), Expected);
	}

	// Begun on this thread, finished and dropped on another while this one keeps writing.
	FString Moved;
	// Held in a TSharedPtr so the other thread can Reset it and drop the writer there.
	TSharedPtr<FCompactWriter> Traveller = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Moved);
	Traveller->WriteArrayStart();
	Traveller->WriteValue(TEXT("here"));
	std::string Elsewhere;
	std::thread Other([&Traveller, &Elsewhere, &WriteStrings]()
	{
		Traveller->WriteValue(TEXT("there"));
		Traveller->WriteArrayEnd();
		Traveller->Close();
		Traveller.Reset();
		FString Local;
		auto Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Local);
		const std::string Expected = WriteStrings(*Writer, "t", 4000);
		Writer->Close();
		// Carries either "same" or the wrong text back to this thread, which checks it after join.
		Elsewhere = Utf8(Local) == Expected ? "same" : Utf8(Local);
	});
	FString Meanwhile;
	auto Here = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Meanwhile);
	// Writes on this thread while the other thread finishes Traveller and writes its own text.
	const std::string HereExpected = WriteStrings(*Here, "h", 4000);
	Other.join();
	EXPECT_TRUE(Here->Close());
	EXPECT_EQ(Utf8(Meanwhile), HereExpected);
	EXPECT_EQ(Utf8(Moved), "[\"here\",\"there\"]");
	EXPECT_EQ(Elsewhere, "same");
}

TEST(JsonWriter, InitialIndentShiftsPrettyText)
{
	FString Out;
	// An initial indent of 1 leaves the opening brace as it is and adds one tab to every later
	// line: two before the field, one before the closing brace.
	auto Writer = TJsonWriterFactory<>::Create(&Out, 1);
	Writer->WriteObjectStart();
	Writer->WriteValue(TEXT("a"), 1);
	Writer->WriteObjectEnd();
	EXPECT_TRUE(Writer->Close());
	EXPECT_EQ(Utf8(Out), "{\r\n\t\t\"a\": 1\r\n\t}");
}

// A tree that refers to itself must not hang or crash the writer: past the depth cap the rest is
// written as null and Close reports the problem.
TEST(JsonWriter, SelfReferenceIsCutOff)
{
	TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
	Object->SetObjectField(TEXT("self"), Object);
	FString Out;
	auto Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Out);
	EXPECT_FALSE(FJsonSerializer::Serialize(Object.ToSharedRef(), Writer));
	// The exact depth is not asserted; only the innermost null and the closing braces are checked.
	EXPECT_TRUE(Out.Contains(TEXT("{\"self\":null}}}")));
	EXPECT_TRUE(Out.EndsWith(TEXT("}}}")));
	// Breaks the shared-pointer cycle so the object can be freed.
	Object->RemoveField(TEXT("self"));
}

namespace
{
	/** A value kind the module does not define: the writers must read it through the getters. */
	class FCustomText : public FJsonValue
	{
	public:
		// Typed as a string, but only TryGetString is overridden, so a writer must take the text
		// from that getter.
		explicit FCustomText(const FString& InText) : Text(InText) { Type = EJson::String; }
		virtual bool TryGetString(FString& OutString) const override { OutString = Text; return true; }

	protected:
		virtual FString GetType() const override { return TEXT("CustomText"); }
		FString Text;
	};

	/** A random tree with every kind of value, empty containers, null pointers and texts to escape. */
	TSharedPtr<FJsonValue> RandomValue(std::mt19937& Random, int32 Depth)
	{
		// Eight texts, picked with Random() % 8.
		static const char16_t* const Texts[] = {u"", u"plain", u"q\"uote", u"back\\slash", u"line\nfeed\r\n", u"\t\x01\x1f",
			u"\u00e9\u20ac\U0001F600", u"a long text without anything to escape in it at all, 0123456789"};
		// Below depth 5, kinds 8 to 11 add arrays and objects. From depth 5 on, only leaf kinds 0
		// to 7 are drawn, so no tree goes deeper than six levels.
		const int32 Kind = static_cast<int32>(Random() % (Depth < 5 ? 12 : 8));
		switch (Kind)
		{
		case 0: return MakeShared<FJsonValueString>(FString(reinterpret_cast<const TCHAR*>(Texts[Random() % 8])));
		// Integers from -10000 to 10000 divided by 8 are exact in binary, for example 3 / 8 =
		// 0.375.
		case 1: return MakeShared<FJsonValueNumber>(static_cast<double>(static_cast<int32>(Random() % 20001) - 10000) / 8.0);
		// 21 digits is more than uint64 can hold, so only number text keeps it as written.
		case 2: return MakeShared<FJsonValueNumberString>(Str("123456789012345678901"));
		case 3: return MakeShared<FJsonValueBoolean>(Random() % 2 == 0);
		case 4: return MakeShared<FJsonValueNull>();
		// A null pointer here, and an object value with no object in case 6; both must be written
		// as null.
		case 5: return TSharedPtr<FJsonValue>();
		case 6: return MakeShared<FJsonValueObject>(TSharedPtr<FJsonObject>());
		case 7: return MakeShared<FCustomText>(Str("custom \"kind\""));
		case 8:
		case 9:
		{
			TArray<TSharedPtr<FJsonValue>> Elements;
			const int32 Count = static_cast<int32>(Random() % 5);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				Elements.Add(RandomValue(Random, Depth + 1));
			}
			return MakeShared<FJsonValueArray>(Elements);
		}
		// Kinds 10 and 11. Each field name holds quotes, so keys need escaping too, and the index
		// keeps names distinct within one object.
		default:
		{
			TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
			const int32 Count = static_cast<int32>(Random() % 5);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				Object->SetField(FString::Printf(TEXT("f%d \"%d\""), Index, Depth), RandomValue(Random, Depth + 1));
			}
			return MakeShared<FJsonValueObject>(Object);
		}
		}
	}

	/** The same tree written one token at a time through the writer's public calls. */
	template <class WriterType>
	void WriteByTokens(WriterType& Writer, const FString* Key, const TSharedPtr<FJsonValue>& Value)
	{
		// Chooses the keyed or the unkeyed form of a call, depending on whether this value has a
		// key.
		const auto Named = [&](auto&& WriteNamed, auto&& WriteUnnamed)
		{
			if (Key)
			{
				WriteNamed(*Key);
			}
			else
			{
				WriteUnnamed();
			}
		};
		if (!Value.IsValid() || Value->Type == EJson::Null)
		{
			Named([&](const FString& K) { Writer.WriteNull(K); }, [&]() { Writer.WriteNull(); });
			return;
		}
		const TSharedPtr<FJsonObject>* Object = nullptr;
		const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
		if (Value->Type == EJson::Object)
		{
			// An object value with no object behind it is written as null, matching the tree path.
			if (!Value->TryGetObject(Object) || !Object->IsValid())
			{
				Named([&](const FString& K) { Writer.WriteNull(K); }, [&]() { Writer.WriteNull(); });
				return;
			}
			Named([&](const FString& K) { Writer.WriteObjectStart(K); }, [&]() { Writer.WriteObjectStart(); });
			for (const auto& Pair : (*Object)->Values)
			{
				WriteByTokens(Writer, &Pair.Key, Pair.Value);
			}
			Writer.WriteObjectEnd();
			return;
		}
		// Only array values hand out an array here; every other kind falls through to the scalars.
		if (Value->TryGetArray(Array))
		{
			Named([&](const FString& K) { Writer.WriteArrayStart(K); }, [&]() { Writer.WriteArrayStart(); });
			for (const TSharedPtr<FJsonValue>& Element : *Array)
			{
				WriteByTokens(Writer, nullptr, Element);
			}
			Writer.WriteArrayEnd();
			return;
		}
		FString Text;
		switch (Value->Type)
		{
		case EJson::String:
			Value->TryGetString(Text);
			Named([&](const FString& K) { Writer.WriteValue(K, Text); }, [&]() { Writer.WriteValue(Text); });
			return;
		case EJson::Number:
			// Number text is recognized by its class and read through TryGetString. It is written
			// raw so its digits stay as given.
			if (dynamic_cast<const FJsonValueNumberString*>(Value.Get()) && Value->TryGetString(Text))
			{
				// Number text is written as it is.
				Named([&](const FString& K) { Writer.WriteRawJSONValue(K, Text); }, [&]() { Writer.WriteRawJSONValue(Text); });
				return;
			}
			Named([&](const FString& K) { Writer.WriteValue(K, Value->AsNumber()); }, [&]() { Writer.WriteValue(Value->AsNumber()); });
			return;
		case EJson::Boolean:
			Named([&](const FString& K) { Writer.WriteValue(K, Value->AsBool()); }, [&]() { Writer.WriteValue(Value->AsBool()); });
			return;
		// Covers any type left after the cases above, written as null.
		default:
			Named([&](const FString& K) { Writer.WriteNull(K); }, [&]() { Writer.WriteNull(); });
			return;
		}
	}

	/** Both texts of one tree, in one layout and initial indent: whole-tree writing and token by token. */
	template <class PolicyType>
	std::pair<std::string, std::string> BothWays(const TSharedPtr<FJsonValue>& Value, int32 Indent, bool bInsideArray)
	{
		FString Tree;
		FString Tokens;
		auto TreeWriter = TJsonWriterFactory<TCHAR, PolicyType>::Create(&Tree, Indent);
		auto TokenWriter = TJsonWriterFactory<TCHAR, PolicyType>::Create(&Tokens, Indent);
		// Puts the value after a leading 1, so it is written as a later array element, with a
		// comma and a deeper indent.
		if (bInsideArray)
		{
			TreeWriter->WriteArrayStart();
			TreeWriter->WriteValue(1);
			TokenWriter->WriteArrayStart();
			TokenWriter->WriteValue(1);
		}
		// An empty identifier makes the value unkeyed. false leaves the writer open so the array
		// can still be ended and Close called below.
		FJsonSerializer::Serialize(Value, FString(), TreeWriter, false);
		WriteByTokens(*TokenWriter, nullptr, Value);
		if (bInsideArray)
		{
			TreeWriter->WriteArrayEnd();
			TokenWriter->WriteArrayEnd();
		}
		EXPECT_TRUE(TreeWriter->Close());
		EXPECT_TRUE(TokenWriter->Close());
		return {Utf8(Tree), Utf8(Tokens)};
	}
}

// Whole trees are written by a path of their own; on many random trees it must give exactly the
// text that the token calls give, in both layouts, with an initial indent, and inside an array.
TEST(JsonWriter, TreeWritingMatchesTokenWriting)
{
	std::mt19937 Random(4711);
	for (int32 Index = 0; Index < 400; ++Index)
	{
		const TSharedPtr<FJsonValue> Value = RandomValue(Random, 0);
		// Indents cycle through 0, 1 and 2; every fourth tree is written inside an array.
		const int32 Indent = Index % 3;
		const bool bInsideArray = Index % 4 == 3;
		const auto Condensed = BothWays<TCondensedJsonPrintPolicy<TCHAR>>(Value, Indent, bInsideArray);
		ASSERT_EQ(Condensed.first, Condensed.second) << "tree " << Index;
		const auto PrettyTexts = BothWays<TPrettyJsonPrintPolicy<TCHAR>>(Value, Indent, bInsideArray);
		ASSERT_EQ(PrettyTexts.first, PrettyTexts.second) << "tree " << Index;
		// And the text reads back (custom kinds and null pointers aside, it is the same tree).
		EXPECT_TRUE(Parse(FromUtf8Std(Condensed.first)).IsValid() || bInsideArray) << Condensed.first;
	}
}

// Close hands the text to an empty target (which may have room reserved) and appends it to a
// non-empty one; a second Close and writing after Close change nothing; a refused tree writes nothing.
TEST(JsonWriter, CloseHandsOverOrAppends)
{
	const TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
	Object->SetStringField(TEXT("k"), Str("v"));

	FString Reserved;
	// The empty target already has capacity; the handed-over text must still report exactly 9
	// units.
	Reserved.Reserve(1000);
	auto First = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Reserved);
	EXPECT_TRUE(FJsonSerializer::Serialize(Object.ToSharedRef(), First));
	EXPECT_EQ(Utf8(Reserved), "{\"k\":\"v\"}");
	EXPECT_EQ(Reserved.Len(), 9);
	EXPECT_TRUE(First->Close());
	// Writing after Close leaves the target unchanged and makes the next Close report false.
	First->WriteValue(TEXT("late"));
	EXPECT_FALSE(First->Close());
	EXPECT_EQ(Utf8(Reserved), "{\"k\":\"v\"}");

	// A target that is not empty gets the text appended after its "[".
	FString Existing = Str("[");
	auto Second = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Existing);
	EXPECT_TRUE(FJsonSerializer::Serialize(Object.ToSharedRef(), Second));
	EXPECT_EQ(Utf8(Existing), "[{\"k\":\"v\"}");

	// A second root is refused: only the first tree is written.
	FString Twice;
	auto Third = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Twice);
	// The second call tries to start a second root; only the first tree reaches Twice, and Close
	// reports false.
	FJsonSerializer::Serialize(Object.ToSharedRef(), Third, false);
	FJsonSerializer::Serialize(Object.ToSharedRef(), Third, false);
	EXPECT_FALSE(Third->Close());
	EXPECT_EQ(Utf8(Twice), "{\"k\":\"v\"}");

	// A large text (many growth steps) arrives whole and ends where it should.
	TArray<TSharedPtr<FJsonValue>> Many;
	std::string Expected = "[";
	for (int32 Index = 0; Index < 50000; ++Index)
	{
		// Each tab is escaped as \t, so all 50000 elements pass through the escaping path as the
		// text grows.
		Many.Add(MakeShared<FJsonValueString>(FString::Printf(TEXT("item\t%d"), Index)));
		Expected += (Index ? ",\"item\\t" : "\"item\\t") + std::to_string(Index) + "\"";
	}
	Expected += "]";
	FString Large;
	auto Fourth = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Large);
	EXPECT_TRUE(FJsonSerializer::Serialize(Many, Fourth));
	EXPECT_EQ(Utf8(Large), Expected);
	EXPECT_EQ(Large.Len(), static_cast<int32>(Expected.size()));
	// The target must end with a zero after its last unit.
	EXPECT_EQ((*Large)[Large.Len()], TCHAR(0));
}
