#include "CoreTestUtils.h"

#include "Containers/ScriptArray.h"

#include <string>

namespace
{
	/** Not bitwise relocatable: points into itself, like a short std::string. */
	struct FSelfPointing
	{
		int32 Value = 0;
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
	Items.Insert(FSelfPointing(-1), 0);
	Items.RemoveAt(10, 5);
	Items.RemoveAtSwap(3);
	for (const FSelfPointing& Item : Items)
	{
		EXPECT_TRUE(Item.IsIntact());
	}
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
	Numbers.Append(Numbers);
	EXPECT_EQ(Numbers, (TArray<int32>{ 1, 2, 3, 1, 2, 3 }));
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
	EXPECT_EQ(Values.AddUnique(5), 0);
	EXPECT_EQ(Values.AddUnique(9), 5);
	Values.Sort();
	EXPECT_EQ(Values, (TArray<int32>{ 1, 3, 3, 5, 8, 9 }));
	Values.Sort([](int32 A, int32 B) { return A > B; });
	EXPECT_EQ(Values[0], 9);
	EXPECT_EQ(Values.RemoveAll([](int32 V) { return V % 2 == 1; }), 5);
	EXPECT_EQ(Values, (TArray<int32>{ 8 }));
	EXPECT_EQ(Values.Pop(), 8);
	EXPECT_TRUE(Values.IsEmpty());
	Values.SetNum(3);
	EXPECT_EQ(Values, (TArray<int32>{ 0, 0, 0 }));

	// Stable sort keeps the order of equal keys; pointer arrays sort by the pointed-to values.
	TArray<TPair<int32, int32>> Pairs = { { 2, 0 }, { 1, 1 }, { 2, 2 }, { 1, 3 } };
	Pairs.StableSort([](const TPair<int32, int32>& A, const TPair<int32, int32>& B) { return A.Key < B.Key; });
	EXPECT_EQ(Pairs[0].Value, 1);
	EXPECT_EQ(Pairs[1].Value, 3);
	EXPECT_EQ(Pairs[2].Value, 0);
	int32 A = 3, B = 1, C = 2;
	TArray<int32*> Pointers = { &A, &B, &C };
	Pointers.Sort();
	EXPECT_EQ(Pointers[0], &B);
	EXPECT_EQ(Pointers[2], &A);

	for (auto It = Values.CreateIterator(); It; ++It)
	{
		It.RemoveCurrent();
	}
	EXPECT_TRUE(Values.IsEmpty());
}

TEST(TArray, FScriptArrayViewsTheSameMemory)
{
	TArray<int32> Values = { 1, 2, 3 };
	FScriptArray& Script = *reinterpret_cast<FScriptArray*>(&Values);
	EXPECT_EQ(Script.Num(), 3);
	EXPECT_EQ(Script.GetData(), (void*)Values.GetData());
	const int32 Index = Script.Add(100, sizeof(int32), alignof(int32));
	for (int32 I = 0; I < 100; ++I)
	{
		((int32*)Script.GetData())[Index + I] = 10 + I;
	}
	EXPECT_EQ(Values.Num(), 103);
	EXPECT_EQ(Values[3], 10);
	EXPECT_EQ(Values.Last(), 109);
	Script.Remove(0, 2, sizeof(int32), alignof(int32));
	EXPECT_EQ(Values[0], 3);
	Values.Add(7); // the typed array goes on using what the script array allocated
	EXPECT_EQ(Values.Last(), 7);
}

TEST(TMapAndTSet, KeepInsertionOrder)
{
	TMap<FString, int32> Map;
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
	EXPECT_EQ(Map.FindOrAdd(TEXT("b")), TEXT("2"));
	EXPECT_EQ(Map.FindChecked(TEXT("a")), TEXT("1"));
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
	Multi.MultiFind(1, Found);
	EXPECT_EQ(Found, (TArray<FString>{ TEXT("x"), TEXT("z") }));
	EXPECT_EQ(Multi.Num(1), 2);
	EXPECT_EQ(Multi.Remove(1, TEXT("x")), 1);
	EXPECT_EQ(Multi.Num(), 2);

	TSet<int32> A = { 1, 2, 3 };
	TSet<int32> B = { 2, 3, 4 };
	EXPECT_EQ(A.Intersect(B).Num(), 2);
	EXPECT_EQ(A.Union(B).Num(), 4);
	EXPECT_EQ(A.Difference(B).Array(), (TArray<int32>{ 1 }));
	EXPECT_TRUE(A.Union(B).Includes(A));
}
