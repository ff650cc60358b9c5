// The pending-pickup store: one slot per kind, set replaces, take hands a document out once.
#include "ConnectorTestSupport.h"
#include "TrelvikHelpers.h"
#include "TrelvikPendingStore.h"

#include "Dom/JsonObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

using ConnectorTest::Utf8;

namespace
{
	struct FSlotKind
	{
		const char* Name;
		void (*Set)(TSharedPtr<FJsonObject>);
		TSharedPtr<FJsonObject> (*Take)();
		bool (*IsPending)();
	};

	void PrintTo(const FSlotKind& Kind, std::ostream* Stream)
	{
		*Stream << Kind.Name;
	}

	const FSlotKind Kinds[] = {
		{"Blueprint", &SetPendingBlueprint, &TakePendingBlueprint, &IsBlueprintPending},
		{"Material", &SetPendingMaterial, &TakePendingMaterial, &IsMaterialPending},
		{"Widget", &SetPendingWidget, &TakePendingWidget, &IsWidgetPending},
		{"ControlRig", &SetPendingControlRig, &TakePendingControlRig, &IsControlRigPending},
	};

	TSharedPtr<FJsonObject> MakeDocument(const TCHAR* Name)
	{
		TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
		Document->SetStringField(TEXT("name"), Name);
		return Document;
	}

	void EmptyAllSlots()
	{
		for (const FSlotKind& Kind : Kinds)
		{
			Kind.Take();
		}
	}

	class PendingStore : public testing::TestWithParam<FSlotKind>
	{
	protected:
		void SetUp() override
		{
			EmptyAllSlots();
		}
		void TearDown() override
		{
			EmptyAllSlots();
		}
	};
}

TEST_P(PendingStore, TakeHandsTheDocumentOutOnceWithPendingTrue)
{
	const FSlotKind& Kind = GetParam();
	EXPECT_FALSE(Kind.IsPending());

	Kind.Set(MakeDocument(TEXT("BP_Door")));
	EXPECT_TRUE(Kind.IsPending());

	EXPECT_EQ(Utf8(JsonObjectToString(Kind.Take())), "{\"name\":\"BP_Door\",\"pending\":true}");
	EXPECT_FALSE(Kind.IsPending());
	EXPECT_EQ(Utf8(JsonObjectToString(Kind.Take())), "{\"pending\":false}");
}

TEST_P(PendingStore, TheLatestSetWins)
{
	const FSlotKind& Kind = GetParam();
	Kind.Set(MakeDocument(TEXT("first")));
	Kind.Set(MakeDocument(TEXT("second")));

	EXPECT_EQ(Utf8(JsonObjectToString(Kind.Take())), "{\"name\":\"second\",\"pending\":true}");
	EXPECT_EQ(Utf8(JsonObjectToString(Kind.Take())), "{\"pending\":false}");
}

TEST_P(PendingStore, AStoredPendingFalseIsHandedOutAsTrueInItsPlace)
{
	const FSlotKind& Kind = GetParam();
	TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
	Document->SetBoolField(TEXT("pending"), false);
	Document->SetStringField(TEXT("path"), TEXT("/Game/M.M"));
	Kind.Set(Document);

	EXPECT_EQ(Utf8(JsonObjectToString(Kind.Take())), "{\"pending\":true,\"path\":\"/Game/M.M\"}");
}

TEST_P(PendingStore, TheSlotSharesTheSettersObject)
{
	const FSlotKind& Kind = GetParam();
	TSharedPtr<FJsonObject> Document = MakeDocument(TEXT("shared"));
	Kind.Set(Document);
	const TSharedPtr<FJsonObject> Taken = Kind.Take();
	EXPECT_EQ(Taken.Get(), Document.Get());
}

TEST_P(PendingStore, OtherKindsAreLeftAlone)
{
	const FSlotKind& Kind = GetParam();
	for (const FSlotKind& Other : Kinds)
	{
		Other.Set(MakeDocument(ANSI_TO_TCHAR(Other.Name)));
	}

	Kind.Take();

	for (const FSlotKind& Other : Kinds)
	{
		EXPECT_EQ(Other.IsPending(), Other.Take != Kind.Take) << Other.Name;
	}
	for (const FSlotKind& Other : Kinds)
	{
		if (Other.Take != Kind.Take)
		{
			const TSharedPtr<FJsonObject> Taken = Other.Take();
			FString Name;
			EXPECT_TRUE(Taken->TryGetStringField(TEXT("name"), Name));
			EXPECT_EQ(Utf8(Name), Other.Name);
		}
	}
}

INSTANTIATE_TEST_SUITE_P(EachKind, PendingStore, testing::ValuesIn(Kinds),
	[](const testing::TestParamInfo<FSlotKind>& Info) { return std::string(Info.param.Name); });

