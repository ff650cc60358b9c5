// FJsonObject and FJsonValue: key rules and typed getters with their conversions.
#include "JsonTestUtils.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace JsonTest;

// Each check goes through compact output, so it shows both field order and key spelling. Lookup,
// replacement and removal all find a key whatever the case of its letters.
TEST(JsonObject, KeysKeepOrderAndMatchIgnoringCase)
{
	TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
	Object->SetStringField(TEXT("Path"), TEXT("a"));
	Object->SetNumberField(TEXT("count"), 1);
	Object->SetBoolField(TEXT("zeta"), true);
	EXPECT_EQ(Utf8(Compact(Object)), "{\"Path\":\"a\",\"count\":1,\"zeta\":true}");

	// Replacing keeps the position and the first spelling; the kind may change.
	Object->SetNumberField(TEXT("PATH"), 2);
	EXPECT_EQ(Utf8(Compact(Object)), "{\"Path\":2,\"count\":1,\"zeta\":true}");

	EXPECT_TRUE(Object->HasField(TEXT("pAtH")));
	EXPECT_TRUE(Object->HasTypedField<EJson::Number>(TEXT("COUNT")));
	// HasTypedField tests only the stored kind. "count" holds a number, so asking for String is
	// false, even though GetStringField would turn the number into text.
	EXPECT_FALSE(Object->HasTypedField<EJson::String>(TEXT("count")));
	EXPECT_EQ(Object->GetIntegerField(TEXT("path")), 2);

	// RemoveField matches case-insensitively. After removal, setting "path" again does not reuse
	// the old slot: the field goes to the end with the new spelling.
	Object->RemoveField(TEXT("PaTh"));
	EXPECT_FALSE(Object->HasField(TEXT("path")));
	Object->SetStringField(TEXT("path"), TEXT("c"));
	EXPECT_EQ(Utf8(Compact(Object)), "{\"count\":1,\"zeta\":true,\"path\":\"c\"}");
}

// Keys read from text match case-insensitively too. "Paths" is not mistaken for "PATH" although
// one name starts with the other.
TEST(JsonObject, RequestFieldsMatchIgnoringCase)
{
	const TSharedPtr<FJsonObject> Body = ParseObject(TEXT("{\"PATH\":\"/Game/A.A\",\"Paths\":[\"/Game/B.B\"]}"));
	ASSERT_TRUE(Body.IsValid());
	FString Path;
	EXPECT_TRUE(Body->TryGetStringField(TEXT("path"), Path));
	EXPECT_EQ(Utf8(Path), "/Game/A.A");
	// Starting from nullptr lets ASSERT_NE show whether the getter filled in the pointer to the
	// stored array.
	const TArray<TSharedPtr<FJsonValue>>* Paths = nullptr;
	EXPECT_TRUE(Body->TryGetArrayField(TEXT("paths"), Paths));
	ASSERT_NE(Paths, nullptr);
	EXPECT_EQ(Paths->Num(), 1);
}

namespace
{
	// One table row: a value and what each getter must give for it. An empty optional means the
	// getter must return false.
	struct FConversion
	{
		const char* Name;
		TSharedPtr<FJsonValue> Value;
		std::optional<std::string> String;
		std::optional<double> Number;
		std::optional<bool> Bool;
		std::optional<int32> Int32;
		std::optional<int64> Int64;
		std::optional<uint32> UInt32;
	};

	// Short builders keep each table row on one line. NS makes a number held as its source text,
	// so "12345678901234567890" reads back as exactly those digits, not as the double's digits.
	TSharedPtr<FJsonValue> S(const char* Text) { return MakeShared<FJsonValueString>(Str(Text)); }
	TSharedPtr<FJsonValue> N(double Value) { return MakeShared<FJsonValueNumber>(Value); }
	TSharedPtr<FJsonValue> NS(const char* Text) { return MakeShared<FJsonValueNumberString>(Str(Text)); }
	TSharedPtr<FJsonValue> B(bool Value) { return MakeShared<FJsonValueBoolean>(Value); }
}

