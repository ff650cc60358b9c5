/*
 * Checks FName identity, which ignores case but keeps each spelling, along with number-suffix
 * splitting, None and find-only lookup, and display-name conversion. It also checks that names
 * created on several threads at once agree. For FText, it checks localization keys, argument
 * formatting and number output.
 */
#include "CoreTestUtils.h"

#include <thread>
#include <vector>

#define LOCTEXT_NAMESPACE "CoreTests"

TEST(FName, CaseInsensitiveKeepsEachSpellingAndSplitsNumbers)
{
	const FName First(TEXT("MyActorName"));
	const FName Second(TEXT("myactorname"));
	EXPECT_EQ(First, Second);
	// EXPECT_EQ on FString ignores case, so this passes for either spelling; the case-sensitive
	// checks below are what prove each spelling is kept.
	EXPECT_EQ(Second.ToString(), TEXT("MyActorName"));
	// Equal names, each read back as it was spelt (the editor's names preserve case).
	EXPECT_TRUE(First.ToString().Equals(TEXT("MyActorName"), ESearchCase::CaseSensitive));
	EXPECT_TRUE(Second.ToString().Equals(TEXT("myactorname"), ESearchCase::CaseSensitive));
	EXPECT_EQ(GetTypeHash(First), GetTypeHash(Second));

	// Number is the stored value, one above the printed suffix, and 0 means no number. For
	// example, "Cube_3" gives 4 and "Cube_0" gives 1. A leading zero, no underscore, an empty
	// plain part or a suffix too large to store keeps the whole text as the plain name.
	struct FCase
	{
		const TCHAR* Text;
		const TCHAR* Plain;
		int32 Number;
	};
	const FCase Cases[] = {
		{ TEXT("Cube_3"), TEXT("Cube"), 4 },
		{ TEXT("Cube_0"), TEXT("Cube"), 1 },
		{ TEXT("Cube_03"), TEXT("Cube_03"), 0 },
		{ TEXT("Cube3"), TEXT("Cube3"), 0 },
		{ TEXT("_3"), TEXT("_3"), 0 },
		{ TEXT("Cube_99999999999"), TEXT("Cube_99999999999"), 0 },
	};
	for (const FCase& Case : Cases)
	{
		const FName Name(Case.Text);
		EXPECT_EQ(Name.GetPlainNameString(), Case.Plain) << ToUtf8Std(FString(Case.Text));
		EXPECT_EQ(Name.GetNumber(), Case.Number) << ToUtf8Std(FString(Case.Text));
		// ToString rebuilds the exact input text from the plain part and the number.
		EXPECT_TRUE(Name.ToString().Equals(Case.Text, ESearchCase::CaseSensitive));
	}
	EXPECT_NE(FName(TEXT("Cube_1")), FName(TEXT("Cube_2")));
	// Constructing with plain "Cube" and number 4 equals parsing "Cube_3", because the stored
	// number is the suffix plus one.
	EXPECT_EQ(FName(TEXT("Cube"), 4), FName(TEXT("Cube_3")));
}

TEST(FName, NoneAndFind)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName(TEXT("")).IsNone());
	EXPECT_TRUE(FName(TEXT("none")).IsNone());
	EXPECT_EQ(FName(NAME_None), FName());
	// FNAME_Find does not add the name, so an unseen name gives None. After the name is added, a
	// find in another case succeeds.
	EXPECT_TRUE(FName(TEXT("NeverAddedBeforeXyz"), FNAME_Find).IsNone());
	const FName Added(TEXT("NeverAddedBeforeXyz"));
	EXPECT_EQ(FName(TEXT("neveraddedbeforexyz"), FNAME_Find), Added);
	EXPECT_TRUE(Added == TEXT("NEVERADDEDBEFOREXYZ"));
	EXPECT_LT(FName(TEXT("alpha")).Compare(FName(TEXT("Beta"))), 0);
	// The true argument drops the leading b of a bool-style name, so "bIsActiveFlag" becomes "Is
	// Active Flag".
	EXPECT_EQ(FName::NameToDisplayString(TEXT("bIsActiveFlag"), true), TEXT("Is Active Flag"));
	// A run of capitals and digits stays together, as the editor shows it.
	EXPECT_TRUE(FName::NameToDisplayString(TEXT("MaxHTTPSize_2"), false).Equals(TEXT("Max HTTPSize 2"), ESearchCase::CaseSensitive));
}

