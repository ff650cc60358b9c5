// TMap and TMultiMap: key/value maps over TSet, keeping insertion order.
// Iteration yields TPair<KeyType, ValueType> with .Key and .Value.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Set.h"
#include "Templates/Tuple.h"

// These key funcs let TSet treat a pair as keyed by its Key field. Keys are hashed with
// GetTypeHash and compared with ==, and TMapBase::GetKeys reads bAllowDuplicateKeys.
template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapKeyFuncs
{
	typedef KeyType KeyInitTypeRaw;
	typedef typename TCallTraits<KeyType>::ParamType KeyInitType;
	typedef const TPair<KeyType, ValueType>& ElementInitType;
	enum { bAllowDuplicateKeys = bInAllowDuplicateKeys };

	static FORCEINLINE const KeyType& GetSetKey(const TPair<KeyType, ValueType>& Element) { return Element.Key; }
	// Matches and GetKeyHash are templated so a lookup can use any type that compares and hashes
	// like KeyType.
	template <typename ComparableKey>
	static FORCEINLINE bool Matches(const KeyType& A, const ComparableKey& B) { return A == B; }
	template <typename ComparableKey>
	static FORCEINLINE uint32 GetKeyHash(const ComparableKey& Key) { return GetTypeHash(Key); }
};

template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs : TDefaultMapKeyFuncs<KeyType, ValueType, bInAllowDuplicateKeys>
{
};

// TMapBase keeps every pair in the single TSet Pairs. Lookup, removal, sorting and iteration all
// forward to that set, while TMap and TMultiMap decide how pairs get added.
template <typename KeyType, typename ValueType, typename SetAllocator, typename KeyFuncs>
class TMapBase
{
public:
	typedef TPair<KeyType, ValueType> ElementType;
	typedef typename TCallTraits<KeyType>::ParamType KeyConstPointerType;
	typedef typename TCallTraits<KeyType>::ParamType KeyInitType;
	typedef typename TCallTraits<ValueType>::ParamType ValueInitType;
	typedef TSet<ElementType, KeyFuncs, SetAllocator> ElementSetType;

	TMapBase() = default;
	TMapBase(const TMapBase&) = default;
	TMapBase(TMapBase&&) noexcept = default;
	TMapBase& operator=(const TMapBase&) = default;
	TMapBase& operator=(TMapBase&&) noexcept = default;

	FORCEINLINE int32 Num() const { return Pairs.Num(); }
	FORCEINLINE bool IsEmpty() const { return Pairs.IsEmpty(); }
	FORCEINLINE SIZE_T GetAllocatedSize() const { return Pairs.GetAllocatedSize(); }
	void Empty(int32 ExpectedNumElements = 0) { Pairs.Empty(ExpectedNumElements); }
	void Reset() { Pairs.Reset(); }
	void Reserve(int32 Number) { Pairs.Reserve(Number); }
	void Shrink() { Pairs.Shrink(); }
	void Compact() { Pairs.Compact(); }
	// This forwards to the same Pairs.Compact call as Compact.
	void CompactStable() { Pairs.Compact(); }

	// ---- Finding ---------------------------------------------------------------------------------

	FORCEINLINE ValueType* Find(KeyConstPointerType Key)
	{
		// Pairs.Find hashes and matches the key through KeyFuncs, and the value pointer is taken
		// from inside the stored pair.
		ElementType* Pair = Pairs.Find(Key);
		return Pair ? &Pair->Value : nullptr;
	}
	// The const overload reuses the non-const lookup, which does not modify the map.
	FORCEINLINE const ValueType* Find(KeyConstPointerType Key) const { return const_cast<TMapBase*>(this)->Find(Key); }