// Every getter on every kind: what converts and to what (nullopt: the TryGet returns false).
TEST(JsonValue, ConversionTable)
{
	const std::nullopt_t No = std::nullopt;
	// Worked rows: 2.5 and -2.5 round away from zero to 3 and -3 for every integer type. Any
	// nonzero number, 0.1 included, reads as true. Strings give a bool only for true or false in
	// any letter case. "9007199254740993" is above 2^53, so as a double it becomes
	// 9007199254740992, yet int64 reads it exactly, so integer reads from text do not pass through
	// the double.
	const FConversion Cases[] = {
		//  name               value                 string            number    bool    int32          int64                  uint32
		{"plain string", S("abc"), "abc", No, No, No, No, No},
		{"empty string", S(""), "", No, No, No, No, No},
		{"numeric string", S("12.5"), "12.5", 12.5, No, 13, 13, 13u},
		{"negative string", S("-7"), "-7", -7.0, No, -7, -7, No},
		{"exponent string", S("1e3"), "1e3", 1000.0, No, 1000, 1000, 1000u},
		{"spaced string", S(" 1"), " 1", No, No, No, No, No},
		{"big integer string", S("9007199254740993"), "9007199254740993", 9007199254740992.0, No, No, 9007199254740993LL, No},
		{"true string", S("true"), "true", No, true, No, No, No},
		{"FALSE string", S("FALSE"), "FALSE", No, false, No, No, No},
		{"yes string", S("yes"), "yes", No, No, No, No, No},
		{"whole number", N(3), "3", 3.0, true, 3, 3, 3u},
		{"zero", N(0), "0", 0.0, false, 0, 0, 0u},
		{"half", N(2.5), "2.5", 2.5, true, 3, 3, 3u},
		{"negative half", N(-2.5), "-2.5", -2.5, true, -3, -3, No},
		{"tenth", N(0.1), "0.1", 0.1, true, 0, 0, 0u},
		{"fraction digits", N(1234567.891), "1234567.891", 1234567.891, true, 1234568, 1234568, 1234568u},
		{"large", N(1e21), "1000000000000000000000", 1e21, true, No, No, No},
		{"beyond int32", N(3e9), "3000000000", 3e9, true, No, 3000000000LL, 3000000000u},
		{"minus one", N(-1), "-1", -1.0, true, -1, -1, No},
		{"true", B(true), "true", 1.0, true, 1, 1, 1u},
		{"false", B(false), "false", 0.0, false, 0, 0, 0u},
		{"null", MakeShared<FJsonValueNull>(), No, No, No, No, No, No},
		{"array", MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>()), No, No, No, No, No, No},
		{"object", MakeShared<FJsonValueObject>(MakeShared<FJsonObject>()), No, No, No, No, No, No},
		{"number text", NS("12345678901234567890"), "12345678901234567890", 12345678901234567890.0, true, No, No, No},
		{"number text zero", NS("0.0"), "0.0", 0.0, false, 0, 0, 0u},
	};
	// For each getter the return value is compared with whether the row expects a result. The
	// output is checked only when a result is expected.
	for (const FConversion& Case : Cases)
	{
		FString String;
		EXPECT_EQ(Case.Value->TryGetString(String), Case.String.has_value()) << Case.Name;
		if (Case.String)
		{
			EXPECT_EQ(Utf8(String), *Case.String) << Case.Name;
			EXPECT_EQ(Utf8(Case.Value->AsString()), *Case.String) << Case.Name;
		}
		double Number = -99;
		EXPECT_EQ(Case.Value->TryGetNumber(Number), Case.Number.has_value()) << Case.Name;
		if (Case.Number)
		{
			EXPECT_EQ(Number, *Case.Number) << Case.Name;
		}
		bool bValue = false;
		EXPECT_EQ(Case.Value->TryGetBool(bValue), Case.Bool.has_value()) << Case.Name;
		if (Case.Bool)
		{
			EXPECT_EQ(bValue, *Case.Bool) << Case.Name;
		}
		int32 I32 = -99;
		// TryGetNumber picks its range check from the output type. For example, 3e9 fails for
		// int32 (max 2147483647) but fits uint32 (max 4294967295) and int64. Negative values fail
		// uint32.
		EXPECT_EQ(Case.Value->TryGetNumber(I32), Case.Int32.has_value()) << Case.Name;
		if (Case.Int32)
		{
			EXPECT_EQ(I32, *Case.Int32) << Case.Name;
		}
		int64 I64 = -99;
		EXPECT_EQ(Case.Value->TryGetNumber(I64), Case.Int64.has_value()) << Case.Name;
		if (Case.Int64)
		{
			EXPECT_EQ(I64, *Case.Int64) << Case.Name;
		}
		uint32 U32 = 99;
		EXPECT_EQ(Case.Value->TryGetNumber(U32), Case.UInt32.has_value()) << Case.Name;
		if (Case.UInt32)
		{
			EXPECT_EQ(U32, *Case.UInt32) << Case.Name;
		}
	}
}

