/*
 * Exercises many everyday core types in a single test: containers, names, delegates, logging,
 * string and text formatting, smart pointers, optionals and math helpers. If this file builds and
 * passes, these basics work together.
 */
#include "CoreTestUtils.h"
#include "Headless/CoreTestPrinters.h"

#include <gtest/gtest.h>

DECLARE_LOG_CATEGORY_EXTERN(LogSmoke, Log, All);
DEFINE_LOG_CATEGORY(LogSmoke);

DECLARE_DELEGATE_RetVal_OneParam(int32, FSmokeDelegate, int32);
DECLARE_MULTICAST_DELEGATE_TwoParams(FSmokeMulticast, const FString&, int32);

TEST(CoreSmoke, EverydayTypesWorkTogether)
{
	TArray<FString> Names = { TEXT("b"), TEXT("A"), TEXT("c") };
	Names.Sort();
	EXPECT_EQ(Names[0], TEXT("A"));
	TMap<FString, int32> Map;
	Map.Add(TEXT("x"), 1);
	Map.FindOrAdd(TEXT("y")) = 2;
	// The lookup uses "X" and finds the key added as "x", because FString map keys compare
	// ignoring case.
	EXPECT_EQ(Map.FindRef(TEXT("X")), 1);
	FName Name(TEXT("Cube_3"));
	EXPECT_EQ(Name.ToString(), TEXT("Cube_3"));
	FSmokeDelegate Delegate = FSmokeDelegate::CreateLambda([](int32 V) { return V * 2; });
	EXPECT_EQ(Delegate.Execute(21), 42);
	FSmokeMulticast Multicast;
	int32 Sum = 0;
	Multicast.AddLambda([&Sum](const FString& S, int32 V) { Sum += V + S.Len(); });
	Multicast.Broadcast(TEXT("abc"), 4);
	// The one binding adds 4 plus the length of "abc" (3), giving 7.
	EXPECT_EQ(Sum, 7);
	// Verbose is above this category's Log default, so nothing is printed; the call only has to
	// compile and run.
	UE_LOG(LogSmoke, Verbose, TEXT("suppressed %d"), 1);
	EXPECT_EQ(FString::Printf(TEXT("%s=%d %.2f"), TEXT("k"), 5, 1.5), TEXT("k=5 1.50"));
	FText Text = FText::Format(NSLOCTEXT("Ns", "Key", "{0} of {Total}"), FText::AsNumber(3));
	// Only {0} gets a value; the named argument {Total} has none and is left as written.
	EXPECT_EQ(Text.ToString(), TEXT("3 of {Total}"));
	TSharedPtr<FString> Shared = MakeShared<FString>(TEXT("s"));
	TWeakPtr<FString> Weak = Shared;
	EXPECT_TRUE(Weak.IsValid());
	TOptional<int32> Opt;
	EXPECT_FALSE(Opt.IsSet());
	EXPECT_EQ(FMath::Clamp(5, 0, 3), 3);
}