	template <typename ComparableKey>
	FORCEINLINE ValueType* FindByHash(uint32 KeyHash, const ComparableKey& Key)
	{
		ElementType* Pair = Pairs.FindByHash(KeyHash, Key);
		return Pair ? &Pair->Value : nullptr;
	}
	template <typename ComparableKey>
	FORCEINLINE const ValueType* FindByHash(uint32 KeyHash, const ComparableKey& Key) const
	{
		return const_cast<TMapBase*>(this)->FindByHash(KeyHash, Key);
	}

	/** The value, or a default-constructed one when the key is absent. */
	FORCEINLINE ValueType FindRef(KeyConstPointerType Key) const
	{
		// The result is a copy, so later changes to the map do not affect it.
		const ValueType* Value = Find(Key);
		return Value ? *Value : ValueType();
	}
	FORCEINLINE ValueType FindRef(KeyConstPointerType Key, ValueType&& Default) const
	{
		const ValueType* Value = Find(Key);
		// Default is moved out only when the key is absent. When the key is found, Default is left
		// untouched.
		return Value ? *Value : MoveTemp(Default);
	}

	FORCEINLINE ValueType& FindChecked(KeyConstPointerType Key)
	{
		ValueType* Value = Find(Key);
		// A missing key fails the check instead of returning null. operator[] relies on this, so
		// it never adds a pair.
		check(Value != nullptr);
		return *Value;
	}
	FORCEINLINE const ValueType& FindChecked(KeyConstPointerType Key) const { return const_cast<TMapBase*>(this)->FindChecked(Key); }

	/** The key of the first pair holding Value (linear search), or null. */
	const KeyType* FindKey(ValueInitType Value) const
	{
		// This is a linear scan in map order that compares values with ==, so the first matching
		// pair wins.
		for (const ElementType& Pair : Pairs)
		{
			if (Pair.Value == Value)
			{
				return &Pair.Key;
			}
		}
		return nullptr;
	}

	FORCEINLINE bool Contains(KeyConstPointerType Key) const { return Pairs.Contains(Key); }
	template <typename ComparableKey>
	FORCEINLINE bool ContainsByHash(uint32 KeyHash, const ComparableKey& Key) const { return Pairs.ContainsByHash(KeyHash, Key); }

	FORCEINLINE ValueType& operator[](KeyConstPointerType Key) { return FindChecked(Key); }
	FORCEINLINE const ValueType& operator[](KeyConstPointerType Key) const { return FindChecked(Key); }

	// ---- Keys and values -------------------------------------------------------------------------

	template <typename Allocator>
	int32 GetKeys(TArray<KeyType, Allocator>& OutKeys) const
	{
		// OutKeys is cleared first. With unique keys every pair adds its key. With duplicate keys,
		// the set Seen keeps only the first appearance. For example, (A,1),(B,2),(A,3) gives [A,B]
		// and returns 2.
		OutKeys.Reset();
		TSet<KeyType> Seen;
		for (const ElementType& Pair : Pairs)
		{
			if (!KeyFuncs::bAllowDuplicateKeys || !Seen.Contains(Pair.Key))
			{
				if (KeyFuncs::bAllowDuplicateKeys)
				{
					Seen.Add(Pair.Key);
				}
				OutKeys.Add(Pair.Key);
			}
		}
		return OutKeys.Num();
	}
	int32 GetKeys(TSet<KeyType>& OutKeys) const
	{
		// Adding to a TSet drops repeats on its own, so the result is the same for both kinds of
		// map.
		OutKeys.Reset();
		for (const ElementType& Pair : Pairs)
		{
			OutKeys.Add(Pair.Key);
		}
		return OutKeys.Num();
	}

