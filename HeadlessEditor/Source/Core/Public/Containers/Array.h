// TArray: a growable array with the engine's memory layout { T* Data; int32 ArrayNum; int32 ArrayMax; },
// so that FScriptArray can view any TArray<T> type-erased.
//
// Elements are moved with their own move constructors when the array grows or shifts (only
// trivially copyable types are moved bitwise), so types that are not bitwise relocatable are safe.
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <new>
#include <type_traits>

namespace UE::Core::Private
{
	// Runs each element's destructor in place and frees no memory. Callers either free the block
	// afterwards or reuse the slots. For trivially destructible types the branch is discarded at
	// compile time, so the call costs nothing.
	template <typename T>
	FORCEINLINE void DestructItems(T* Items, int32 Count)
	{
		if constexpr (!std::is_trivially_destructible_v<T>)
		{
			for (int32 I = 0; I < Count; ++I)
			{
				Items[I].~T();
			}
		}
	}

	/** Moves Count items from Src into uninitialised Dest and destroys the sources. Ranges must not overlap. */
	template <typename T>
	FORCEINLINE void RelocateItems(T* Dest, T* Src, int32 Count)
	{
		// A trivially copyable type can be moved as raw bytes with a single memcpy. Because memcpy
		// is used, the two ranges must not overlap; RelocateOverlapping handles the overlapping
		// case.
		if constexpr (std::is_trivially_copyable_v<T>)
		{
			FMemory::Memcpy(Dest, Src, sizeof(T) * (SIZE_T)Count);
		}
		else
		{
			// Each element is move-constructed into its new slot and its source is destroyed at
			// once. After the loop Src holds no live objects, so its memory can be freed or reused
			// with no further destructor call.
			for (int32 I = 0; I < Count; ++I)
			{
				new (Dest + I) T(std::move(Src[I]));
				Src[I].~T();
			}
		}
	}

	/** Relocates a range to a higher or lower address that may overlap it. */
	template <typename T>
	FORCEINLINE void RelocateOverlapping(T* Dest, T* Src, int32 Count)
	{
		// Memmove copies correctly whichever way the ranges overlap, so no direction test is
		// needed for bitwise types.
		if constexpr (std::is_trivially_copyable_v<T>)
		{
			FMemory::Memmove(Dest, Src, sizeof(T) * (SIZE_T)Count);
		}
		else if (Dest < Src)
		{
			// When moving down, a forward walk reads each source before any later write can reach
			// it. For example, shifting slots 2..4 to 1..3 moves 2 to 1, then 3 to 2, then 4 to 3,
			// and each source is still intact when it is read.
			for (int32 I = 0; I < Count; ++I)
			{
				new (Dest + I) T(std::move(Src[I]));
				Src[I].~T();
			}
		}
		else if (Dest > Src)
		{
			// When moving up the walk must run backwards. Opening one slot at index 1 of five
			// elements shifts 1..4 to 2..5, so element 4 must go to 5 first; moving 1 to 2 first
			// would build over the live element at 2. When Dest equals Src neither branch runs and
			// nothing moves.
			for (int32 I = Count - 1; I >= 0; --I)
			{
				new (Dest + I) T(std::move(Src[I]));
				Src[I].~T();
			}
		}
	}

	template <typename T, typename U>
	FORCEINLINE void CopyConstructItems(T* Dest, const U* Src, int32 Count)
	{
		// Memcpy is used only when both types are the same trivially copyable type. A converting
		// copy, such as int32 into int64, must go element by element through T's constructor from
		// U.
		if constexpr (std::is_same_v<T, U> && std::is_trivially_copyable_v<T>)
		{
			FMemory::Memcpy(Dest, Src, sizeof(T) * (SIZE_T)Count);
		}
		else
		{
			for (int32 I = 0; I < Count; ++I)
			{
				new (Dest + I) T(Src[I]);
			}
		}
	}

	template <typename T>
	FORCEINLINE void DefaultConstructItems(T* Dest, int32 Count)
	{
		// Zeroed memory gives the same result as value-initialising a trivially default
		// constructible type, so one Memzero replaces the constructor loop.
		if constexpr (std::is_trivially_default_constructible_v<T>)
		{
			FMemory::Memzero(Dest, sizeof(T) * (SIZE_T)Count);
		}
		else
		{
			for (int32 I = 0; I < Count; ++I)
			{
				new (Dest + I) T();
			}
		}
	}

	// The growth and shrink policy lives out of line. Callers pass the needed count, the current
	// capacity and the element size, and use the result as the new ArrayMax, which may be larger
	// than the count asked for.
	CORE_API int32 CalculateArraySlackGrow(int32 NewNum, int32 CurrentMax, SIZE_T ElementSize);
	CORE_API int32 CalculateArraySlackShrink(int32 NewNum, int32 CurrentMax, SIZE_T ElementSize);

	/** Sort helper: arrays of pointers sort by the pointed-to values, as in the engine. */
	template <typename T, typename PredicateType>
	struct TDereferencingPredicate
	{
		// The predicate is held by reference, so a TDereferencingPredicate is only usable during
		// the sort call that builds it.
		const PredicateType& Predicate;
		// Compares the pointed-to values, not the pointers. Every element must therefore point to
		// a live object while the sort runs.
		FORCEINLINE bool operator()(T* A, T* B) const { return Predicate(*A, *B); }
	};

	// The default ordering for Sort and StableSort. Its separate template parameters let the two
	// sides be different types, as long as they have an operator<.
	struct FLess
	{
		template <typename A, typename B>
		FORCEINLINE bool operator()(const A& X, const B& Y) const { return X < Y; }
	};
}

/** Generic iterator over an indexed container, with RemoveCurrent. */
template <typename ContainerType, typename ElementType, typename SizeType>
class TIndexedContainerIterator
{
public:
	// The iterator holds a reference to the container, so the container must outlive it.
	// StartIndex is not range-checked here; validity is tested only through operator bool.
	TIndexedContainerIterator(ContainerType& InContainer, SizeType StartIndex = 0)
		: Container(InContainer), Index(StartIndex)
	{
	}

