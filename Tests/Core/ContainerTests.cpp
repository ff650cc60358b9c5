/*
 * Tests the core containers where they are easiest to get wrong. The TArray tests move elements
 * that cannot be copied bytewise, add elements that alias the array's own storage, search, sort
 * and edit, and share memory with FScriptArray. The TMap and TSet tests check that insertion order
 * survives replacement, removal and compaction. A typed test drives TSet through a scripted list
 * of steps for three element types, comparing it after every step with a plain TArray of keys.
 * FSelfPointing detects raw byte moves; FWideKey demands 64-byte alignment and crowds keys into
 * four hash chains.
 */
#include "CoreTestUtils.h"

#include "Containers/ScriptArray.h"

#include <string>

namespace
{
	/** Not bitwise relocatable: points into itself, like a short std::string. */
	struct FSelfPointing
	{
		int32 Value = 0;
		// Every constructor sets Self afresh and neither copy operation copies it, so an element
		// moved by raw bytes keeps pointing at its old place and fails IsIntact.
		int32* Self = &Value;
		FSelfPointing() = default;
		explicit FSelfPointing(int32 V) : Value(V) {}
		FSelfPointing(const FSelfPointing& Other) : Value(Other.Value) {}
		FSelfPointing& operator=(const FSelfPointing& Other)
		{
			Value = Other.Value;
			return *this;
		}
		bool IsIntact() const { return Self == &Value; }
		bool operator==(const FSelfPointing& Other) const { return Value == Other.Value; }
	};
}

TEST(TArray, GrowsAndShiftsWithTypedMoves)
{
	TArray<FSelfPointing> Items;
	for (int32 I = 0; I < 100; ++I)
	{
		Items.Emplace(I);
	}
	// Inserting at 0 shifts all 100 elements, RemoveAt(10, 5) closes a gap, and RemoveAtSwap moves
	// the last element into slot 3; each must move through the type's own copy operations.
	Items.Insert(FSelfPointing(-1), 0);
	Items.RemoveAt(10, 5);
	Items.RemoveAtSwap(3);
	for (const FSelfPointing& Item : Items)
	{
		EXPECT_TRUE(Item.IsIntact());
	}
	// Short std::string values keep their characters inside the object, so they probe the same
	// moves with a library type.
	TArray<std::string> Strings;
	for (int32 I = 0; I < 50; ++I)
	{
		Strings.Add(std::string("short") + std::to_string(I));
	}
	Strings.Insert(std::string("front"), 0);
	EXPECT_EQ(Strings[0], "front");
	EXPECT_EQ(Strings.Last(), "short49");
}

TEST(TArray, AddingAnElementOfTheSameArrayWhileGrowing)
{
	TArray<FString> Names = { TEXT("first") };
	// Each Add and Emplace takes a reference into the array while the call may reallocate, so the
	// value must be read before the old storage is freed; 1 + 64 × 2 = 129.
	for (int32 I = 0; I < 64; ++I)
	{
		Names.Add(Names[0]);
		Names.Emplace(Names.Last());
	}
	EXPECT_EQ(Names.Num(), 129);
	for (const FString& Name : Names)
	{
		EXPECT_EQ(Name, TEXT("first"));
	}
	TArray<int32> Numbers = { 1, 2, 3 };
	// Appending the array to itself doubles it: 3 + 3 = 6 elements.
	Numbers.Append(Numbers);
	EXPECT_EQ(Numbers, (TArray<int32>{ 1, 2, 3, 1, 2, 3 }));
	// Inserts two elements read from the array's own storage starting at index 1 (values 2 and 3)
	// at the front, before the old six.
	Numbers.Insert(Numbers.GetData() + 1, 2, 0);
	EXPECT_EQ(Numbers, (TArray<int32>{ 2, 3, 1, 2, 3, 1, 2, 3 }));
	// Removing by a reference into the array removes every equal element.
	EXPECT_EQ(Numbers.Remove(Numbers[0]), 3);
	EXPECT_EQ(Numbers, (TArray<int32>{ 3, 1, 3, 1, 3 }));
}