	/** Every key (one per pair, in map order). */
	template <typename Allocator>
	int32 GenerateKeyArray(TArray<KeyType, Allocator>& OutArray) const
	{
		// Empty clears the array and reserves Pairs.Num() slots. Duplicate keys are not filtered,
		// so (A,1),(B,2),(A,3) gives [A,B,A].
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Key);
		}
		return OutArray.Num();
	}

	template <typename Allocator>
	int32 GenerateValueArray(TArray<ValueType, Allocator>& OutArray) const
	{
		// There is one value per pair, in map order, and the array is cleared first.
		OutArray.Empty(Pairs.Num());
		for (const ElementType& Pair : Pairs)
		{
			OutArray.Add(Pair.Value);
		}
		return OutArray.Num();
	}

	TArray<ElementType> Array() const { return Pairs.Array(); }

	// ---- Sorting ---------------------------------------------------------------------------------

	template <typename PredicateType>
	void KeySort(const PredicateType& Predicate)
	{
		// The predicate sees only the keys, but whole pairs are reordered within Pairs, which
		// changes the order of later iteration.
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}
	template <typename PredicateType>
	void KeyStableSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Key, B.Key); });
	}
	template <typename PredicateType>
	void ValueSort(const PredicateType& Predicate)
	{
		Pairs.Sort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}
	template <typename PredicateType>
	void ValueStableSort(const PredicateType& Predicate)
	{
		Pairs.StableSort([&Predicate](const ElementType& A, const ElementType& B) { return Predicate(A.Value, B.Value); });
	}

	// Unequal counts fail at once. Otherwise each pair's key is looked up in Other with Find, and
	// its value must compare equal there.
	bool OrderIndependentCompareEqual(const TMapBase& Other) const
	{
		if (Num() != Other.Num())
		{
			return false;
		}
		for (const ElementType& Pair : Pairs)
		{
			const ValueType* OtherValue = Other.Find(Pair.Key);
			// Only == is used, so ValueType does not need an != operator.
			if (!OtherValue || !(*OtherValue == Pair.Value))
			{
				return false;
			}
		}
		return true;
	}

	// ---- Iteration -------------------------------------------------------------------------------

	template <bool bConst>
	class TBaseIterator
	{
	public:
		// bConst chooses between the set's const and non-const iterator, and Key(), Value() and *
		// return matching constness.
		typedef std::conditional_t<bConst, typename ElementSetType::TConstIterator, typename ElementSetType::TIterator> SetItType;
		typedef std::conditional_t<bConst, const KeyType, KeyType> ItKeyType;
		typedef std::conditional_t<bConst, const ValueType, ValueType> ItValueType;
		typedef std::conditional_t<bConst, const ElementType, ElementType> PairType;

		TBaseIterator() = default;
		explicit TBaseIterator(const SetItType& InElementIt) : ElementIt(InElementIt) {}

		FORCEINLINE TBaseIterator& operator++()
		{
			++ElementIt;
			return *this;
		}
		// This is true while the iterator sits on a pair, which is what allows loops of the form
		// for (It; It; ++It).
		FORCEINLINE explicit operator bool() const { return (bool)ElementIt; }
		FORCEINLINE bool operator!() const { return !(bool)ElementIt; }
		FORCEINLINE bool operator==(const TBaseIterator& Other) const { return ElementIt == Other.ElementIt; }
		FORCEINLINE bool operator!=(const TBaseIterator& Other) const { return ElementIt != Other.ElementIt; }
		FORCEINLINE ItKeyType& Key() const { return ElementIt->Key; }
		FORCEINLINE ItValueType& Value() const { return ElementIt->Value; }
		FORCEINLINE PairType& operator*() const { return *ElementIt; }
		FORCEINLINE PairType* operator->() const { return &*ElementIt; }
		FORCEINLINE FSetElementId GetId() const { return ElementIt.GetId(); }

	protected:
		SetItType ElementIt;
	};

	class TIterator : public TBaseIterator<false>
	{
	public:
		TIterator() = default;
		// The iterator starts at the beginning of Pairs.
		explicit TIterator(TMapBase& InMap) : TBaseIterator<false>(InMap.Pairs.CreateIterator()) {}
		explicit TIterator(const typename ElementSetType::TIterator& It) : TBaseIterator<false>(It) {}
		/** Removes the current pair; ++ then moves on as usual. */
		void RemoveCurrent() { this->ElementIt.RemoveCurrent(); }
	};

	class TConstIterator : public TBaseIterator<true>
	{
	public:
		TConstIterator() = default;
		explicit TConstIterator(const TMapBase& InMap) : TBaseIterator<true>(InMap.Pairs.CreateConstIterator()) {}
		explicit TConstIterator(const typename ElementSetType::TConstIterator& It) : TBaseIterator<true>(It) {}
	};

	/** Iterates over the pairs with one key (in insertion order). */
	template <bool bConst>
	class TBaseKeyIterator
	{
	public:
		typedef std::conditional_t<bConst, const TMapBase, TMapBase> MapType;
		typedef std::conditional_t<bConst, const ValueType, ValueType> ItValueType;
		typedef std::conditional_t<bConst, const KeyType, KeyType> ItKeyType;

		// The constructor scans every pair once and records the ids of those matching InKey, in
		// map order. Creating one therefore costs a pass over the whole map, and with no match the
		// iterator is false at once.
		TBaseKeyIterator(MapType& InMap, KeyInitType InKey) : Map(&InMap), Position(0)
		{
			for (auto It = InMap.Pairs.CreateConstIterator(); It; ++It)
			{
				if (KeyFuncs::Matches(It->Key, InKey))
				{
					Ids.Add(It.GetId());
				}
			}
		}
		FORCEINLINE TBaseKeyIterator& operator++()
		{
			++Position;
			// Ids recorded at construction that are no longer valid in Pairs are skipped, so pairs
			// removed after the scan are not visited.
			while (Position < Ids.Num() && !Map->Pairs.IsValidId(Ids[Position]))
			{
				++Position;
			}
			return *this;
		}
		FORCEINLINE explicit operator bool() const { return Position < Ids.Num(); }
		// Map is cast to non-const so one template serves both variants, and ItKeyType adds the
		// const back for the const variant.
		FORCEINLINE ItKeyType& Key() const { return const_cast<MapType*>(Map)->Pairs[Ids[Position]].Key; }
		FORCEINLINE ItValueType& Value() const { return const_cast<MapType*>(Map)->Pairs[Ids[Position]].Value; }
		void RemoveCurrent()
		{
			// Position is not moved, so Key() and Value() must not be called again until ++ has
			// stepped past the removed id.
			const_cast<TMapBase*>(Map)->Pairs.Remove(Ids[Position]);
		}

	protected:
		MapType* Map;
		// Ids is a snapshot taken at construction, and Position indexes into it.
		TArray<FSetElementId> Ids;
		int32 Position;
	};
	typedef TBaseKeyIterator<false> TKeyIterator;
	typedef TBaseKeyIterator<true> TConstKeyIterator;

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }
	TKeyIterator CreateKeyIterator(KeyInitType Key) { return TKeyIterator(*this, Key); }
	TConstKeyIterator CreateConstKeyIterator(KeyInitType Key) const { return TConstKeyIterator(*this, Key); }

	// Range-for over the map yields the pairs in Pairs' own order.
	FORCEINLINE auto begin() { return Pairs.begin(); }
	FORCEINLINE auto begin() const { return Pairs.begin(); }
	FORCEINLINE auto end() { return Pairs.end(); }
	FORCEINLINE auto end() const { return Pairs.end(); }