	// Stepping never checks bounds. The iterator can sit outside the container as long as it is
	// not dereferenced there.
	TIndexedContainerIterator& operator++() { ++Index; return *this; }
	TIndexedContainerIterator operator++(int) { TIndexedContainerIterator Tmp(*this); ++Index; return Tmp; }
	TIndexedContainerIterator& operator--() { --Index; return *this; }
	TIndexedContainerIterator operator--(int) { TIndexedContainerIterator Tmp(*this); --Index; return Tmp; }
	TIndexedContainerIterator& operator+=(SizeType Offset) { Index += Offset; return *this; }
	TIndexedContainerIterator operator+(SizeType Offset) const { TIndexedContainerIterator Tmp(*this); return Tmp += Offset; }
	TIndexedContainerIterator& operator-=(SizeType Offset) { Index -= Offset; return *this; }
	TIndexedContainerIterator operator-(SizeType Offset) const { TIndexedContainerIterator Tmp(*this); return Tmp -= Offset; }

	// Access goes through the container's own operator[], so for a TArray a bad index fails
	// TArray's range check.
	ElementType& operator*() const { return Container[Index]; }
	ElementType* operator->() const { return &Container[Index]; }
	// Acts as the loop condition: it is true while Index is in [0, Num). A loop of the form for
	// (It; It; ++It) stops after the last element.
	explicit operator bool() const { return Container.IsValidIndex(Index); }
	SizeType GetIndex() const { return Index; }
	void Reset() { Index = 0; }
	// Places the iterator one past the last element, where operator bool is false.
	void SetToEnd() { Index = Container.Num(); }

	// The index is stepped back so that the next ++ lands on the element that slid into the
	// removed slot. For example, removing index 2 of [a,b,c,d] leaves Index 1; ++ makes it 2,
	// which now holds d. At index 0 the index becomes -1 for a moment and ++ brings it back to 0.
	void RemoveCurrent()
	{
		Container.RemoveAt(Index);
		--Index;
	}
	// RemoveAtSwap moves a trailing element into the hole. Stepping back makes the next ++ visit
	// that moved element instead of skipping it.
	void RemoveCurrentSwap()
	{
		Container.RemoveAtSwap(Index);
		--Index;
	}

	// Two iterators are equal only if they refer to the same container object and the same index.
	// Equal contents are not enough.
	bool operator==(const TIndexedContainerIterator& Rhs) const { return &Container == &Rhs.Container && Index == Rhs.Index; }
	bool operator!=(const TIndexedContainerIterator& Rhs) const { return !(*this == Rhs); }

private:
	// Because this member is a reference, the iterator can be copy-constructed but not
	// copy-assigned.
	ContainerType& Container;
	SizeType Index;
};

// Storage is a single FMemory block of ArrayMax slots, of which only the first ArrayNum hold
// constructed objects. InAllocatorType is only a type parameter: every allocation in this class
// goes through FMemory directly.
template <typename InElementType, typename InAllocatorType>
class TArray
{
	// Friendship across instantiations lets the cross-allocator move constructor take over the
	// other array's private pointer and counts.
	template <typename OtherElementType, typename OtherAllocatorType>
	friend class TArray;

public:
	typedef int32 SizeType;
	typedef InElementType ElementType;
	typedef InAllocatorType AllocatorType;
	typedef TIndexedContainerIterator<TArray, ElementType, SizeType> TIterator;
	typedef TIndexedContainerIterator<const TArray, const ElementType, SizeType> TConstIterator;
	typedef ElementType* RangedForIteratorType;
	typedef const ElementType* RangedForConstIteratorType;

	static_assert(!std::is_reference_v<ElementType>, "TArray cannot hold references");

	// An empty array owns no memory, so GetData() on it returns null and destruction frees
	// nothing.
	FORCEINLINE TArray() : AllocatorData(nullptr), ArrayNum(0), ArrayMax(0) {}