// Each width is checked at its bounds. 255 fits uint8 and 300 does not, though 300 fits int16.
// -128 fits int8 and -129 does not. The text 18446744073709551615 is uint64's maximum; one more
// fails, and NaN fails too.
TEST(JsonValue, SmallIntegerRangesAreChecked)
{
	uint8 U8 = 0;
	int8 I8 = 0;
	int16 I16 = 0;
	uint64 U64 = 0;
	EXPECT_FALSE(N(300)->TryGetNumber(U8));
	EXPECT_TRUE(N(255)->TryGetNumber(U8));
	EXPECT_EQ(U8, 255);
	EXPECT_FALSE(N(-1)->TryGetNumber(U8));
	EXPECT_TRUE(N(-128)->TryGetNumber(I8));
	EXPECT_EQ(I8, -128);
	EXPECT_FALSE(N(-129)->TryGetNumber(I8));
	EXPECT_TRUE(N(300)->TryGetNumber(I16));
	EXPECT_EQ(I16, 300);
	EXPECT_TRUE(NS("18446744073709551615")->TryGetNumber(U64));
	EXPECT_EQ(U64, 18446744073709551615ULL);
	EXPECT_FALSE(NS("18446744073709551616")->TryGetNumber(U64));
	EXPECT_FALSE(N(std::numeric_limits<double>::quiet_NaN())->TryGetNumber(U64));
}