protected:
	template <typename InitKeyType, typename InitValueType>
	ValueType& EmplacePair(InitKeyType&& InKey, InitValueType&& InValue)
	{
		// The returned reference is found by looking up the id that Emplace gave back.
		const FSetElementId Id = Pairs.Emplace(ElementType(Forward<InitKeyType>(InKey), Forward<InitValueType>(InValue)));
		return Pairs[Id].Value;
	}

	// Pairs is the map's only storage.
	ElementSetType Pairs;
};

/** A map with unique keys. Adding an existing key replaces its pair in place. */
template <typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMap : public TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs>
{
	typedef TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs> Super;

public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef typename Super::ElementType ElementType;
	typedef typename Super::KeyConstPointerType KeyConstPointerType;

	TMap() = default;
	TMap(const TMap&) = default;
	TMap(TMap&&) noexcept = default;
	TMap& operator=(const TMap&) = default;
	TMap& operator=(TMap&&) noexcept = default;
	TMap(std::initializer_list<ElementType> InitList)
	{
		// The reserve is sized to the full list, even when some keys repeat.
		this->Reserve((int32)InitList.size());
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Every Add overload funnels into EmplacePair. The rvalue overloads pass their arguments on
	// through MoveTempIfPossible.
	FORCEINLINE ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return this->EmplacePair(InKey, InValue); }
	FORCEINLINE ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return this->EmplacePair(InKey, MoveTempIfPossible(InValue)); }
	FORCEINLINE ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return this->EmplacePair(MoveTempIfPossible(InKey), InValue); }
	FORCEINLINE ValueType& Add(KeyType&& InKey, ValueType&& InValue) { return this->EmplacePair(MoveTempIfPossible(InKey), MoveTempIfPossible(InValue)); }
	FORCEINLINE ValueType& Add(const KeyType& InKey) { return this->EmplacePair(InKey, ValueType()); }
	FORCEINLINE ValueType& Add(KeyType&& InKey) { return this->EmplacePair(MoveTempIfPossible(InKey), ValueType()); }
	FORCEINLINE ValueType& Add(const ElementType& Pair) { return this->EmplacePair(Pair.Key, Pair.Value); }

	// The arguments are forwarded unchanged into the TPair constructor.
	template <typename InitKeyType = KeyType, typename InitValueType = ValueType>
	FORCEINLINE ValueType& Emplace(InitKeyType&& InKey, InitValueType&& InValue)
	{
		return this->EmplacePair(Forward<InitKeyType>(InKey), Forward<InitValueType>(InValue));
	}
	template <typename InitKeyType = KeyType>
	FORCEINLINE ValueType& Emplace(InitKeyType&& InKey)
	{
		return this->EmplacePair(Forward<InitKeyType>(InKey), ValueType());
	}

	/** The value of Key, added (default-constructed) when absent. */
	ValueType& FindOrAdd(const KeyType& InKey)
	{
		// The lookup runs first and a default value is built only on a miss, so an existing value
		// is never replaced.
		if (ValueType* Found = this->Find(InKey))
		{
			return *Found;
		}
		return this->EmplacePair(InKey, ValueType());
	}
	ValueType& FindOrAdd(KeyType&& InKey)
	{
		// Find reads InKey before it is moved. The move happens only on the miss branch, after the
		// lookup.
		if (ValueType* Found = this->Find(InKey))
		{
			return *Found;
		}
		return this->EmplacePair(MoveTempIfPossible(InKey), ValueType());
	}
	template <typename InitValueType>
	ValueType& FindOrAdd(const KeyType& InKey, InitValueType&& InValue)
	{
		if (ValueType* Found = this->Find(InKey))
		{
			return *Found;
		}
		// InValue is used only when the key is absent. When the key is present it is ignored and
		// not moved from.
		return this->EmplacePair(InKey, Forward<InitValueType>(InValue));
	}

	/** Removes the pair of Key; returns 1 when there was one. */
	FORCEINLINE int32 Remove(KeyConstPointerType InKey) { return this->Pairs.Remove(InKey); }

	bool RemoveAndCopyValue(KeyConstPointerType Key, ValueType& OutRemovedValue)
	{
		// FindId does a single lookup. On a miss, OutRemovedValue is left untouched.
		const FSetElementId Id = this->Pairs.FindId(Key);
		if (!Id.IsValidId())
		{
			return false;
		}
		// The value is moved out before Remove destroys the pair, since the pair cannot be reached
		// by Id afterwards.
		OutRemovedValue = MoveTemp(this->Pairs[Id].Value);
		this->Pairs.Remove(Id);
		return true;
	}

	ValueType FindAndRemoveChecked(KeyConstPointerType Key)
	{
		const FSetElementId Id = this->Pairs.FindId(Key);
		// A missing key fails the check. Otherwise the value is moved out before the pair is
		// removed.
		check(Id.IsValidId());
		ValueType Result = MoveTemp(this->Pairs[Id].Value);
		this->Pairs.Remove(Id);
		return Result;
	}

	template <typename OtherSetAllocator, typename OtherKeyFuncs>
	void Append(const TMap<KeyType, ValueType, OtherSetAllocator, OtherKeyFuncs>& OtherMap)
	{
		// The reserve assumes no keys overlap. Each pair goes through Add, so overlapping keys
		// follow Add's rules.
		this->Reserve(this->Num() + OtherMap.Num());
		for (const ElementType& Pair : OtherMap)
		{
			Add(Pair.Key, Pair.Value);
		}
	}
	template <typename OtherSetAllocator, typename OtherKeyFuncs>
	void Append(TMap<KeyType, ValueType, OtherSetAllocator, OtherKeyFuncs>&& OtherMap)
	{
		this->Reserve(this->Num() + OtherMap.Num());
		// Keys and values are moved out of OtherMap, and Reset then clears the moved-from pairs,
		// leaving OtherMap empty.
		for (ElementType& Pair : OtherMap)
		{
			Add(MoveTemp(Pair.Key), MoveTemp(Pair.Value));
		}
		OtherMap.Reset();
	}

	template <typename Predicate>
	TMap FilterByPredicate(Predicate Pred) const
	{
		// The predicate sees the whole pair. The result holds copies of the kept pairs, and this
		// map is not changed.
		TMap Result;
		for (const ElementType& Pair : *this)
		{
			if (Pred(Pair))
			{
				Result.Add(Pair);
			}
		}
		return Result;
	}
};