	// The new array's capacity is exactly Count, with no slack.
	FORCEINLINE TArray(const ElementType* Ptr, SizeType Count) : TArray()
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		CopyToEmpty(Ptr, Count, 0);
	}

	TArray(std::initializer_list<ElementType> InitList) : TArray()
	{
		// Elements are copied, not moved, because an initializer_list gives only const access to
		// them.
		CopyToEmpty(InitList.begin(), (SizeType)InitList.size(), 0);
	}

	template <typename OtherElementType, typename OtherAllocator>
	explicit TArray(const TArray<OtherElementType, OtherAllocator>& Other) : TArray()
	{
		CopyToEmpty(Other.GetData(), Other.Num(), 0);
	}

	/** From any contiguous range (TArrayView, TConstArrayView, ...). */
	template <typename RangeType>
		requires(!std::is_same_v<std::decay_t<RangeType>, TArray> && requires(const RangeType& R) { R.GetData(); R.Num(); })
	explicit TArray(const RangeType& Range) : TArray()
	{
		// The constraint excludes TArray itself, so that copying a TArray picks the copy
		// constructor rather than this template.
		CopyToEmpty(Range.GetData(), (SizeType)Range.Num(), 0);
	}

	FORCEINLINE TArray(const TArray& Other) : TArray()
	{
		// The copy's capacity equals Other's Num, not Other's Max; the source's slack is not
		// copied.
		CopyToEmpty(Other.AllocatorData, Other.ArrayNum, 0);
	}

	FORCEINLINE TArray(const TArray& Other, SizeType ExtraSlack) : TArray()
	{
		// ExtraSlack is added on top of the copied count. Copying 3 elements with ExtraSlack 5
		// gives Num 3 and Max 8.
		CopyToEmpty(Other.AllocatorData, Other.ArrayNum, ExtraSlack);
	}

	// The move takes over the block itself. Other is left in the empty, memory-free state, so its
	// destructor frees nothing.
	FORCEINLINE TArray(TArray&& Other) noexcept
		: AllocatorData(Other.AllocatorData), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		Other.AllocatorData = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	// The allocator parameter plays no part in storage, so a block from either instantiation is
	// later released by the same FMemory::Free.
	template <typename OtherAllocator>
	FORCEINLINE TArray(TArray<ElementType, OtherAllocator>&& Other) noexcept
		: AllocatorData(Other.AllocatorData), ArrayNum(Other.ArrayNum), ArrayMax(Other.ArrayMax)
	{
		Other.AllocatorData = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	// Only the first ArrayNum slots are destroyed, since slack slots hold no objects. The block is
	// freed after the elements are gone.
	~TArray()
	{
		UE::Core::Private::DestructItems(AllocatorData, ArrayNum);
		FreeData();
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		// Builds the new contents in a temporary and move-assigns it, which releases the old
		// block.
		TArray Tmp(InitList);
		return *this = MoveTemp(Tmp);
	}

	TArray& operator=(const TArray& Other)
	{
		// The self-assignment guard matters: without it, destroying this array's elements would
		// also destroy the source.
		if (this != &Other)
		{
			UE::Core::Private::DestructItems(AllocatorData, ArrayNum);
			ArrayNum = 0;
			// The existing block is reused when it is large enough, so copy assignment never
			// lowers capacity. ResizeTo relocates nothing here, because ArrayNum was already set
			// to 0.
			if (ArrayMax < Other.ArrayNum)
			{
				ResizeTo(Other.ArrayNum);
			}
			UE::Core::Private::CopyConstructItems(AllocatorData, Other.AllocatorData, Other.ArrayNum);
			ArrayNum = Other.ArrayNum;
		}
		return *this;
	}

	template <typename OtherAllocator>
	TArray& operator=(const TArray<ElementType, OtherAllocator>& Other)
	{
		// Copies into a same-allocator temporary and then reuses the move assignment below.
		return *this = TArray(Other.GetData(), Other.Num());
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		// The self-move guard matters: without it, FreeData would release the block this array is
		// about to take back.
		if (this != &Other)
		{
			UE::Core::Private::DestructItems(AllocatorData, ArrayNum);
			FreeData();
			AllocatorData = Other.AllocatorData;
			ArrayNum = Other.ArrayNum;
			ArrayMax = Other.ArrayMax;
			Other.AllocatorData = nullptr;
			Other.ArrayNum = 0;
			Other.ArrayMax = 0;
		}
		return *this;
	}

	template <typename OtherAllocator>
	TArray& operator=(TArray<ElementType, OtherAllocator>&& Other) noexcept
	{
		// Converts through the cross-allocator move constructor, then uses the same-allocator move
		// assignment.
		return *this = TArray(MoveTemp(Other));
	}

	// Only the three fields are exchanged, and no element is moved or copied. Pointers into either
	// array stay valid but now belong to the other array.
	friend void Swap(TArray& A, TArray& B) noexcept
	{
		std::swap(A.AllocatorData, B.AllocatorData);
		std::swap(A.ArrayNum, B.ArrayNum);
		std::swap(A.ArrayMax, B.ArrayMax);
	}

	// ---- Size and access -------------------------------------------------------------------------

	FORCEINLINE ElementType* GetData() { return AllocatorData; }
	FORCEINLINE const ElementType* GetData() const { return AllocatorData; }
	FORCEINLINE uint32 GetTypeSize() const { return sizeof(ElementType); }
	// Counts every slot in the block, whether or not it holds a constructed element.
	FORCEINLINE SIZE_T GetAllocatedSize() const { return (SIZE_T)ArrayMax * sizeof(ElementType); }
	// The number of elements that can be added before a reallocation.
	FORCEINLINE SizeType GetSlack() const { return ArrayMax - ArrayNum; }
	FORCEINLINE SizeType Num() const { return ArrayNum; }
	FORCEINLINE SizeType Max() const { return ArrayMax; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }
	FORCEINLINE void CheckInvariants() const { check(ArrayNum >= 0 && ArrayMax >= ArrayNum); }

	FORCEINLINE void RangeCheck(SizeType Index) const
	{
		// Any Index outside [0, ArrayNum) fails the check, with both the index and the size in the
		// message.
		checkf(Index >= 0 && Index < ArrayNum, TEXT("Array index out of bounds: %d into an array of size %d"), (int32)Index, (int32)ArrayNum);
	}

	FORCEINLINE ElementType& operator[](SizeType Index)
	{
		RangeCheck(Index);
		return AllocatorData[Index];
	}
	FORCEINLINE const ElementType& operator[](SizeType Index) const
	{
		RangeCheck(Index);
		return AllocatorData[Index];
	}

	// Last(0) is the final element and Last(1) the one before it; with Num 5, Last(1) reads index
	// 3. On an empty array the index is -1, so the range check fails.
	FORCEINLINE ElementType& Last(SizeType IndexFromTheEnd = 0)
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return AllocatorData[ArrayNum - IndexFromTheEnd - 1];
	}
	FORCEINLINE const ElementType& Last(SizeType IndexFromTheEnd = 0) const
	{
		RangeCheck(ArrayNum - IndexFromTheEnd - 1);
		return AllocatorData[ArrayNum - IndexFromTheEnd - 1];
	}
	FORCEINLINE ElementType& Top() { return Last(); }
	FORCEINLINE const ElementType& Top() const { return Last(); }

	ElementType Pop(EAllowShrinking AllowShrinking = EAllowShrinking::Default)
	{
		// RangeCheck(0) fails exactly when the array is empty.
		RangeCheck(0);
		// The element is moved out before RemoveAt destroys the moved-from remnant left in the
		// slot.
		ElementType Result = MoveTempIfPossible(AllocatorData[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1, 1, AllowShrinking);
		return Result;
	}
	ElementType Pop(bool bAllowShrinking) { return Pop(bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	void Push(const ElementType& Item) { Add(Item); }
	void Push(ElementType&& Item) { Add(MoveTempIfPossible(Item)); }

	// ---- Search ----------------------------------------------------------------------------------

	SizeType Find(const ElementType& Item) const
	{
		// A linear scan with operator== that returns the first match, or INDEX_NONE if none.
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (AllocatorData[I] == Item)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	bool Find(const ElementType& Item, SizeType& Index) const
	{
		Index = Find(Item);
		return Index != INDEX_NONE;
	}
	SizeType FindLast(const ElementType& Item) const
	{
		for (SizeType I = ArrayNum - 1; I >= 0; --I)
		{
			if (AllocatorData[I] == Item)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	bool FindLast(const ElementType& Item, SizeType& Index) const
	{
		Index = FindLast(Item);
		return Index != INDEX_NONE;
	}

	// Compares with Element == Key, so ElementType needs an operator== that accepts KeyType.
	template <typename KeyType>
	SizeType IndexOfByKey(const KeyType& Key) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (AllocatorData[I] == Key)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}

	template <typename Predicate>
	SizeType IndexOfByPredicate(Predicate Pred) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			// Calling through ::Invoke lets member pointers serve as predicates as well as
			// callables.
			if (::Invoke(Pred, AllocatorData[I]))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}

	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const SizeType Index = IndexOfByKey(Key);
		return Index == INDEX_NONE ? nullptr : AllocatorData + Index;
	}
	template <typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		// The const overloads share the non-const search through const_cast and hand back a const
		// pointer, so callers still cannot write through it.
		return const_cast<TArray*>(this)->FindByKey(Key);
	}

	template <typename Predicate>
	ElementType* FindByPredicate(Predicate Pred)
	{
		const SizeType Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : AllocatorData + Index;
	}
	template <typename Predicate>
	const ElementType* FindByPredicate(Predicate Pred) const
	{
		return const_cast<TArray*>(this)->FindByPredicate(Pred);
	}

	template <typename Predicate>
	SizeType FindLastByPredicate(Predicate Pred, SizeType Count) const
	{
		// Only the first Count elements are searched, last to first. Count 3 examines indices 2,
		// 1, 0.
		check(Count >= 0 && Count <= ArrayNum);
		for (SizeType I = Count - 1; I >= 0; --I)
		{
			if (::Invoke(Pred, AllocatorData[I]))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	template <typename Predicate>
	SizeType FindLastByPredicate(Predicate Pred) const
	{
		return FindLastByPredicate(Pred, ArrayNum);
	}

	template <typename Predicate>
	TArray FilterByPredicate(Predicate Pred) const
	{
		// The result starts empty with no reserved capacity and grows as matches are copied in.
		// The source array is unchanged.
		TArray Result;
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (::Invoke(Pred, AllocatorData[I]))
			{
				Result.Add(AllocatorData[I]);
			}
		}
		return Result;
	}

	template <typename ComparisonType>
	bool Contains(const ComparisonType& Item) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (AllocatorData[I] == Item)
			{
				return true;
			}
		}
		return false;
	}

	template <typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const
	{
		return IndexOfByPredicate(Pred) != INDEX_NONE;
	}

	// Two arrays are equal when their lengths match and each pair compares equal with ==. Capacity
	// is ignored.
	bool operator==(const TArray& Other) const
	{
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (!(AllocatorData[I] == Other.AllocatorData[I]))
			{
				return false;
			}
		}
		return true;
	}
	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	// ---- Adding ----------------------------------------------------------------------------------

	template <typename... ArgsType>
	FORCEINLINE SizeType Emplace(ArgsType&&... Args)
	{
		// After EmplaceBack the new element is always the last one, so its index is ArrayNum - 1.
		EmplaceBack(Forward<ArgsType>(Args)...);
		return ArrayNum - 1;
	}

	template <typename... ArgsType>
	FORCEINLINE ElementType& Emplace_GetRef(ArgsType&&... Args)
	{
		// The returned reference becomes invalid on any later growth that reallocates the block.
		return EmplaceBack(Forward<ArgsType>(Args)...);
	}

	FORCEINLINE SizeType Add(const ElementType& Item) { return Emplace(Item); }
	FORCEINLINE SizeType Add(ElementType&& Item) { return Emplace(MoveTempIfPossible(Item)); }
	FORCEINLINE ElementType& Add_GetRef(const ElementType& Item) { return EmplaceBack(Item); }
	FORCEINLINE ElementType& Add_GetRef(ElementType&& Item) { return EmplaceBack(MoveTempIfPossible(Item)); }

	// Each call does a linear Find, so building a unique list this way costs O(n) per add. If the
	// item is already present, its existing index is returned.
	SizeType AddUnique(const ElementType& Item)
	{
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(Item);
	}
	SizeType AddUnique(ElementType&& Item)
	{
		// Find runs before the item is moved from, because a moved-from item could no longer be
		// compared.
		const SizeType Index = Find(Item);
		return Index != INDEX_NONE ? Index : Add(MoveTempIfPossible(Item));
	}

	/** Adds Count value-initialised elements; returns the index of the first. */
	SizeType AddDefaulted(SizeType Count = 1)
	{
		// AddUninitialized grows the count and the block; DefaultConstructItems then builds the
		// new slots.
		const SizeType Index = AddUninitialized(Count);
		UE::Core::Private::DefaultConstructItems(AllocatorData + Index, Count);
		return Index;
	}
	ElementType& AddDefaulted_GetRef()
	{
		// AllocatorData must be read after the add: in a[b] the array operand is evaluated first.
		const SizeType Index = AddDefaulted(1);
		return AllocatorData[Index];
	}

	SizeType AddZeroed(SizeType Count = 1)
	{
		const SizeType Index = AddUninitialized(Count);
		// Raw bytes are zeroed and no constructor runs, so the element type must be valid in its
		// all-zero state.
		FMemory::Memzero(AllocatorData + Index, sizeof(ElementType) * (SIZE_T)Count);
		return Index;
	}
	ElementType& AddZeroed_GetRef()
	{
		const SizeType Index = AddZeroed(1);
		return AllocatorData[Index];
	}

	/** Adds Count elements without constructing them. Only for types the caller then constructs or that need no construction. */
	SizeType AddUninitialized(SizeType Count = 1)
	{
		check(Count >= 0);
		const SizeType OldNum = ArrayNum;
		// The sum is widened to int64 so that overflow is caught before the int32 fields change.
		// For example, Num near MAX_int32 plus 10 fails the check instead of wrapping.
		const int64 NewNum = (int64)OldNum + Count;
		checkf(NewNum <= MAX_int32, TEXT("TArray would grow past its size limit"));
		if (NewNum > ArrayMax)
		{
			// The block is reallocated only when the new count exceeds capacity. The slack policy
			// may return more than NewNum, which leaves room for later adds.
			ResizeTo(UE::Core::Private::CalculateArraySlackGrow((int32)NewNum, ArrayMax, sizeof(ElementType)));
		}
		// The new slots are counted in ArrayNum but are not constructed. The caller must construct
		// them before anything reads them, and before destruction runs destructors on them.
		ArrayNum = (SizeType)NewNum;
		return OldNum;
	}

	template <typename... ArgsType>
	void EmplaceAt(SizeType Index, ArgsType&&... Args)
	{
		// Build the element first: the arguments may refer to elements of this array.
		ElementType Temp(Forward<ArgsType>(Args)...);
		// InsertUninitialized opens the hole and may reallocate; the finished element is then
		// moved into it.
		InsertUninitialized(Index, 1);
		new (AllocatorData + Index) ElementType(MoveTemp(Temp));
	}
	template <typename... ArgsType>
	ElementType& EmplaceAt_GetRef(SizeType Index, ArgsType&&... Args)
	{
		EmplaceAt(Index, Forward<ArgsType>(Args)...);
		return AllocatorData[Index];
	}

	SizeType Insert(const ElementType& Item, SizeType Index)
	{
		EmplaceAt(Index, Item);
		return Index;
	}
	SizeType Insert(ElementType&& Item, SizeType Index)
	{
		EmplaceAt(Index, MoveTempIfPossible(Item));
		return Index;
	}
	ElementType& Insert_GetRef(const ElementType& Item, SizeType Index)
	{
		EmplaceAt(Index, Item);
		return AllocatorData[Index];
	}
	SizeType Insert(std::initializer_list<ElementType> InitList, SizeType Index)
	{
		return Insert(InitList.begin(), (SizeType)InitList.size(), Index);
	}
	template <typename OtherAllocator>
	SizeType Insert(const TArray<ElementType, OtherAllocator>& Items, SizeType Index)
	{
		return Insert(Items.GetData(), Items.Num(), Index);
	}
	SizeType Insert(TArray&& Items, SizeType Index)
	{
		// Moving an array into itself is rejected by the check.
		check((void*)&Items != (void*)this);
		const SizeType Count = Items.Num();
		InsertUninitialized(Index, Count);
		// The elements are relocated out of Items, so they are moved rather than copied. Items is
		// left with ArrayNum 0, so its destructor destroys nothing and only frees its block.
		UE::Core::Private::RelocateItems(AllocatorData + Index, Items.AllocatorData, Count);
		Items.ArrayNum = 0;
		return Index;
	}
	SizeType Insert(const ElementType* Ptr, SizeType Count, SizeType Index)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		// If Ptr points into this array, InsertUninitialized may reallocate or shift the source
		// before it is read. Copying it out first keeps the values intact.
		if (IsInside(Ptr))
		{
			TArray Copy(Ptr, Count);
			return Insert(MoveTemp(Copy), Index);
		}
		InsertUninitialized(Index, Count);
		UE::Core::Private::CopyConstructItems(AllocatorData + Index, Ptr, Count);
		return Index;
	}

	void InsertUninitialized(SizeType Index, SizeType Count = 1)
	{
		// Index equal to ArrayNum is allowed and inserts at the end.
		checkf(Index >= 0 && Index <= ArrayNum && Count >= 0, TEXT("Array insert index %d out of bounds (size %d)"), (int32)Index, (int32)ArrayNum);
		const SizeType OldNum = ArrayNum;
		AddUninitialized(Count);
		// The tail [Index, OldNum) is shifted up by Count, which leaves Count raw slots at Index.
		// With Num 4 and 2 inserted at 1, elements 1..3 move to 3..5 and slots 1 and 2 are left
		// raw.
		UE::Core::Private::RelocateOverlapping(AllocatorData + Index + Count, AllocatorData + Index, OldNum - Index);
	}
	void InsertDefaulted(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		UE::Core::Private::DefaultConstructItems(AllocatorData + Index, Count);
	}
	ElementType& InsertDefaulted_GetRef(SizeType Index)
	{
		InsertDefaulted(Index, 1);
		return AllocatorData[Index];
	}
	void InsertZeroed(SizeType Index, SizeType Count = 1)
	{
		InsertUninitialized(Index, Count);
		// Zeroes only the opened slots; the shifted elements are untouched.
		FMemory::Memzero(AllocatorData + Index, sizeof(ElementType) * (SIZE_T)Count);
	}

	template <typename OtherElementType, typename OtherAllocator>
	void Append(const TArray<OtherElementType, OtherAllocator>& Source)
	{
		Append(Source.GetData(), Source.Num());
	}
	template <typename OtherAllocator>
	void Append(TArray<ElementType, OtherAllocator>&& Source)
	{
		// Moving an array onto its own end would relocate elements out of the very block being
		// grown, so this case falls back to copying.
		if ((void*)&Source == (void*)this)
		{
			Append(Source.GetData(), Source.Num());
			return;
		}
		const SizeType Count = Source.Num();
		const SizeType Index = AddUninitialized(Count);
		// After the relocation Source is marked empty. Its block stays allocated until Source is
		// destroyed or reused.
		UE::Core::Private::RelocateItems(AllocatorData + Index, Source.AllocatorData, Count);
		Source.ArrayNum = 0;
	}
	template <typename OtherElementType>
	void Append(const OtherElementType* Ptr, SizeType Count)
	{
		check(Count >= 0 && (Ptr != nullptr || Count == 0));
		// The early return comes before IsInside, so an empty append with a null pointer does
		// nothing at all.
		if (Count == 0)
		{
			return;
		}
		// If the source lies inside this array, AddUninitialized could reallocate it away before
		// it is copied; a temporary copy avoids that.
		if (IsInside(Ptr))
		{
			TArray Copy(Ptr, Count);
			Append(MoveTemp(Copy));
			return;
		}
		const SizeType Index = AddUninitialized(Count);
		// CopyConstructItems converts element by element when OtherElementType differs from
		// ElementType.
		UE::Core::Private::CopyConstructItems(AllocatorData + Index, Ptr, Count);
	}
	void Append(std::initializer_list<ElementType> InitList)
	{
		Append(InitList.begin(), (SizeType)InitList.size());
	}
	/** Appends any contiguous range with GetData() and Num() (TArrayView, ...). */
	template <typename RangeType>
		requires(!requires(const RangeType& R) { R.GetAllocatorInstance(); } && requires(const RangeType& R) { R.GetData(); R.Num(); })
	void Append(const RangeType& Range)
	{
		// The constraint rules out anything with GetAllocatorInstance, which includes TArray, so
		// TArrays take the dedicated overloads above.
		Append(Range.GetData(), (SizeType)Range.Num());
	}

	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}
	TArray& operator+=(TArray&& Other)
	{
		Append(MoveTemp(Other));
		return *this;
	}
	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	void Init(const ElementType& Element, SizeType Number)
	{
		// Empty(Number) destroys the old contents and sets the capacity to exactly Number. Copies
		// of Element are then built in place.
		Empty(Number);
		for (SizeType I = 0; I < Number; ++I)
		{
			new (AllocatorData + I) ElementType(Element);
		}
		// ArrayNum is set only after every slot has been constructed.
		ArrayNum = Number;
	}

	// ---- Removing --------------------------------------------------------------------------------

	void RemoveAt(SizeType Index, SizeType Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Default)
	{
		// The whole range [Index, Index + Count) must lie inside the array.
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum, TEXT("Array remove range [%d, %d) out of bounds (size %d)"), (int32)Index, (int32)(Index + Count), (int32)ArrayNum);
		if (Count == 0)
		{
			return;
		}
		// The removed elements are destroyed first and the tail then slides down into the
		// destroyed slots. Relocation constructs into those slots, so they must already be empty.
		UE::Core::Private::DestructItems(AllocatorData + Index, Count);
		// With Num 6, removing 2 at index 1 moves elements 3..5 to 1..3.
		UE::Core::Private::RelocateOverlapping(AllocatorData + Index, AllocatorData + Index + Count, ArrayNum - Index - Count);
		ArrayNum -= Count;
		// The block is shrunk only when AllowShrinking is Yes. Any other value, including Default,
		// keeps the memory.
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			ShrinkIfWasteful();
		}
	}
	void RemoveAt(SizeType Index, SizeType Count, bool bAllowShrinking)
	{
		RemoveAt(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No);
	}

	/** Removes by moving the last elements into the hole: fast, does not keep the order. */
	void RemoveAtSwap(SizeType Index, SizeType Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Default)
	{
		checkf(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum, TEXT("Array remove range [%d, %d) out of bounds (size %d)"), (int32)Index, (int32)(Index + Count), (int32)ArrayNum);
		if (Count == 0)
		{
			return;
		}
		UE::Core::Private::DestructItems(AllocatorData + Index, Count);
		// Only enough trailing elements to fill the hole are moved. With Num 10, removing 2 at
		// index 3 moves elements 8 and 9 into 3 and 4. Removing 3 at index 6 finds 1 element after
		// the hole, so only element 9 moves into 6, and Num becomes 7.
		const SizeType NumAfterHole = ArrayNum - (Index + Count);
		const SizeType NumToMove = Count < NumAfterHole ? Count : NumAfterHole;
		UE::Core::Private::RelocateItems(AllocatorData + Index, AllocatorData + ArrayNum - NumToMove, NumToMove);
		ArrayNum -= Count;
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			ShrinkIfWasteful();
		}
	}
	void RemoveAtSwap(SizeType Index, SizeType Count, bool bAllowShrinking)
	{
		RemoveAtSwap(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No);
	}

	/** Removes every element equal to Item, keeping the order; returns how many went. */
	SizeType Remove(const ElementType& Item)
	{
		// If Item lives in this array, compaction could overwrite it while the predicate still
		// reads it. A local copy keeps the comparison value fixed.
		if (IsInside(&Item))
		{
			ElementType Copy(Item);
			return RemoveAll([&Copy](const ElementType& Element) { return Element == Copy; });
		}
		return RemoveAll([&Item](const ElementType& Element) { return Element == Item; });
	}

	SizeType RemoveSingle(const ElementType& Item)
	{
		// Removes only the first match, and the order is kept.
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	SizeType RemoveSwap(const ElementType& Item, EAllowShrinking AllowShrinking = EAllowShrinking::Default)
	{
		// Takes a copy for the same reason as Remove, because swaps can overwrite an Item stored
		// in this array.
		if (IsInside(&Item))
		{
			ElementType Copy(Item);
			return RemoveAllSwap([&Copy](const ElementType& Element) { return Element == Copy; }, AllowShrinking);
		}
		return RemoveAllSwap([&Item](const ElementType& Element) { return Element == Item; }, AllowShrinking);
	}

	SizeType RemoveSingleSwap(const ElementType& Item, EAllowShrinking AllowShrinking = EAllowShrinking::Default)
	{
		const SizeType Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index, 1, AllowShrinking);
		return 1;
	}

	/** Removes every element matching the predicate, keeping the order; returns how many went. */
	template <typename Predicate>
	SizeType RemoveAll(Predicate Pred)
	{
		// Two-index compaction: kept elements are move-assigned down to Write. Removing x from
		// [a,x,b,x,c] writes a, b and c to slots 0..2 and leaves slots 3..4 to be destroyed.
		// Assignment is used because the destination slots still hold live objects.
		SizeType Write = 0;
		for (SizeType Read = 0; Read < ArrayNum; ++Read)
		{
			if (!::Invoke(Pred, AllocatorData[Read]))
			{
				if (Write != Read)
				{
					AllocatorData[Write] = MoveTempIfPossible(AllocatorData[Read]);
				}
				++Write;
			}
		}
		const SizeType Removed = ArrayNum - Write;
		// The slots past Write hold moved-from or matching objects and are destroyed. Capacity is
		// never reduced here.
		UE::Core::Private::DestructItems(AllocatorData + Write, Removed);
		ArrayNum = Write;
		return Removed;
	}

	template <typename Predicate>
	SizeType RemoveAllSwap(Predicate Pred, EAllowShrinking AllowShrinking = EAllowShrinking::Default)
	{
		const SizeType OldNum = ArrayNum;
		for (SizeType I = 0; I < ArrayNum;)
		{
			if (::Invoke(Pred, AllocatorData[I]))
			{
				// Shrinking is suppressed on each single removal and done at most once after the
				// loop.
				RemoveAtSwap(I, 1, EAllowShrinking::No);
			}
			else
			{
				++I;
			}
		}
		if (AllowShrinking == EAllowShrinking::Yes)
		{
			ShrinkIfWasteful();
		}
		return OldNum - ArrayNum;
	}

	/** Destroys every element and keeps room for Slack elements. */
	void Empty(SizeType Slack = 0)
	{
		check(Slack >= 0);
		UE::Core::Private::DestructItems(AllocatorData, ArrayNum);
		ArrayNum = 0;
		// The capacity becomes exactly Slack, which may grow or shrink it. Empty(0) frees the
		// block.
		if (ArrayMax != Slack)
		{
			ResizeTo(Slack);
		}
	}

	/** Destroys every element and keeps the memory (grows it to NewSize if smaller). */
	void Reset(SizeType NewSize = 0)
	{
		UE::Core::Private::DestructItems(AllocatorData, ArrayNum);
		ArrayNum = 0;
		// Reset never shrinks the block; it only grows it when NewSize exceeds the current
		// capacity.
		if (NewSize > ArrayMax)
		{
			ResizeTo(NewSize);
		}
	}

	void Reserve(SizeType Number)
	{
		check(Number >= 0);
		// Grows only, to exactly Number, without going through the slack policy.
		if (Number > ArrayMax)
		{
			ResizeTo(Number);
		}
	}

	void Shrink()
	{
		// Shrinks the capacity to exactly Num. When Num is 0 this frees the block.
		if (ArrayMax != ArrayNum)
		{
			ResizeTo(ArrayNum);
		}
	}

	void SetNum(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Default)
	{
		check(NewNum >= 0);
		// Growing default-constructs the new elements. Shrinking goes through RemoveAt, which
		// honours AllowShrinking.
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}
	void SetNum(SizeType NewNum, bool bAllowShrinking) { SetNum(NewNum, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	void SetNumZeroed(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Default)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}
	void SetNumZeroed(SizeType NewNum, bool bAllowShrinking) { SetNumZeroed(NewNum, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	/** Grows without constructing (or shrinks, destroying). Only for element types that need no construction. */
	void SetNumUninitialized(SizeType NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Default)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			// New slots are left unconstructed, as with AddUninitialized.
			AddUninitialized(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}
	void SetNumUninitialized(SizeType NewNum, bool bAllowShrinking) { SetNumUninitialized(NewNum, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	void Swap(SizeType A, SizeType B)
	{
		RangeCheck(A);
		RangeCheck(B);
		// Swapping an element with itself is skipped.
		if (A != B)
		{
			::Swap(AllocatorData[A], AllocatorData[B]);
		}
	}
	// Here this is the same as Swap, an element-wise swap through ::Swap.
	void SwapMemory(SizeType A, SizeType B) { Swap(A, B); }

	// ---- Sorting ---------------------------------------------------------------------------------

	/** Sorts with operator< (arrays of pointers sort by the pointed-to values). Not stable. */
	void Sort() { Sort(UE::Core::Private::FLess()); }

	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// For arrays of pointers the pointers themselves are reordered, but they are ordered by
		// the values they point to.
		if constexpr (std::is_pointer_v<ElementType>)
		{
			std::sort(AllocatorData, AllocatorData + ArrayNum, UE::Core::Private::TDereferencingPredicate<std::remove_pointer_t<ElementType>, PredicateType>{ Predicate });
		}
		else
		{
			// The lambda adapts the predicate to std::sort's comparator interface.
			std::sort(AllocatorData, AllocatorData + ArrayNum, [&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A, B); });
		}
	}

	void StableSort() { StableSort(UE::Core::Private::FLess()); }

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		if constexpr (std::is_pointer_v<ElementType>)
		{
			// std::stable_sort keeps equal elements in their original relative order.
			std::stable_sort(AllocatorData, AllocatorData + ArrayNum, UE::Core::Private::TDereferencingPredicate<std::remove_pointer_t<ElementType>, PredicateType>{ Predicate });
		}
		else
		{
			std::stable_sort(AllocatorData, AllocatorData + ArrayNum, [&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A, B); });
		}
	}

	// ---- Iteration -------------------------------------------------------------------------------

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// begin and end are raw pointers, so any growth that reallocates the block invalidates them.
	FORCEINLINE ElementType* begin() { return AllocatorData; }
	FORCEINLINE const ElementType* begin() const { return AllocatorData; }
	FORCEINLINE ElementType* end() { return AllocatorData + ArrayNum; }
	FORCEINLINE const ElementType* end() const { return AllocatorData + ArrayNum; }

	/** Headless helper for FScriptArray and serialisers: the raw storage triple. */
	FORCEINLINE const TArray& GetAllocatorInstance() const { return *this; }

private:
	// The test covers all ArrayMax slots, slack included, so a pointer into unused capacity still
	// counts as inside.
	FORCEINLINE bool IsInside(const void* Ptr) const
	{
		return Ptr >= (const void*)AllocatorData && Ptr < (const void*)(AllocatorData + ArrayMax);
	}

	template <typename U>
	void CopyToEmpty(const U* Src, SizeType Count, SizeType ExtraSlack)
	{
		// Used only by constructors, while the array is still empty.
		check(ArrayNum == 0);
		const SizeType NewMax = Count + ExtraSlack;
		// The block is sized exactly, with no slack policy.
		if (NewMax != ArrayMax)
		{
			ResizeTo(NewMax);
		}
		UE::Core::Private::CopyConstructItems(AllocatorData, Src, Count);
		ArrayNum = Count;
	}

	template <typename... ArgsType>
	ElementType& EmplaceBack(ArgsType&&... Args)
	{
		// The fast path builds the element straight into spare capacity.
		if (ArrayNum < ArrayMax)
		{
			ElementType* Slot = new (AllocatorData + ArrayNum) ElementType(Forward<ArgsType>(Args)...);
			++ArrayNum;
			return *Slot;
		}
		// Growing: build the new element in the new block before the old elements move, so that
		// arguments referring to elements of this array stay valid.
		checkf(ArrayNum < MAX_int32, TEXT("TArray would grow past its size limit"));
		const SizeType NewMax = UE::Core::Private::CalculateArraySlackGrow(ArrayNum + 1, ArrayMax, sizeof(ElementType));
		ElementType* NewData = AllocateElements(NewMax);
		// The new element is built at its final index in the new block while the old elements are
		// still intact.
		ElementType* Slot = new (NewData + ArrayNum) ElementType(Forward<ArgsType>(Args)...);
		// Only after that are the old elements relocated into [0, ArrayNum) and the old block
		// freed.
		UE::Core::Private::RelocateItems(NewData, AllocatorData, ArrayNum);
		FreeData();
		AllocatorData = NewData;
		ArrayMax = NewMax;
		++ArrayNum;
		return *Slot;
	}

	static ElementType* AllocateElements(SizeType Count)
	{
		// An alignment is passed only when the type needs more than MIN_ALIGNMENT; 0 leaves the
		// default alignment to FMemory.
		return (ElementType*)FMemory::Malloc(sizeof(ElementType) * (SIZE_T)Count, alignof(ElementType) > MIN_ALIGNMENT ? alignof(ElementType) : 0);
	}

	void FreeData()
	{
		if (AllocatorData)
		{
			FMemory::Free(AllocatorData);
			AllocatorData = nullptr;
		}
	}

	void ResizeTo(SizeType NewMax)
	{
		// The capacity cannot drop below the number of constructed elements.
		check(NewMax >= ArrayNum);
		// A capacity of zero frees the block and returns to the null, empty state.
		if (NewMax == 0)
		{
			FreeData();
			ArrayMax = 0;
			return;
		}
		// Realloc copies raw bytes and takes no alignment argument here, so this path is used only
		// for bitwise-movable types with default alignment.
		if constexpr (std::is_trivially_copyable_v<ElementType> && alignof(ElementType) <= MIN_ALIGNMENT)
		{
			AllocatorData = (ElementType*)FMemory::Realloc(AllocatorData, sizeof(ElementType) * (SIZE_T)NewMax);
		}
		else
		{
			// All other types get a new block, with each element relocated through its move
			// constructor before the old block is freed.
			ElementType* NewData = AllocateElements(NewMax);
			UE::Core::Private::RelocateItems(NewData, AllocatorData, ArrayNum);
			FreeData();
			AllocatorData = NewData;
		}
		ArrayMax = NewMax;
	}

	void ShrinkIfWasteful()
	{
		// The slack policy decides whether the array is wasteful enough; a resize happens only if
		// it returns a different capacity.
		const SizeType NewMax = UE::Core::Private::CalculateArraySlackShrink(ArrayNum, ArrayMax, sizeof(ElementType));
		if (NewMax != ArrayMax)
		{
			ResizeTo(NewMax);
		}
	}

	// The engine's layout: FScriptArray relies on it.
	ElementType* AllocatorData;
	SizeType ArrayNum;
	SizeType ArrayMax;
};