// One setter per kind queues documents one after another (each as soon as the previous one has
// been taken) while several takers race for every slot: each document must reach exactly one
// taker, and every handed-out document carries pending = true.
TEST(PendingStoreConcurrency, EveryDocumentIsHandedOutExactlyOnce)
{
	EmptyAllSlots();
	constexpr int32 DocumentsPerKind = 400;
	constexpr int32 TakerCount = 6;

	std::mutex ResultsLock;
	std::map<std::string, int> HandOuts;
	std::atomic<int> BadReplies{0};
	std::atomic<bool> bSettersDone{false};

	std::vector<std::thread> Setters;
	for (const FSlotKind& Kind : Kinds)
	{
		Setters.emplace_back([&Kind]()
		{
			for (int32 Index = 0; Index < DocumentsPerKind; ++Index)
			{
				TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
				Document->SetStringField(TEXT("id"), FString::Printf(TEXT("%s-%d"), ANSI_TO_TCHAR(Kind.Name), Index));
				Kind.Set(Document);
				while (Kind.IsPending())
				{
					std::this_thread::yield();
				}
			}
		});
	}

	std::vector<std::thread> Takers;
	for (int32 TakerIndex = 0; TakerIndex < TakerCount; ++TakerIndex)
	{
		Takers.emplace_back([&, TakerIndex]()
		{
			int32 Round = TakerIndex;
			while (true)
			{
				const bool bLastRound = bSettersDone.load();
				bool bTookAny = false;
				for (int32 Step = 0; Step < 4; ++Step)
				{
					const FSlotKind& Kind = Kinds[(Round + Step) % 4];
					const TSharedPtr<FJsonObject> Reply = Kind.Take();
					bool bPending = false;
					if (!Reply->TryGetBoolField(TEXT("pending"), bPending))
					{
						++BadReplies;
						continue;
					}
					FString Id;
					const bool bHasId = Reply->TryGetStringField(TEXT("id"), Id);
					if (bPending != bHasId)
					{
						++BadReplies;
					}
					if (bHasId)
					{
						bTookAny = true;
						std::lock_guard<std::mutex> Guard(ResultsLock);
						++HandOuts[Utf8(Id)];
					}
				}
				++Round;
				if (bLastRound && !bTookAny)
				{
					break;
				}
			}
		});
	}

	for (std::thread& Setter : Setters)
	{
		Setter.join();
	}
	bSettersDone = true;
	for (std::thread& Taker : Takers)
	{
		Taker.join();
	}

	EXPECT_EQ(BadReplies.load(), 0);
	EXPECT_EQ(HandOuts.size(), size_t(DocumentsPerKind * 4));
	for (const auto& [Id, Count] : HandOuts)
	{
		EXPECT_EQ(Count, 1) << Id;
	}
}

// Setters that replace each other and takers at the same time: a document may be dropped by a
// later set, but none is ever handed out twice.
TEST(PendingStoreConcurrency, ReplacedDocumentsAreNeverHandedOutTwice)
{
	EmptyAllSlots();
	constexpr int32 SetterCount = 4;
	constexpr int32 DocumentsPerSetter = 500;

	std::mutex ResultsLock;
	std::map<std::string, int> HandOuts;
	std::atomic<int> SettersLeft{SetterCount};

	std::vector<std::thread> Threads;
	for (int32 SetterIndex = 0; SetterIndex < SetterCount; ++SetterIndex)
	{
		Threads.emplace_back([&, SetterIndex]()
		{
			for (int32 Index = 0; Index < DocumentsPerSetter; ++Index)
			{
				TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
				Document->SetStringField(TEXT("id"), FString::Printf(TEXT("%d-%d"), SetterIndex, Index));
				SetPendingMaterial(Document);
			}
			--SettersLeft;
		});
	}
	for (int32 TakerIndex = 0; TakerIndex < 4; ++TakerIndex)
	{
		Threads.emplace_back([&]()
		{
			while (true)
			{
				const bool bLastRound = SettersLeft.load() == 0;
				const TSharedPtr<FJsonObject> Reply = TakePendingMaterial();
				FString Id;
				if (Reply->TryGetStringField(TEXT("id"), Id))
				{
					std::lock_guard<std::mutex> Guard(ResultsLock);
					++HandOuts[Utf8(Id)];
				}
				else if (bLastRound)
				{
					break;
				}
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}

	EXPECT_FALSE(IsMaterialPending());
	EXPECT_FALSE(HandOuts.empty());
	for (const auto& [Id, Count] : HandOuts)
	{
		EXPECT_EQ(Count, 1) << Id;
	}
}