// The field getters convert between kinds as the value getters do. 2.7 gives "2.7", "42" gives
// 42.0, true gives 1.0, 2.7 gives true, and the string "false" gives false.
TEST(JsonObject, TypedFieldGetters)
{
	const TSharedPtr<FJsonObject> Object = ParseObject(TEXT(
		"{\"s\":\"text\",\"n\":2.7,\"neg\":-2.7,\"huge\":1e12,\"b\":true,\"bs\":\"false\",\"ns\":\"42\","
		"\"list\":[\"a\",1,true],\"bad\":[\"a\",null],\"obj\":{\"x\":1},\"nul\":null}"));
	ASSERT_TRUE(Object.IsValid());

	EXPECT_EQ(Utf8(Object->GetStringField(TEXT("s"))), "text");
	EXPECT_EQ(Utf8(Object->GetStringField(TEXT("n"))), "2.7");
	EXPECT_EQ(Utf8(Object->GetStringField(TEXT("b"))), "true");
	EXPECT_EQ(Object->GetNumberField(TEXT("ns")), 42.0);
	EXPECT_EQ(Object->GetNumberField(TEXT("b")), 1.0);
	EXPECT_TRUE(Object->GetBoolField(TEXT("n")));
	EXPECT_FALSE(Object->GetBoolField(TEXT("bs")));

	// GetIntegerField truncates towards zero and saturates; TryGetNumberField rounds.
	EXPECT_EQ(Object->GetIntegerField(TEXT("n")), 2);
	// Truncation sends -2.7 to -2, not -3. 1e12 is above int32's range, so GetIntegerField
	// saturates to 2147483647. TryGetNumberField into int64 keeps the exact value, and into uint32
	// it refuses -2.7.
	EXPECT_EQ(Object->GetIntegerField(TEXT("neg")), -2);
	EXPECT_EQ(Object->GetIntegerField(TEXT("huge")), std::numeric_limits<int32>::max());
	int32 Rounded = 0;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("n"), Rounded));
	EXPECT_EQ(Rounded, 3);
	int64 Big = 0;
	EXPECT_TRUE(Object->TryGetNumberField(TEXT("huge"), Big));
	EXPECT_EQ(Big, 1000000000000LL);
	uint32 Unsigned = 0;
	EXPECT_FALSE(Object->TryGetNumberField(TEXT("neg"), Unsigned));

	TArray<FString> Strings;
	// Each element is converted: 1 gives "1" and true gives "true". One null element makes the
	// whole call fail, as does a field that is not an array or a missing field.
	EXPECT_TRUE(Object->TryGetStringArrayField(TEXT("list"), Strings));
	ASSERT_EQ(Strings.Num(), 3);
	EXPECT_EQ(Utf8(Strings[1]), "1");
	EXPECT_EQ(Utf8(Strings[2]), "true");
	EXPECT_FALSE(Object->TryGetStringArrayField(TEXT("bad"), Strings));
	EXPECT_FALSE(Object->TryGetStringArrayField(TEXT("s"), Strings));
	EXPECT_FALSE(Object->TryGetStringArrayField(TEXT("missing"), Strings));

	// One overload fills a pointer to the stored shared pointer, the other a shared pointer. The
	// Get() comparison shows both reach the same object. "OBJ" finds "obj".
	const TSharedPtr<FJsonObject>* Inner = nullptr;
	EXPECT_TRUE(Object->TryGetObjectField(TEXT("OBJ"), Inner));
	ASSERT_NE(Inner, nullptr);
	EXPECT_EQ((*Inner)->GetIntegerField(TEXT("x")), 1);
	TSharedPtr<FJsonObject> InnerCopy;
	EXPECT_TRUE(Object->TryGetObjectField(TEXT("obj"), InnerCopy));
	EXPECT_EQ(InnerCopy.Get(), Inner->Get());
	EXPECT_FALSE(Object->TryGetObjectField(TEXT("s"), InnerCopy));
	EXPECT_FALSE(Object->TryGetObjectField(TEXT("nul"), InnerCopy));

	const TArray<TSharedPtr<FJsonValue>>* List = nullptr;
	EXPECT_TRUE(Object->TryGetArrayField(TEXT("list"), List));
	EXPECT_FALSE(Object->TryGetArrayField(TEXT("s"), List));
	EXPECT_EQ(Object->GetArrayField(TEXT("list")).Num(), 3);

	// A stored JSON null comes back as a valid value whose IsNull is true. Only a missing key
	// gives an invalid pointer.
	EXPECT_TRUE(Object->TryGetField(TEXT("nul")).IsValid());
	EXPECT_TRUE(Object->TryGetField(TEXT("nul"))->IsNull());
	EXPECT_FALSE(Object->TryGetField(TEXT("missing")).IsValid());
	// GetField<EJson::None> accepts any kind. Asking for Number on a string field gives a null
	// value rather than an invalid pointer.
	EXPECT_TRUE(Object->GetField<EJson::None>(TEXT("s")).IsValid());
	EXPECT_TRUE(Object->GetField<EJson::Number>(TEXT("s"))->IsNull());
}