/** A map that can hold several values per key. */
template <typename InKeyType, typename InValueType, typename SetAllocator, typename KeyFuncs>
class TMultiMap : public TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs>
{
	typedef TMapBase<InKeyType, InValueType, SetAllocator, KeyFuncs> Super;

public:
	typedef InKeyType KeyType;
	typedef InValueType ValueType;
	typedef typename Super::ElementType ElementType;
	typedef typename Super::KeyConstPointerType KeyConstPointerType;
	typedef typename Super::ValueInitType ValueInitType;

	TMultiMap() = default;
	TMultiMap(std::initializer_list<ElementType> InitList)
	{
		// Nothing is reserved, and every pair in the list goes through Add.
		for (const ElementType& Pair : InitList)
		{
			Add(Pair.Key, Pair.Value);
		}
	}

	// Add never checks for an existing key, so adding the same key again keeps both pairs.
	FORCEINLINE ValueType& Add(const KeyType& InKey, const ValueType& InValue) { return this->EmplacePair(InKey, InValue); }
	FORCEINLINE ValueType& Add(const KeyType& InKey, ValueType&& InValue) { return this->EmplacePair(InKey, MoveTempIfPossible(InValue)); }
	FORCEINLINE ValueType& Add(KeyType&& InKey, const ValueType& InValue) { return this->EmplacePair(MoveTempIfPossible(InKey), InValue); }
	FORCEINLINE ValueType& Add(KeyType&& InKey, ValueType&& InValue) { return this->EmplacePair(MoveTempIfPossible(InKey), MoveTempIfPossible(InValue)); }
	template <typename InitKeyType, typename InitValueType>
	FORCEINLINE ValueType& Emplace(InitKeyType&& InKey, InitValueType&& InValue)
	{
		return this->EmplacePair(Forward<InitKeyType>(InKey), Forward<InitValueType>(InValue));
	}

