// TSet: a hash set that keeps insertion order.
//
// Elements live in one array in the order they were added; removal leaves a hole that later
// growth compacts away (the remaining order is kept). Iteration therefore always yields the
// elements in insertion order. Adding an element whose key is already present replaces that
// element in place (its position is kept), as the engine's TSet does.
//
// Memory: one heap block per set holds the slots (element, key hash, next slot of the same bucket)
// followed by the bucket heads. A removed slot is marked in its chain link, so a slot costs only
// the element and eight bytes.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <new>
#include <type_traits>

/** Id of an element in a set (its slot). Stays valid until the set is compacted by an Add or a sort. */
class FSetElementId
{
public:
	// A default id holds INDEX_NONE, so IsValidId is false until FromInteger or a set supplies a
	// slot index.
	FSetElementId() = default;
	FORCEINLINE bool IsValidId() const { return Index != INDEX_NONE; }
	FORCEINLINE int32 AsInteger() const { return Index; }
	// No range check happens here; a set's IsValidId and operator[] check the index against that
	// set's own slots.
	static FORCEINLINE FSetElementId FromInteger(int32 Integer) { FSetElementId Id; Id.Index = Integer; return Id; }
	FORCEINLINE bool operator==(const FSetElementId& Other) const { return Index == Other.Index; }
	FORCEINLINE bool operator!=(const FSetElementId& Other) const { return Index != Other.Index; }
	friend FORCEINLINE uint32 GetTypeHash(const FSetElementId& Id) { return (uint32)Id.Index; }

private:
	int32 Index = INDEX_NONE;
};

/** How a set finds the key of an element and hashes/compares keys. */
template <typename ElementType, bool bInAllowDuplicateKeys>
struct DefaultKeyFuncs
{
	typedef ElementType KeyType;
	typedef typename TCallTraits<ElementType>::ParamType KeyInitType;
	typedef typename TCallTraits<ElementType>::ParamType ElementInitType;
	// When false, adding an element whose key matches one already present replaces it; when true,
	// AddElement skips the lookup and every add appends a new slot.
	enum { bAllowDuplicateKeys = bInAllowDuplicateKeys };

	// The key is the whole element, so GetSetKey returns it as is, Matches uses operator== and
	// GetKeyHash uses GetTypeHash.
	static FORCEINLINE KeyInitType GetSetKey(ElementInitType Element) { return Element; }
	template <typename ComparableKey>
	static FORCEINLINE bool Matches(KeyInitType A, const ComparableKey& B) { return A == B; }
	template <typename ComparableKey>
	static FORCEINLINE uint32 GetKeyHash(const ComparableKey& Key) { return GetTypeHash(Key); }
};

template <typename InElementType, typename KeyFuncs, typename Allocator>
class TSet
{
	// Every other instantiation is a friend, so sets with other key funcs or allocators can reach
	// each other's protected members.
	template <typename, typename, typename>
	friend class TSet;

public:
	typedef InElementType ElementType;
	typedef typename KeyFuncs::KeyInitType KeyInitType;
	typedef typename KeyFuncs::ElementInitType ElementInitType;
	typedef int32 SizeType;

	TSet() = default;
	TSet(const TSet& Other) { CopyFrom(Other); }
	TSet(TSet&& Other) noexcept { StealFrom(Other); }
	// Keys repeated in the list replace the earlier element in place, so Num can end up below the
	// list's size; Reserve makes room for the whole list first.
	TSet(std::initializer_list<ElementType> InitList)
	{
		Reserve((int32)InitList.size());
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}
	template <typename OtherAllocator>
	explicit TSet(const TArray<ElementType, OtherAllocator>& Array)
	{
		Append(Array);
	}
	template <typename OtherAllocator>
	explicit TSet(TArray<ElementType, OtherAllocator>&& Array)
	{
		// Each element is moved in, then Array.Empty drops the moved-from husks; as with the list,
		// duplicate keys collapse into one element.
		Reserve(Array.Num());
		for (ElementType& Element : Array)
		{
			Add(MoveTemp(Element));
		}
		Array.Empty();
	}
	~TSet() { Destroy(); }