TEST(TArray, SearchSortAndEdit)
{
	TArray<int32> Values = { 5, 3, 8, 3, 1 };
	EXPECT_EQ(Values.Find(3), 1);
	EXPECT_EQ(Values.FindLast(3), 3);
	EXPECT_EQ(Values.IndexOfByKey(8), 2);
	EXPECT_EQ(*Values.FindByPredicate([](int32 V) { return V > 6; }), 8);
	EXPECT_EQ(Values.FindByPredicate([](int32 V) { return V > 100; }), nullptr);
	EXPECT_TRUE(Values.ContainsByPredicate([](int32 V) { return V == 1; }));
	// AddUnique returns the index of the existing 5 (0) or of the newly added 9 (5, the old
	// count).
	EXPECT_EQ(Values.AddUnique(5), 0);
	EXPECT_EQ(Values.AddUnique(9), 5);
	Values.Sort();
	EXPECT_EQ(Values, (TArray<int32>{ 1, 3, 3, 5, 8, 9 }));
	Values.Sort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(Values[0], 9);
	// After the descending sort the values are 9, 8, 5, 3, 3, 1; the odd ones number 5, leaving
	// only 8.
	EXPECT_EQ(Values.RemoveAll([](int32 V) { return V % 2 == 1; }), 5);
	EXPECT_EQ(Values, (TArray<int32>{ 8 }));
	EXPECT_EQ(Values.Pop(), 8);
	EXPECT_TRUE(Values.IsEmpty());
	// The test expects the three new int32 slots to be zero.
	Values.SetNum(3);
	EXPECT_EQ(Values, (TArray<int32>{ 0, 0, 0 }));

	// Stable sort keeps the order of equal keys; pointer arrays sort by the pointed-to values.
	TArray<TPair<int32, int32>> Pairs = { { 2, 0 }, { 1, 1 }, { 2, 2 }, { 1, 3 } };
	// Key 1 entries (values 1 and 3) come first in their original order, then key 2 entries (0 and
	// 2).
	Pairs.StableSort([](const TPair<int32, int32>& A, const TPair<int32, int32>& B) { return A.Key < B.Key; });
	EXPECT_EQ(Pairs[0].Value, 1);
	EXPECT_EQ(Pairs[1].Value, 3);
	EXPECT_EQ(Pairs[2].Value, 0);
	int32 A = 3, B = 1, C = 2;
	TArray<int32*> Pointers = { &A, &B, &C };
	// The pointed-to values are A = 3, B = 1, C = 2, so the order is &B, &C, &A.
	Pointers.Sort();
	EXPECT_EQ(Pointers[0], &B);
	EXPECT_EQ(Pointers[2], &A);

	// Values holds three zeros; removing each through the iterator must not skip any.
	for (auto It = Values.CreateIterator(); It; ++It)
	{
		It.RemoveCurrent();
	}
	EXPECT_TRUE(Values.IsEmpty());
}

TEST(TArray, FScriptArrayViewsTheSameMemory)
{
	TArray<int32> Values = { 1, 2, 3 };
	// The same object is viewed as an FScriptArray; the count and data pointer must match the
	// typed view.
	FScriptArray& Script = *reinterpret_cast<FScriptArray*>(&Values);
	EXPECT_EQ(Script.Num(), 3);
	EXPECT_EQ(Script.GetData(), (void*)Values.GetData());
	// Add returns the first new index (3) and leaves the 100 new slots for the caller to fill with
	// 10 to 109.
	const int32 Index = Script.Add(100, sizeof(int32), alignof(int32));
	for (int32 I = 0; I < 100; ++I)
	{
		((int32*)Script.GetData())[Index + I] = 10 + I;
	}
	EXPECT_EQ(Values.Num(), 103);
	EXPECT_EQ(Values[3], 10);
	EXPECT_EQ(Values.Last(), 109);
	// Removing two from index 0 drops 1 and 2, so 3 comes first.
	Script.Remove(0, 2, sizeof(int32), alignof(int32));
	EXPECT_EQ(Values[0], 3);
	Values.Add(7); // the typed array goes on using what the script array allocated
	EXPECT_EQ(Values.Last(), 7);
}