	/** Adds the pair unless that exact pair is present. */
	ValueType& AddUnique(const KeyType& InKey, const ValueType& InValue)
	{
		// For example, when (A,1) is already present, AddUnique(A,1) returns the existing value,
		// while AddUnique(A,2) adds a new pair.
		if (ValueType* Found = FindPair(InKey, InValue))
		{
			return *Found;
		}
		return Add(InKey, InValue);
	}

	/** The values of Key, in insertion order. */
	template <typename Allocator>
	void MultiFind(KeyConstPointerType Key, TArray<ValueType, Allocator>& OutValues, bool bMaintainOrder = false) const
	{
		// OutValues is appended to, not cleared, and its order is that of the key iterator, which
		// follows map order.
		for (auto It = this->CreateConstKeyIterator(Key); It; ++It)
		{
			OutValues.Add(It.Value());
		}
	}

	template <typename Allocator>
	void MultiFindPointer(KeyConstPointerType Key, TArray<const ValueType*, Allocator>& OutValues, bool bMaintainOrder = false) const
	{
		for (auto It = this->CreateConstKeyIterator(Key); It; ++It)
		{
			// The pointers point into the map's storage.
			OutValues.Add(&It.Value());
		}
	}

	ValueType* FindPair(KeyConstPointerType Key, ValueInitType Value)
	{
		// The key iterator first narrows the pairs to those with Key, then values are compared
		// with ==. The first match in map order is returned, or null if there is none.
		for (auto It = this->CreateKeyIterator(Key); It; ++It)
		{
			if (It.Value() == Value)
			{
				return &It.Value();
			}
		}
		return nullptr;
	}
	const ValueType* FindPair(KeyConstPointerType Key, ValueInitType Value) const { return const_cast<TMultiMap*>(this)->FindPair(Key, Value); }