	TSet& operator=(const TSet& Other)
	{
		if (this != &Other)
		{
			// Destroy frees the whole block, so CopyFrom starts from an empty set.
			Destroy();
			CopyFrom(Other);
		}
		return *this;
	}
	TSet& operator=(TSet&& Other) noexcept
	{
		if (this != &Other)
		{
			// StealFrom overwrites the pointer without freeing it, so the old block must be
			// released first.
			Destroy();
			StealFrom(Other);
		}
		return *this;
	}
	TSet& operator=(std::initializer_list<ElementType> InitList)
	{
		// Reset keeps the block, so a list that fits reuses the existing room.
		Reset();
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
		return *this;
	}

	// ---- Size ------------------------------------------------------------------------------------

	FORCEINLINE int32 Num() const { return NumAlive; }
	FORCEINLINE bool IsEmpty() const { return NumAlive == 0; }
	FORCEINLINE int32 Max() const { return MaxSlots; }
	// Counts every slot of capacity, live, hole or unused, plus the bucket heads.
	FORCEINLINE SIZE_T GetAllocatedSize() const { return BlockSize(MaxSlots, NumBuckets); }

	/** Removes every element; keeps room for ExpectedNumElements. */
	void Empty(int32 ExpectedNumElements = 0)
	{
		// Destroy frees the block; Reserve then allocates a new one only if a size was asked for.
		Destroy();
		if (ExpectedNumElements > 0)
		{
			Reserve(ExpectedNumElements);
		}
	}

	/** Removes every element and keeps the memory. */
	void Reset()
	{
		DestroyElements();
		NumSlots = 0;
		NumAlive = 0;
		ClearBuckets();
	}

	void Reserve(int32 Number)
	{
		// Only ever grows; because Reallocate also drops holes, a growing Reserve invalidates
		// element ids and references.
		if (Number > MaxSlots)
		{
			Reallocate(Number);
		}
	}

	/** Drops the holes left by removals (keeps the order) and frees unused room. */
	void Shrink()
	{
		// With no live elements this frees the block entirely, since Reallocate(0) allocates
		// nothing.
		Reallocate(NumAlive);
	}
	void Compact()
	{
		// NumSlots counts holes too, so a difference means removals left gaps; reallocating at the
		// same capacity squeezes them out.
		if (NumSlots != NumAlive)
		{
			Reallocate(MaxSlots);
		}
	}
	// Reallocate keeps the live elements in their order, so plain Compact is already stable.
	void CompactStable() { Compact(); }

	// ---- Adding ----------------------------------------------------------------------------------

	FORCEINLINE FSetElementId Add(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr) { return Emplace(InElement, bIsAlreadyInSetPtr); }
	FORCEINLINE FSetElementId Add(ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr) { return Emplace(MoveTempIfPossible(InElement), bIsAlreadyInSetPtr); }
	// The caller supplies the hash; it must equal KeyFuncs::GetKeyHash of the element's key, or
	// later lookups by key will miss the element.
	FORCEINLINE FSetElementId AddByHash(uint32 KeyHash, const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr) { return EmplaceByHash(KeyHash, InElement, bIsAlreadyInSetPtr); }
	FORCEINLINE FSetElementId AddByHash(uint32 KeyHash, ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr) { return EmplaceByHash(KeyHash, MoveTempIfPossible(InElement), bIsAlreadyInSetPtr); }