TEST(TMapAndTSet, KeepInsertionOrder)
{
	TMap<FString, int32> Map;
	// The keys are out of alphabetical order, so the expected order can only come from insertion.
	const TCHAR* Keys[] = { TEXT("zeta"), TEXT("alpha"), TEXT("mid"), TEXT("beta"), TEXT("omega") };
	for (int32 I = 0; I < 5; ++I)
	{
		Map.Add(Keys[I], I);
	}
	TArray<FString> Order;
	Map.GenerateKeyArray(Order);
	EXPECT_EQ(Order, (TArray<FString>{ TEXT("zeta"), TEXT("alpha"), TEXT("mid"), TEXT("beta"), TEXT("omega") }));

	// Replacing a key keeps its place; keys match ignoring case, as FString does.
	Map.Add(TEXT("ALPHA"), 10);
	EXPECT_EQ(Map.Num(), 5);
	Map.GenerateKeyArray(Order);
	// The replaced entry keeps its position but takes the spelling passed to the latest Add.
	EXPECT_EQ(Order[1], TEXT("ALPHA"));
	EXPECT_EQ(Map.FindRef(TEXT("alpha")), 10);

	// Removal keeps the order of the others; new keys go to the end.
	Map.Remove(TEXT("mid"));
	Map.Add(TEXT("new"), 5);
	Map.GenerateKeyArray(Order);
	EXPECT_EQ(Order, (TArray<FString>{ TEXT("zeta"), TEXT("ALPHA"), TEXT("beta"), TEXT("omega"), TEXT("new") }));
	int32 Index = 0;
	for (const TPair<FString, int32>& Pair : Map)
	{
		EXPECT_EQ(Pair.Key, Order[Index++]);
	}

	// Many removals and additions (compaction) still keep the order.
	TMap<int32, int32> Numbers;
	// Removes the 500 even keys from 0 to 998, then adds 500 new ones: 1000 entries, still
	// ascending because that is insertion order.
	for (int32 I = 0; I < 1000; ++I)
	{
		Numbers.Add(I, I * 2);
	}
	for (int32 I = 0; I < 1000; I += 2)
	{
		Numbers.Remove(I);
	}
	for (int32 I = 1000; I < 1500; ++I)
	{
		Numbers.Add(I, I * 2);
	}
	int32 Previous = -1;
	for (const TPair<int32, int32>& Pair : Numbers)
	{
		EXPECT_GT(Pair.Key, Previous);
		EXPECT_EQ(Pair.Value, Pair.Key * 2);
		Previous = Pair.Key;
	}
	EXPECT_EQ(Numbers.Num(), 1000);
	EXPECT_EQ(Numbers.Find(2), nullptr);
	EXPECT_EQ(*Numbers.Find(3), 6);

	TSet<FName> Set;
	Set.Add(FName(TEXT("C")));
	Set.Add(FName(TEXT("A")));
	Set.Add(FName(TEXT("B")));
	// FName compares ignoring case, so "a" adds nothing and the set keeps "A".
	Set.Add(FName(TEXT("a")));
	EXPECT_EQ(Set.Num(), 3);
	TArray<FName> SetOrder = Set.Array();
	EXPECT_EQ(SetOrder[0], FName(TEXT("C")));
	EXPECT_EQ(SetOrder[1], FName(TEXT("A")));
	EXPECT_EQ(SetOrder[2], FName(TEXT("B")));
}

TEST(TMapAndTSet, MapOperations)
{
	TMap<FName, FString> Map;
	Map.Emplace(TEXT("b"), TEXT("2"));
	Map.FindOrAdd(TEXT("a")) = TEXT("1");
	// FindOrAdd on an existing key returns the stored value unchanged.
	EXPECT_EQ(Map.FindOrAdd(TEXT("b")), TEXT("2"));
	EXPECT_EQ(Map.FindChecked(TEXT("a")), TEXT("1"));
	// FindKey searches by value and returns a pointer to the matching key.
	EXPECT_EQ(*Map.FindKey(TEXT("2")), FName(TEXT("b")));
	Map.KeySort([](const FName& A, const FName& B) { return A.LexicalLess(B); });
	TArray<FString> Values;
	Map.GenerateValueArray(Values);
	EXPECT_EQ(Values, (TArray<FString>{ TEXT("1"), TEXT("2") }));
	Map.ValueSort([](const FString& A, const FString& B) { return A > B; });
	EXPECT_EQ(Map.begin()->Value, TEXT("2"));
	FString Removed;
	EXPECT_TRUE(Map.RemoveAndCopyValue(TEXT("a"), Removed));
	EXPECT_EQ(Removed, TEXT("1"));
	// FindRef on a missing key returns a default-constructed value, here an empty string.
	EXPECT_EQ(Map.FindRef(TEXT("missing")), TEXT(""));
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		It.RemoveCurrent();
	}
	EXPECT_TRUE(Map.IsEmpty());

	TMultiMap<int32, FString> Multi;
	Multi.Add(1, TEXT("x"));
	Multi.Add(2, TEXT("y"));
	Multi.Add(1, TEXT("z"));
	TArray<FString> Found;
	// Values for one key come back in the order they were added: x, then z.
	Multi.MultiFind(1, Found);
	EXPECT_EQ(Found, (TArray<FString>{ TEXT("x"), TEXT("z") }));
	EXPECT_EQ(Multi.Num(1), 2);
	// Removes only the pair (1, "x"), leaving 2 pairs.
	EXPECT_EQ(Multi.Remove(1, TEXT("x")), 1);
	EXPECT_EQ(Multi.Num(), 2);

	TSet<int32> A = { 1, 2, 3 };
	TSet<int32> B = { 2, 3, 4 };
	// The intersection is {2, 3}, the union {1, 2, 3, 4}, the difference {1}.
	EXPECT_EQ(A.Intersect(B).Num(), 2);
	EXPECT_EQ(A.Union(B).Num(), 4);
	EXPECT_EQ(A.Difference(B).Array(), (TArray<int32>{ 1 }));
	EXPECT_TRUE(A.Union(B).Includes(A));
}