TEST(FName, ConcurrentCreationGivesOneEntryPerName)
{
	std::vector<std::thread> Threads;
	TArray<FName> Results[4];
	for (int32 T = 0; T < 4; ++T)
	{
		Threads.emplace_back([T, &Results]() {
			for (int32 I = 0; I < 500; ++I)
			{
				// Odd-numbered threads use "Threaded" and even-numbered threads use "THREADED", so
				// names that differ only in case are created at the same time.
				Results[T].Add(FName(*(T % 2 ? FString::Printf(TEXT("Threaded%d"), I) : FString::Printf(TEXT("THREADED%d"), I))));
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	for (int32 I = 0; I < 500; ++I)
	{
		for (int32 T = 1; T < 4; ++T)
		{
			// Every thread's I-th name must compare equal to thread 0's, whichever spelling
			// created it first.
			EXPECT_EQ(Results[0][I], Results[T][I]);
		}
	}
}

TEST(FText, FormatAndNumbers)
{
	const FText Title = LOCTEXT("TrelvikTabTitle", "Trelvik");
	EXPECT_EQ(Title.ToString(), TEXT("Trelvik"));
	// The inspector returns an optional value, and Get supplies an empty string when it is unset.
	EXPECT_EQ(FTextInspector::GetNamespace(Title).Get(FString()), TEXT("CoreTests"));
	EXPECT_EQ(FTextInspector::GetKey(Title).Get(FString()), TEXT("TrelvikTabTitle"));
	EXPECT_EQ(NSLOCTEXT("Other", "K", "v").ToString(), TEXT("v"));
	// Text made from a plain string carries no localization key.
	EXPECT_FALSE(FTextInspector::GetKey(FText::FromString(TEXT("plain"))).IsSet());

	FFormatNamedArguments Named;
	Named.Add(TEXT("Name"), FText::FromString(TEXT("Cube")));
	Named.Add(TEXT("Count"), 1234);
	// Numbers are grouped, so 1234 prints as "1,234", and an unknown argument such as {Missing}
	// stays as written.
	EXPECT_EQ(FText::Format(LOCTEXT("F1", "{Name} has {Count} verts, {Missing} stays"), Named).ToString(), TEXT("Cube has 1,234 verts, {Missing} stays"));
	// A backtick escapes the brace, so "`{0}" prints a literal "{0}".
	EXPECT_EQ(FText::Format(LOCTEXT("F2", "{0} of {1}: `{0}"), FText::AsNumber(3), 4.5).ToString(), TEXT("3 of 4.5: {0}"));
	EXPECT_EQ(FText::FormatNamed(LOCTEXT("F3", "{A}-{B}"), TEXT("A"), 1, TEXT("B"), FText::FromString(TEXT("b"))).ToString(), TEXT("1-b"));

	EXPECT_EQ(FText::AsNumber(1234567).ToString(), TEXT("1,234,567"));
	// By default the fraction is rounded to three digits, so -1234.5678 prints as "-1,234.568",
	// and the trailing zeros of 2.0 are dropped.
	EXPECT_EQ(FText::AsNumber(-1234.5678).ToString(), TEXT("-1,234.568"));
	EXPECT_EQ(FText::AsNumber(2.0).ToString(), TEXT("2"));
	FNumberFormattingOptions NoGrouping;
	NoGrouping.SetUseGrouping(false).SetMinimumFractionalDigits(2);
	// With grouping off and at least two fraction digits, 1234.5 prints as "1234.50".
	EXPECT_EQ(FText::AsNumber(1234.5, &NoGrouping).ToString(), TEXT("1234.50"));
	EXPECT_TRUE(FText::GetEmpty().IsEmpty());
	EXPECT_TRUE(FText().IsEmpty());
	EXPECT_TRUE(FText::FromString(TEXT(" \t")).IsEmptyOrWhitespace());
}

#undef LOCTEXT_NAMESPACE