	/** Removes every pair of Key; returns how many went. */
	FORCEINLINE int32 Remove(KeyConstPointerType InKey) { return this->Pairs.Remove(InKey); }

	/** Removes every pair (Key, Value). */
	int32 Remove(KeyConstPointerType InKey, ValueInitType InValue)
	{
		// The key iterator skips pairs once they are removed, so the loop can remove as it goes.
		// For example, (A,1),(B,2),(A,1),(A,3) with Remove(A,1) removes two pairs and returns 2.
		int32 Removed = 0;
		for (auto It = this->CreateKeyIterator(InKey); It; ++It)
		{
			if (It.Value() == InValue)
			{
				It.RemoveCurrent();
				++Removed;
			}
		}
		return Removed;
	}

	/** Removes the first pair (Key, Value). */
	int32 RemoveSingle(KeyConstPointerType InKey, ValueInitType InValue)
	{
		// The loop stops after the first match in map order, so later equal pairs are kept.
		for (auto It = this->CreateKeyIterator(InKey); It; ++It)
		{
			if (It.Value() == InValue)
			{
				It.RemoveCurrent();
				return 1;
			}
		}
		return 0;
	}

	/** Number of values of Key. */
	int32 Num(KeyConstPointerType Key) const
	{
		// The key iterator scans the whole map, so this count is linear in Num().
		int32 Count = 0;
		for (auto It = this->CreateConstKeyIterator(Key); It; ++It)
		{
			++Count;
		}
		return Count;
	}
	// Num() is declared again here because Num(Key) would otherwise hide the base class's Num().
	FORCEINLINE int32 Num() const { return Super::Num(); }
};

// These specializations let code that tests TIsTMap treat both TMap and TMultiMap as maps.
template <typename K, typename V, typename A, typename F>
struct TIsTMap<TMap<K, V, A, F>> { enum { Value = true }; };
template <typename K, typename V, typename A, typename F>
struct TIsTMap<TMultiMap<K, V, A, F>> { enum { Value = true }; };