namespace
{
	/** Stricter alignment than any heap block gets by default; hashes into only four chains. */
	struct alignas(64) FWideKey
	{
		int32 Key = 0;
		explicit FWideKey(int32 InKey) : Key(InKey) {}
		bool operator==(const FWideKey& Other) const { return Key == Other.Key; }
		bool operator<(const FWideKey& Other) const { return Key < Other.Key; }
		// Only the low two bits feed the hash, so keys 0, 4, 8 and so on share a chain and lookups
		// must walk long chains.
		friend uint32 GetTypeHash(const FWideKey& Value) { return (uint32)Value.Key & 3; }
	};

	// Maps the int keys used by the steps and the model to each element type, so one step list
	// drives all three.
	template <typename ElementType> ElementType MakeSetElement(int32 Key);
	template <> int32 MakeSetElement<int32>(int32 Key) { return Key; }
	template <> FWideKey MakeSetElement<FWideKey>(int32 Key) { return FWideKey(Key); }
	// FString elements compare as text, so "key10" sorts before "key2", unlike the int keys.
	template <> FString MakeSetElement<FString>(int32 Key) { return FString::Printf(TEXT("key%d"), Key); }

	enum class ESetStep
	{
		Add,            // keys From..To-1 in steps of Every; bStable: must fit without moving anything
		Remove,         // the same range, by key
		RemoveById,     // the same range, by ids taken before; the ids of the others must stay valid
		RemoveByIterator,
		ReplaceExisting, // adds From again: replaced in place, order kept
		Compact,
		Shrink,
		EmptyWithSlack, // Empty(From)
		Reset,
		CopyAndMove,    // the set goes through a copy and a move (and the moved-from set is reused)
		SortDescending,
	};

	// From, To and Every describe the key range a step works on; Every defaults to 1.
	struct FSetStep
	{
		ESetStep Step;
		int32 From = 0;
		int32 To = 0;
		int32 Every = 1;
		bool bStable = false;
	};

	template <typename ElementType>
	class TSetLayoutTest : public testing::Test
	{
	};
	using FSetLayoutTypes = testing::Types<int32, FWideKey, FString>;
	TYPED_TEST_SUITE(TSetLayoutTest, FSetLayoutTypes);
}