// Missing fields and impossible conversions: Get* give the kind's default (never a null pointer to
// crash on), TryGet* give false and leave the output alone.
TEST(JsonObject, MissingFieldsGiveDefaults)
{
	const TSharedPtr<FJsonObject> Object = ParseObject(TEXT("{\"s\":\"text\"}"));
	ASSERT_TRUE(Object.IsValid());
	EXPECT_TRUE(Object->GetStringField(TEXT("missing")).IsEmpty());
	EXPECT_EQ(Object->GetNumberField(TEXT("missing")), 0.0);
	// "text" cannot convert to a number, so the getter falls back to 0.0, the same as for a
	// missing key.
	EXPECT_EQ(Object->GetNumberField(TEXT("s")), 0.0);
	EXPECT_EQ(Object->GetIntegerField(TEXT("missing")), 0);
	EXPECT_FALSE(Object->GetBoolField(TEXT("missing")));
	EXPECT_EQ(Object->GetArrayField(TEXT("missing")).Num(), 0);
	EXPECT_EQ(Object->GetArrayField(TEXT("s")).Num(), 0);
	// A missing field still gives a valid, empty object, so callers can chain lookups on it.
	const TSharedPtr<FJsonObject> Inner = Object->GetObjectField(TEXT("missing"));
	ASSERT_TRUE(Inner.IsValid());
	EXPECT_EQ(Inner->Values.Num(), 0);
	ASSERT_TRUE(Object->GetObjectField(TEXT("s")).IsValid());
	EXPECT_TRUE(Object->GetField<EJson::None>(TEXT("missing"))->IsNull());

	// Each output starts at a value other than the kind's default, so the checks below show that a
	// failed TryGet leaves it untouched.
	FString Text = TEXT("kept");
	EXPECT_FALSE(Object->TryGetStringField(TEXT("missing"), Text));
	EXPECT_EQ(Utf8(Text), "kept");
	double Number = 5;
	EXPECT_FALSE(Object->TryGetNumberField(TEXT("s"), Number));
	EXPECT_EQ(Number, 5.0);
	bool bFlag = true;
	EXPECT_FALSE(Object->TryGetBoolField(TEXT("s"), bFlag));
	EXPECT_TRUE(bFlag);
}

// Duplicate sets each source field in Dest through the same case-insensitive matching. Source "a"
// replaces Dest's "A" in place and keeps the spelling "A", and "b" is appended after it, giving
// {"A":[2],"b":1}.
TEST(JsonObject, DuplicateSharesValuesAndKeepsOrder)
{
	const TSharedPtr<FJsonObject> Source = ParseObject(TEXT("{\"b\":1,\"a\":[2]}"));
	ASSERT_TRUE(Source.IsValid());
	TSharedPtr<FJsonObject> Dest = MakeShared<FJsonObject>();
	Dest->SetStringField(TEXT("A"), TEXT("old"));
	FJsonObject::Duplicate(Source, Dest);
	EXPECT_EQ(Utf8(Compact(Dest)), "{\"A\":[2],\"b\":1}");
}

// A and B differ in field order and in the case of "y", yet compare equal. C differs from A only
// in "s" versus "S", so string values compare case-sensitively.
TEST(JsonValue, CompareEqual)
{
	const TSharedPtr<FJsonValue> A = Parse(TEXT("{\"x\":[1,\"s\",true,null],\"y\":{\"z\":2}}"));
	const TSharedPtr<FJsonValue> B = Parse(TEXT("{\"Y\":{\"z\":2},\"x\":[1,\"s\",true,null]}"));
	const TSharedPtr<FJsonValue> C = Parse(TEXT("{\"x\":[1,\"S\",true,null],\"y\":{\"z\":2}}"));
	ASSERT_TRUE(A.IsValid() && B.IsValid() && C.IsValid());
	EXPECT_TRUE(FJsonValue::CompareEqual(*A, *B));
	EXPECT_FALSE(FJsonValue::CompareEqual(*A, *C));

	// Empty strings (no character buffer at all) compare equal, keys included.
	const TSharedPtr<FJsonValue> Empty = Parse(TEXT("[\"\",{\"\":\"\"}]"));
	// The second text is parsed on its own, so the equal result comes from comparing two separate
	// trees.
	const TSharedPtr<FJsonValue> EmptyToo = Parse(TEXT("[\"\",{\"\":\"\"}]"));
	ASSERT_TRUE(Empty.IsValid() && EmptyToo.IsValid());
	EXPECT_TRUE(FJsonValue::CompareEqual(*Empty, *EmptyToo));
}
