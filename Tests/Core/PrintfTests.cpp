#include "CoreTestUtils.h"

#include <cstdio>

TEST(Printf, FormatsTheEngineUses)
{
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{ FString::Printf(TEXT("%s"), TEXT("text")), TEXT("text") },
		{ FString::Printf(TEXT("[%10s]"), TEXT("right")), TEXT("[     right]") },
		{ FString::Printf(TEXT("[%-6s]"), TEXT("left")), TEXT("[left  ]") },
		{ FString::Printf(TEXT("%.3s"), TEXT("truncate")), TEXT("tru") },
		{ FString::Printf(TEXT("%s"), (const TCHAR*)nullptr), TEXT("(null)") },
		{ FString::Printf(TEXT("%hs"), "utf8 \xC3\xA9"), TEXT("utf8 \u00E9") },
		{ FString::Printf(TEXT("%d %i %u"), -5, 7, 4000000000u), TEXT("-5 7 4000000000") },
		{ FString::Printf(TEXT("%lld %llu"), (long long)-9000000000LL, 18446744073709551615ULL), TEXT("-9000000000 18446744073709551615") },
		{ FString::Printf(TEXT("%x %X %02X %08x"), 255, 255, 10, 0xBEEF), TEXT("ff FF 0A 0000beef") },
		{ FString::Printf(TEXT("%f %.2f %.3f"), 1.5, 3.14159, 2.0), TEXT("1.500000 3.14 2.000") },
		{ FString::Printf(TEXT("%.17g"), 0.1), TEXT("0.10000000000000001") },
		{ FString::Printf(TEXT("%.17g"), 30010.0), TEXT("30010") },
		{ FString::Printf(TEXT("%.17g"), 1e300), TEXT("1.0000000000000001e+300") },
		{ FString::Printf(TEXT("%g %e"), 0.0001, 12345.678), TEXT("0.0001 1.234568e+04") },
		{ FString::Printf(TEXT("%c%c"), u'A', u'\u00E9'), TEXT("A\u00E9") },
		{ FString::Printf(TEXT("100%%")), TEXT("100%") },
		{ FString::Printf(TEXT("[%5d][%-5d][%05d][%+d]"), 42, 42, 42, 42), TEXT("[   42][42   ][00042][+42]") },
		{ FString::Printf(TEXT("[%*d][%-*d]"), 4, 7, 3, 8), TEXT("[   7][8  ]") },
		{ FString::Printf(TEXT("%.*f"), 1, 2.25), TEXT("2.2") },
		{ FString::Printf(TEXT("%d %u"), (uint8)255, (int8)-1), TEXT("255 4294967295") },
		{ FString::Printf(TEXT("%d"), true), TEXT("1") },
		{ FString::Printf(TEXT("%s=%d"), *FString(TEXT("k")), 3), TEXT("k=3") },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_TRUE(Case.Actual.Equals(Case.Expected, ESearchCase::CaseSensitive)) << ToUtf8Std(Case.Actual) << " vs " << ToUtf8Std(Case.Expected);
	}
}

TEST(Printf, PointerAndEnum)
{
	enum class EColour : uint8 { Red = 3 };
	EXPECT_EQ(FString::Printf(TEXT("%d"), EColour::Red), TEXT("3"));
	int Value = 0;
	char Expected[64];
	std::snprintf(Expected, sizeof(Expected), "%p", (void*)&Value);
	EXPECT_EQ(FString::Printf(TEXT("%p"), &Value), FString(Expected));
}

TEST(Printf, AppendfAndLongOutput)
{
	FString Text(TEXT("a"));
	Text.Appendf(TEXT("-%d"), 1).Appendf(TEXT("-%s"), TEXT("b"));
	EXPECT_EQ(Text, TEXT("a-1-b"));
	// Longer than the formatter's stack buffer.
	const FString Huge = FString::Printf(TEXT("%f"), 1e300);
	EXPECT_GT(Huge.Len(), 300);
	EXPECT_TRUE(Huge.EndsWith(TEXT(".000000")));
}