// Marks TArray, and const TArray, for code that checks the TIsTArray trait.
template <typename T, typename A>
struct TIsTArray<TArray<T, A>> { enum { Value = true }; };
template <typename T, typename A>
struct TIsTArray<const TArray<T, A>> { enum { Value = true }; };

template <typename T, typename A>
FORCEINLINE T* GetData(TArray<T, A>& Array) { return Array.GetData(); }
template <typename T, typename A>
FORCEINLINE const T* GetData(const TArray<T, A>& Array) { return Array.GetData(); }
template <typename T, typename A>
FORCEINLINE int32 GetNum(const TArray<T, A>& Array) { return Array.Num(); }

/** Hash of a whole array (combines the element hashes in order). */
template <typename T, typename A>
uint32 GetTypeHash(const TArray<T, A>& Array)
{
	// An empty array hashes to 0. Each step combines the running value with the next element's
	// hash, so element order feeds into the result.
	uint32 Hash = 0;
	for (const T& Element : Array)
	{
		Hash = HashCombine(Hash, GetTypeHash(Element));
	}
	return Hash;
}

/** Placement new into a slot of an array (engine idiom: new(Array) T(...)). */
template <typename T, typename A>
inline void* operator new(SIZE_T Size, TArray<T, A>& Array)
{
	// AddUninitialized reserves and counts one slot, and the new-expression then constructs T at
	// the returned address. The check ensures the expression really builds the array's element
	// type.
	check(Size == sizeof(T));
	const int32 Index = Array.AddUninitialized(1);
	return &Array[Index];
}
// The matching placement delete, which the language calls only if the constructor in new(Array)
// T(...) exits by an exception. It releases nothing.
template <typename T, typename A>
inline void operator delete(void*, TArray<T, A>&)
{
}