	/** Adds (or replaces in place) an element built from Arg. */
	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		// Build it first: the key is only known once the element exists.
		ElementType Element(Forward<ArgType>(Arg));
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
		return AddElement(KeyHash, MoveTemp(Element), bIsAlreadyInSetPtr);
	}

	template <typename ArgType>
	FSetElementId EmplaceByHash(uint32 KeyHash, ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		ElementType Element(Forward<ArgType>(Arg));
		return AddElement(KeyHash, MoveTemp(Element), bIsAlreadyInSetPtr);
	}

	// Unlike Add, a found element is returned untouched rather than replaced; a missing key is
	// appended at once because the lookup has already shown it is absent.
	ElementType& FindOrAdd(const ElementType& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(InElement));
		const int32 Found = FindIndexByHash(KeyHash, KeyFuncs::GetSetKey(InElement));
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Found != INDEX_NONE;
		}
		if (Found != INDEX_NONE)
		{
			return GetElement(Found);
		}
		// The returned reference points into the slot block, so a later add that reallocates
		// invalidates it.
		return GetElement(AppendElement(KeyHash, ElementType(InElement)));
	}
	ElementType& FindOrAdd(ElementType&& InElement, bool* bIsAlreadyInSetPtr = nullptr)
	{
		const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(InElement));
		const int32 Found = FindIndexByHash(KeyHash, KeyFuncs::GetSetKey(InElement));
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Found != INDEX_NONE;
		}
		if (Found != INDEX_NONE)
		{
			return GetElement(Found);
		}
		return GetElement(AppendElement(KeyHash, MoveTempIfPossible(InElement)));
	}

	template <typename OtherAllocator>
	void Append(const TArray<ElementType, OtherAllocator>& InElements)
	{
		// Reserves for the case where no key is already present; keys that are already present
		// leave the extra room unused.
		Reserve(NumAlive + InElements.Num());
		for (const ElementType& Element : InElements)
		{
			Add(Element);
		}
	}
	template <typename OtherKeyFuncs, typename OtherAllocator>
	void Append(const TSet<ElementType, OtherKeyFuncs, OtherAllocator>& OtherSet)
	{
		Reserve(NumAlive + OtherSet.Num());
		for (const ElementType& Element : OtherSet)
		{
			Add(Element);
		}
	}
	void Append(std::initializer_list<ElementType> InitList)
	{
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	// ---- Finding ---------------------------------------------------------------------------------

	FSetElementId FindId(KeyInitType Key) const
	{
		// A missing key yields an id holding INDEX_NONE, which IsValidId rejects.
		return FSetElementId::FromInteger(FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key));
	}
	template <typename ComparableKey>
	FSetElementId FindIdByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		return FSetElementId::FromInteger(FindIndexByHash(KeyHash, Key));
	}

	ElementType* Find(KeyInitType Key)
	{
		const int32 Index = FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key);
		return Index != INDEX_NONE ? &GetElement(Index) : nullptr;
	}
	// The const_cast only reuses the lookup; Find writes nothing to the set.
	const ElementType* Find(KeyInitType Key) const { return const_cast<TSet*>(this)->Find(Key); }

	template <typename ComparableKey>
	ElementType* FindByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		const int32 Index = FindIndexByHash(KeyHash, Key);
		return Index != INDEX_NONE ? &GetElement(Index) : nullptr;
	}
	template <typename ComparableKey>
	const ElementType* FindByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		return const_cast<TSet*>(this)->FindByHash(KeyHash, Key);
	}

	ElementType& FindChecked(KeyInitType Key)
	{
		ElementType* Found = Find(Key);
		// A missing key trips the check instead of returning null.
		check(Found != nullptr);
		return *Found;
	}
	const ElementType& FindChecked(KeyInitType Key) const { return const_cast<TSet*>(this)->FindChecked(Key); }

	FORCEINLINE bool Contains(KeyInitType Key) const { return FindIndexByHash(KeyFuncs::GetKeyHash(Key), Key) != INDEX_NONE; }
	template <typename ComparableKey>
	FORCEINLINE bool ContainsByHash(uint32 KeyHash, const ComparableKey& Key) const { return FindIndexByHash(KeyHash, Key) != INDEX_NONE; }

	FORCEINLINE bool IsValidId(FSetElementId Id) const
	{
		const int32 Index = Id.AsInteger();
		// Bounds first, then the dead mark, so the id of a removed element is rejected for as long
		// as its slot stays a hole.
		return Index >= 0 && Index < NumSlots && Slots[Index].IsAlive();
	}
	FORCEINLINE ElementType& operator[](FSetElementId Id)
	{
		check(IsValidId(Id));
		return GetElement(Id.AsInteger());
	}
	FORCEINLINE const ElementType& operator[](FSetElementId Id) const
	{
		check(IsValidId(Id));
		return GetElement(Id.AsInteger());
	}
	FORCEINLINE ElementType& Get(FSetElementId Id) { return (*this)[Id]; }
	FORCEINLINE const ElementType& Get(FSetElementId Id) const { return (*this)[Id]; }

	// ---- Removing --------------------------------------------------------------------------------

	/** Removes every element with this key; returns how many went. */
	int32 Remove(KeyInitType Key)
	{
		return RemoveByHash(KeyFuncs::GetKeyHash(Key), Key);
	}

	template <typename ComparableKey>
	int32 RemoveByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		int32 Removed = 0;
		// Each pass restarts from the bucket head because RemoveSlot rewrites the chain; with
		// unique keys one removal is enough, so the loop stops after it.
		for (;;)
		{
			const int32 Index = FindIndexByHash(KeyHash, Key);
			if (Index == INDEX_NONE)
			{
				break;
			}
			RemoveSlot(Index);
			++Removed;
			if (!KeyFuncs::bAllowDuplicateKeys)
			{
				break;
			}
		}
		return Removed;
	}

	void Remove(FSetElementId Id)
	{
		check(IsValidId(Id));
		RemoveSlot(Id.AsInteger());
	}

	// ---- Set algebra -----------------------------------------------------------------------------

	TSet Union(const TSet& OtherSet) const
	{
		// Append replaces elements whose keys this set already holds in their current positions,
		// so the result keeps this set's order followed by OtherSet's new keys.
		TSet Result(*this);
		Result.Append(OtherSet);
		return Result;
	}
	TSet Intersect(const TSet& OtherSet) const
	{
		TSet Result;
		// Walks this set, so the result keeps this set's element values and order; Difference
		// below works the same way.
		for (const ElementType& Element : *this)
		{
			if (OtherSet.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}
	TSet Difference(const TSet& OtherSet) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!OtherSet.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}
	bool Includes(const TSet& OtherSet) const
	{
		// Compares keys only; an empty OtherSet is always included.
		for (const ElementType& Element : OtherSet)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	// Copies in iteration order, which is insertion order unless Sort has run.
	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(NumAlive);
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	// ---- Sorting ---------------------------------------------------------------------------------

	/** Reorders the elements (iteration order follows). */
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// MoveToArray leaves moved-from elements in their slots; RebuildFrom destroys them and
		// re-adds the sorted elements from slot 0, so every element id changes.
		TArray<ElementType> Elements = MoveToArray();
		Elements.Sort(Predicate);
		RebuildFrom(MoveTemp(Elements));
	}
	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		TArray<ElementType> Elements = MoveToArray();
		Elements.StableSort(Predicate);
		RebuildFrom(MoveTemp(Elements));
	}

	// ---- Iteration -------------------------------------------------------------------------------

	template <bool bConst>
	class TBaseIterator
	{
	public:
		typedef std::conditional_t<bConst, const TSet, TSet> SetType;
		typedef std::conditional_t<bConst, const ElementType, ElementType> ItElementType;

		TBaseIterator() = default;
		// SkipDead here makes begin land on the first live slot; end starts at NumSlots, where the
		// skip loop stops at once.
		TBaseIterator(SetType& InSet, int32 StartIndex) : Set(&InSet), Index(StartIndex) { SkipDead(); }

		FORCEINLINE TBaseIterator& operator++()
		{
			++Index;
			SkipDead();
			return *this;
		}
		// The iterator is done once it passes the last used slot; it never rests on a hole because
		// every step ends in SkipDead.
		FORCEINLINE explicit operator bool() const { return Set && Index < Set->NumSlots; }
		FORCEINLINE bool operator!() const { return !(bool)*this; }
		FORCEINLINE ItElementType& operator*() const { return Set->GetElement(Index); }
		FORCEINLINE ItElementType* operator->() const { return &Set->GetElement(Index); }
		FORCEINLINE FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }
		FORCEINLINE ItElementType& ElementAt() const { return **this; }
		FORCEINLINE bool operator==(const TBaseIterator& Other) const { return Index == Other.Index && Set == Other.Set; }
		FORCEINLINE bool operator!=(const TBaseIterator& Other) const { return !(*this == Other); }

	protected:
		FORCEINLINE void SkipDead()
		{
			// Example: slots alive, dead, dead, alive with Index 1 stops at Index 3.
			while (Index < Set->NumSlots && !Set->Slots[Index].IsAlive())
			{
				++Index;
			}
		}

		SetType* Set = nullptr;
		int32 Index = 0;
	};

	// RemoveCurrent leaves its slot as a hole, so Index points at a dead slot until ++ skips past
	// it; removing the last live element resets NumSlots to 0, which ends the iteration.
	class TIterator : public TBaseIterator<false>
	{
	public:
		TIterator() = default;
		TIterator(TSet& InSet, int32 StartIndex = 0) : TBaseIterator<false>(InSet, StartIndex) {}
		/** Removes the current element; the iterator then moves on with ++ as usual. */
		void RemoveCurrent() { this->Set->RemoveSlot(this->Index); }
	};

	class TConstIterator : public TBaseIterator<true>
	{
	public:
		TConstIterator() = default;
		TConstIterator(const TSet& InSet, int32 StartIndex = 0) : TBaseIterator<true>(InSet, StartIndex) {}
	};

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	FORCEINLINE TIterator begin() { return TIterator(*this, 0); }
	FORCEINLINE TConstIterator begin() const { return TConstIterator(*this, 0); }
	// End is one past the last used slot, holes included, matching where SkipDead stops.
	FORCEINLINE TIterator end() { return TIterator(*this, NumSlots); }
	FORCEINLINE TConstIterator end() const { return TConstIterator(*this, NumSlots); }

	/** Same elements (ignores order). */
	bool OrderIndependentCompareEqual(const TSet& Other) const
	{
		// With unique keys, equal counts plus every key of Other being present here mean the same
		// key set; order is not compared.
		return Num() == Other.Num() && Includes(Other);
	}

	friend bool LegacyCompareEqual(const TSet& A, const TSet& B) { return A.OrderIndependentCompareEqual(B); }