// Slots and buckets share one heap block and removed slots are marked in their chain links:
// every step below must keep the order, the lookups, the ids and the alignment a plain model gives.
TYPED_TEST(TSetLayoutTest, RemoveReAddCompactCyclesMatchAModel)
{
	using ElementType = TypeParam;
	// Steps run in order on one set and depend on the state left before them: removing every third
	// key from 0 to 99 removes 34, and the next Add puts 10 of them (0 to 27) back at the end of
	// the order.
	static const FSetStep Steps[] = {
		{ ESetStep::Add, 0, 100 },
		{ ESetStep::RemoveById, 0, 100, 3 },
		{ ESetStep::Add, 0, 30, 3 },
		{ ESetStep::ReplaceExisting, 50 },
		{ ESetStep::Remove, 1, 100, 4 },
		{ ESetStep::Compact },
		{ ESetStep::Add, 200, 260 },
		{ ESetStep::RemoveByIterator, 0, 300, 2 },
		{ ESetStep::Shrink },
		{ ESetStep::Remove, 0, 300 },
		{ ESetStep::Add, 5, 10 },
		{ ESetStep::EmptyWithSlack, 40 },
		{ ESetStep::Add, 0, 40, 1, true },
		{ ESetStep::Remove, 10, 20 },
		{ ESetStep::Add, 100, 105 },
		{ ESetStep::Reset },
		{ ESetStep::Add, 0, 12, 1, true },
		{ ESetStep::Add, 12, 20, 1, true },
		{ ESetStep::CopyAndMove },
		{ ESetStep::SortDescending },
		{ ESetStep::Remove, 0, 12, 5 },
		{ ESetStep::Add, 20, 23 }, // a full block with fewer than a quarter holes grows
		{ ESetStep::Shrink },
		{ ESetStep::Remove, 0, 30 },
		{ ESetStep::Shrink },
		{ ESetStep::Add, 7, 9 },
	};

	TSet<ElementType> Set;
	// Holds the keys in the order the set must iterate them; every check below compares against
	// it.
	TArray<int32> Model; // the keys in iteration order
	int32 StepIndex = 0;
	for (const FSetStep& Step : Steps)
	{
		SCOPED_TRACE(testing::Message() << "step " << StepIndex++);
		switch (Step.Step)
		{
		case ESetStep::Add:
		{
			const int32 MaxBefore = Set.Max();
			// The first element's address is kept so a stable Add can show the block was not
			// reallocated.
			const ElementType* FirstBefore = Set.IsEmpty() ? nullptr : &*Set.begin();
			for (int32 Key = Step.From; Key < Step.To; Key += Step.Every)
			{
				bool bAlreadyInSet = true;
				// bAlreadyInSet starts true so the check shows that Add cleared it.
				Set.Add(MakeSetElement<ElementType>(Key), &bAlreadyInSet);
				EXPECT_FALSE(bAlreadyInSet);
				Model.Add(Key);
			}
			if (Step.bStable)
			{
				EXPECT_EQ(Set.Max(), MaxBefore);
				if (FirstBefore)
				{
					EXPECT_EQ(&*Set.begin(), FirstBefore);
				}
			}
			break;
		}
		case ESetStep::Remove:
			for (int32 Key = Step.From; Key < Step.To; Key += Step.Every)
			{
				// Both Remove calls return how many elements matched, so each is 0 for a key
				// already gone and 1 otherwise.
				EXPECT_EQ(Set.Remove(MakeSetElement<ElementType>(Key)), Model.Remove(Key));
			}
			break;
		case ESetStep::RemoveById:
		{
			// Ids and addresses are taken for every key before any removal, so the second pass can
			// show that no other element moved.
			TArray<FSetElementId> Ids;
			TArray<const ElementType*> Addresses;
			for (const int32 Key : Model)
			{
				Ids.Add(Set.FindId(MakeSetElement<ElementType>(Key)));
				Addresses.Add(Set.Find(MakeSetElement<ElementType>(Key)));
			}
			for (int32 Index = 0; Index < Model.Num(); ++Index)
			{
				const int32 Key = Model[Index];
				if (Key >= Step.From && Key < Step.To && (Key - Step.From) % Step.Every == 0)
				{
					Set.Remove(Ids[Index]);
					EXPECT_FALSE(Set.IsValidId(Ids[Index]));
				}
			}
			for (int32 Index = 0; Index < Model.Num(); ++Index)
			{
				const int32 Key = Model[Index];
				if (!(Key >= Step.From && Key < Step.To && (Key - Step.From) % Step.Every == 0))
				{
					ASSERT_TRUE(Set.IsValidId(Ids[Index]));
					EXPECT_EQ(&Set[Ids[Index]], Addresses[Index]);
				}
			}
			// Model is updated last so its indices still line up with Ids and Addresses during
			// both loops.
			Model.RemoveAll([&Step](int32 Key) { return Key >= Step.From && Key < Step.To && (Key - Step.From) % Step.Every == 0; });
			break;
		}
		case ESetStep::RemoveByIterator:
		{
			int32 Position = 0;
			// Removes positions 0, Every, 2 × Every and so on in iteration order; Model, kept in
			// that order, drops the same indices.
			for (auto It = Set.CreateIterator(); It; ++It, ++Position)
			{
				if (Position % Step.Every == 0)
				{
					It.RemoveCurrent();
				}
			}
			TArray<int32> Kept;
			for (int32 Index = 0; Index < Model.Num(); ++Index)
			{
				if (Index % Step.Every != 0)
				{
					Kept.Add(Model[Index]);
				}
			}
			Model = MoveTemp(Kept);
			break;
		}
		case ESetStep::ReplaceExisting:
		{
			const FSetElementId Before = Set.FindId(MakeSetElement<ElementType>(Step.From));
			bool bAlreadyInSet = false;
			// Adding an element already present returns its existing id.
			EXPECT_EQ(Set.Add(MakeSetElement<ElementType>(Step.From), &bAlreadyInSet), Before);
			EXPECT_TRUE(bAlreadyInSet);
			break;
		}
		case ESetStep::Compact:
		{
			const int32 MaxBefore = Set.Max();
			// Compact closes holes but must keep capacity unchanged.
			Set.Compact();
			EXPECT_EQ(Set.Max(), MaxBefore);
			break;
		}
		case ESetStep::Shrink:
		{
			const SIZE_T SizeBefore = Set.GetAllocatedSize();
			Set.Shrink();
			// Shrink leaves no spare capacity, and an empty set frees its block entirely.
			EXPECT_EQ(Set.Max(), Set.Num());
			EXPECT_LE(Set.GetAllocatedSize(), SizeBefore);
			if (Set.IsEmpty())
			{
				EXPECT_EQ(Set.GetAllocatedSize(), (SIZE_T)0);
			}
			break;
		}
		case ESetStep::EmptyWithSlack:
			// Capacity stays at least 40, so the stable Add of 40 keys after it must fit without
			// growing.
			Set.Empty(Step.From);
			Model.Reset();
			EXPECT_GE(Set.Max(), Step.From);
			break;
		case ESetStep::Reset:
		{
			const int32 MaxBefore = Set.Max();
			// Capacity is kept; it is still at least 40, so the stable Adds of 12 and 8 keys after
			// it must fit without moving.
			Set.Reset();
			Model.Reset();
			EXPECT_EQ(Set.Max(), MaxBefore);
			break;
		}
		case ESetStep::CopyAndMove:
		{
			// The copy is taken first; the moved-from set must be empty with no block and still
			// usable, and assigning the copy back must give the moved set's order.
			TSet<ElementType> Copy(Set);
			TSet<ElementType> Moved(MoveTemp(Set));
			EXPECT_TRUE(Set.IsEmpty());
			EXPECT_EQ(Set.GetAllocatedSize(), (SIZE_T)0);
			Set.Add(MakeSetElement<ElementType>(-1));
			EXPECT_TRUE(Set.Contains(MakeSetElement<ElementType>(-1)));
			Set = MoveTemp(Copy);
			EXPECT_EQ(Set.Array(), Moved.Array());
			break;
		}
		case ESetStep::SortDescending:
			Set.Sort([](const ElementType& A, const ElementType& B) { return B < A; });
			// Model is sorted with the element type's operator<, since FString keys order
			// differently from their ints.
			Model.Sort([](const int32 A, const int32 B) { return MakeSetElement<ElementType>(B) < MakeSetElement<ElementType>(A); });
			break;
		}

		ASSERT_EQ(Set.Num(), Model.Num());
		EXPECT_GE(Set.Max(), Set.Num());
		// The allocation must cover at least Max elements.
		EXPECT_GE(Set.GetAllocatedSize(), (SIZE_T)Set.Max() * sizeof(ElementType));
		int32 Position = 0;
		for (auto It = Set.CreateConstIterator(); It; ++It, ++Position)
		{
			ASSERT_LT(Position, Model.Num());
			EXPECT_EQ(*It, MakeSetElement<ElementType>(Model[Position]));
			// Matters most for FWideKey, whose elements must sit on 64-byte boundaries.
			EXPECT_EQ(reinterpret_cast<UPTRINT>(&*It) % alignof(ElementType), (UPTRINT)0);
			EXPECT_EQ(Set.FindId(*It), It.GetId());
		}
		EXPECT_EQ(Position, Model.Num());
		// Keys -1 to 299 cover every key the steps use, including the -1 briefly added to the
		// moved-from set.
		for (int32 Key = -1; Key < 300; ++Key)
		{
			EXPECT_EQ(Set.Contains(MakeSetElement<ElementType>(Key)), Model.Contains(Key)) << "key " << Key;
		}
	}
}