protected:
	/** HashNext of a removed slot (live chains end in INDEX_NONE and link indices >= 0). */
	static constexpr int32 DeadSlot = -2;

	// One element's storage plus eight bytes of bookkeeping; slots sit contiguously in insertion
	// order.
	struct FSlot
	{
		// Raw bytes: the element is built by placement new and destroyed by explicit destructor
		// calls, never by FSlot itself.
		TTypeCompatibleBytes<ElementType> Storage;
		// The full key hash is kept, so lookups can skip Matches for most bucket mates and
		// reallocation can rebuild buckets without rehashing.
		uint32 Hash;
		/** Next slot in the same bucket, INDEX_NONE at the end of the chain, DeadSlot when removed. */
		int32 HashNext;

		FORCEINLINE bool IsAlive() const { return HashNext != DeadSlot; }
	};

	/** The bucket heads follow the slots in the same block (sizeof(FSlot) is a multiple of int32's alignment). */
	static_assert(alignof(FSlot) >= alignof(int32) && sizeof(FSlot) % alignof(int32) == 0);
	// Buckets start right after the last slot of capacity, so a new MaxSlots moves them; with no
	// block this is null and NumBuckets is 0.
	FORCEINLINE int32* GetBuckets() const { return reinterpret_cast<int32*>(Slots + MaxSlots); }
	static FORCEINLINE SIZE_T BlockSize(int32 InMaxSlots, int32 InNumBuckets)
	{
		// Example: if FSlot is 12 bytes, 8 slots with 8 buckets take 8*12 + 8*4 = 128 bytes.
		return (SIZE_T)InMaxSlots * sizeof(FSlot) + (SIZE_T)InNumBuckets * sizeof(int32);
	}
	/** Buckets for a block of InMaxSlots slots: a power of two, at least 8 and at least InMaxSlots (none for no slots). */
	static int32 BucketsFor(int32 InMaxSlots)
	{
		// Example: 5 slots get 8 buckets, 9 get 16 and 100 get 128; a power of two lets KeyHash &
		// (NumBuckets - 1) pick the bucket.
		if (InMaxSlots == 0)
		{
			return 0;
		}
		int32 Wanted = 8;
		while (Wanted < InMaxSlots)
		{
			Wanted *= 2;
		}
		return Wanted;
	}
	void ClearBuckets()
	{
		int32* Buckets = GetBuckets();
		for (int32 I = 0; I < NumBuckets; ++I)
		{
			Buckets[I] = INDEX_NONE;
		}
	}

	FORCEINLINE ElementType& GetElement(int32 Index) { return *Slots[Index].Storage.GetTypedPtr(); }
	FORCEINLINE const ElementType& GetElement(int32 Index) const { return *Slots[Index].Storage.GetTypedPtr(); }

	template <typename ComparableKey>
	int32 FindIndexByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		// This also protects the mask below: with no block NumBuckets is 0, and NumBuckets - 1
		// would be -1.
		if (NumAlive == 0)
		{
			return INDEX_NONE;
		}
		// RemoveSlot unlinks a slot before marking it dead, so the chain holds only live slots.
		for (int32 Index = GetBuckets()[KeyHash & (NumBuckets - 1)]; Index != INDEX_NONE; Index = Slots[Index].HashNext)
		{
			// The cached hash is compared first, so Matches runs only on a full hash match.
			if (Slots[Index].Hash == KeyHash && KeyFuncs::Matches(KeyFuncs::GetSetKey(GetElement(Index)), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	FSetElementId AddElement(uint32 KeyHash, ElementType&& Element, bool* bIsAlreadyInSetPtr)
	{
		// When duplicates are allowed the lookup is skipped and every add appends.
		if (!KeyFuncs::bAllowDuplicateKeys)
		{
			const int32 Existing = FindIndexByHash(KeyHash, KeyFuncs::GetSetKey(Element));
			if (Existing != INDEX_NONE)
			{
				// Replace in place: the element keeps its position.
				GetElement(Existing).~ElementType();
				// The slot's Hash and chain link stay valid because the new element's key matched
				// the old one.
				new (Slots[Existing].Storage.GetTypedPtr()) ElementType(MoveTemp(Element));
				if (bIsAlreadyInSetPtr)
				{
					*bIsAlreadyInSetPtr = true;
				}
				return FSetElementId::FromInteger(Existing);
			}
		}
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = false;
		}
		return FSetElementId::FromInteger(AppendElement(KeyHash, MoveTemp(Element)));
	}

	int32 AppendElement(uint32 KeyHash, ElementType&& Element)
	{
		if (NumSlots == MaxSlots)
		{
			// Example: 8 of 8 slots used with 6 alive gives 2 holes, and 2*4 >= 8, so the block is
			// compacted at the same size; with 7 alive, 1*4 < 8, so it grows.
			const int32 Holes = NumSlots - NumAlive;
			// Compact when a quarter of the slots are holes; grow otherwise (past every slot in use,
			// holes included: the block is full).
			const int32 NewMax = (Holes * 4 >= NumSlots && Holes > 0) ? MaxSlots : UE::Core::Private::CalculateArraySlackGrow(NumSlots + 1, MaxSlots, sizeof(FSlot));
			Reallocate(NewMax);
		}
		// Slots fill from the front; NumSlots falls back to 0 only when the last live element is
		// removed or the set is cleared.
		const int32 Index = NumSlots++;
		FSlot& Slot = Slots[Index];
		new (Slot.Storage.GetTypedPtr()) ElementType(MoveTemp(Element));
		Slot.Hash = KeyHash;
		// The new slot becomes the bucket head, so a chain runs from the newest slot to the
		// oldest, and with duplicate keys the newest match is found first.
		int32& BucketHead = GetBuckets()[KeyHash & (NumBuckets - 1)];
		Slot.HashNext = BucketHead;
		BucketHead = Index;
		++NumAlive;
		return Index;
	}

	void RemoveSlot(int32 Index)
	{
		FSlot& Slot = Slots[Index];
		check(Slot.IsAlive());
		// Link points at whichever int32 names this slot, the bucket head or a predecessor's
		// HashNext, so one assignment unlinks it.
		int32* Link = &GetBuckets()[Slot.Hash & (NumBuckets - 1)];
		while (*Link != Index)
		{
			check(*Link != INDEX_NONE);
			Link = &Slots[*Link].HashNext;
		}
		*Link = Slot.HashNext;
		GetElement(Index).~ElementType();
		// Marked dead only after unlinking; NumSlots is left alone, so the slot stays a hole until
		// a reallocation.
		Slot.HashNext = DeadSlot;
		--NumAlive;
		if (NumAlive == 0)
		{
			// Once nothing is live the holes are forgotten and the next add starts at slot 0,
			// reusing ids of removed elements.
			NumSlots = 0;
			ClearBuckets();
		}
	}

	/** Moves the live elements, in order, into a new block of NewMax slots (and their buckets) and rebuilds the hash. */
	void Reallocate(int32 NewMax)
	{
		check(NewMax >= NumAlive);
		const int32 NewNumBuckets = BucketsFor(NewMax);
		// An alignment of 0 asks FMemory for its default when FSlot needs no more than
		// MIN_ALIGNMENT.
		FSlot* NewSlots = NewMax > 0 ? (FSlot*)FMemory::Malloc(BlockSize(NewMax, NewNumBuckets), alignof(FSlot) > MIN_ALIGNMENT ? alignof(FSlot) : 0) : nullptr;
		int32 Out = 0;
		for (int32 I = 0; I < NumSlots; ++I)
		{
			if (Slots[I].IsAlive())
			{
				FSlot& Dest = NewSlots[Out++];
				// Each live element is moved to the next destination slot and the source is then
				// destroyed; dead slots were destroyed earlier and are skipped. Example: live
				// flags 1, 0, 1 fill new slots 0 and 1.
				new (Dest.Storage.GetTypedPtr()) ElementType(MoveTemp(GetElement(I)));
				GetElement(I).~ElementType();
				Dest.Hash = Slots[I].Hash;
			}
		}
		FMemory::Free(Slots);
		Slots = NewSlots;
		NumSlots = Out;
		MaxSlots = NewMax;
		NumBuckets = NewNumBuckets;
		// The copy loop leaves HashNext unset; RebuildHash writes it for every slot.
		RebuildHash();
	}

	/** Chains every slot (all live after a reallocation) into freshly cleared buckets. */
	void RebuildHash()
	{
		// Every bucket is cleared first, so chains from the old block cannot survive.
		ClearBuckets();
		int32* Buckets = GetBuckets();
		for (int32 I = 0; I < NumSlots; ++I)
		{
			int32& BucketHead = Buckets[Slots[I].Hash & (NumBuckets - 1)];
			Slots[I].HashNext = BucketHead;
			BucketHead = I;
		}
	}

	// The elements are moved out but the moved-from objects stay alive in their slots; the caller
	// must destroy them, as RebuildFrom does.
	TArray<ElementType> MoveToArray()
	{
		TArray<ElementType> Elements;
		Elements.Reserve(NumAlive);
		for (int32 I = 0; I < NumSlots; ++I)
		{
			if (Slots[I].IsAlive())
			{
				Elements.Add(MoveTemp(GetElement(I)));
			}
		}
		return Elements;
	}

	void RebuildFrom(TArray<ElementType>&& Elements)
	{
		// This destroys the moved-from husks that MoveToArray left behind.
		DestroyElements();
		NumSlots = 0;
		NumAlive = 0;
		ClearBuckets();
		// MaxSlots already holds at least as many slots as Elements, so AppendElement never
		// reallocates inside this loop.
		for (ElementType& Element : Elements)
		{
			// Hashes are recomputed from the moved elements; the old slots are about to be
			// overwritten.
			const uint32 KeyHash = KeyFuncs::GetKeyHash(KeyFuncs::GetSetKey(Element));
			AppendElement(KeyHash, MoveTemp(Element));
		}
	}

	void DestroyElements()
	{
		// Each destroyed slot is marked dead so that no later pass destroys it twice; the callers
		// reset the counts themselves.
		for (int32 I = 0; I < NumSlots; ++I)
		{
			if (Slots[I].IsAlive())
			{
				GetElement(I).~ElementType();
				Slots[I].HashNext = DeadSlot;
			}
		}
	}

	void Destroy()
	{
		DestroyElements();
		FMemory::Free(Slots);
		Slots = nullptr;
		// All counts go to 0 together, so GetBuckets and ClearBuckets see an empty block.
		NumSlots = MaxSlots = NumAlive = NumBuckets = 0;
	}

	void CopyFrom(const TSet& Other)
	{
		// Reserve makes room for every live element of Other; AppendElement then skips the key
		// lookup and reuses Other's cached hashes, since Other already holds its keys as this set
		// allows.
		Reserve(Other.NumAlive);
		for (int32 I = 0; I < Other.NumSlots; ++I)
		{
			if (Other.Slots[I].IsAlive())
			{
				AppendElement(Other.Slots[I].Hash, ElementType(Other.GetElement(I)));
			}
		}
	}

	void StealFrom(TSet& Other)
	{
		// The block is taken as is, holes included, and Other is left empty and still usable; this
		// set must own no block, which the constructor and the Destroy before it in move
		// assignment ensure.
		Slots = Other.Slots;
		NumSlots = Other.NumSlots;
		MaxSlots = Other.MaxSlots;
		NumAlive = Other.NumAlive;
		NumBuckets = Other.NumBuckets;
		Other.Slots = nullptr;
		Other.NumSlots = Other.MaxSlots = Other.NumAlive = Other.NumBuckets = 0;
	}

	/** One block: MaxSlots slots, then NumBuckets bucket heads (see GetBuckets). */
	FSlot* Slots = nullptr;
	// Slots used from the front, live ones and holes alike; iteration and reallocation scan up to
	// this count.
	int32 NumSlots = 0;
	// Capacity of the block; the bucket heads start at this slot index.
	int32 MaxSlots = 0;
	// Live elements; this equals NumSlots exactly when there are no holes.
	int32 NumAlive = 0;
	// A power of two of at least 8, or 0 when there is no block; see BucketsFor.
	int32 NumBuckets = 0;
};

// Lets generic code recognise any TSet instantiation through TIsTSet<...>::Value.
template <typename ElementType, typename KeyFuncs, typename Allocator>
struct TIsTSet<TSet<ElementType, KeyFuncs, Allocator>> { enum { Value = true }; };
