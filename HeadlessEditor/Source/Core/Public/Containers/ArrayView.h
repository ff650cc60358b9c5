// TArrayView / TConstArrayView: a non-owning view of contiguous elements.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainersFwd.h"
#include "Misc/AssertionMacros.h"

#include <initializer_list>
#include <type_traits>

template <typename InElementType, typename InSizeType>
class TArrayView
{
public:
	typedef InElementType ElementType;
	typedef InSizeType SizeType;

	TArrayView() = default;
	// Only the count is checked, and only that it is not negative. InData is not checked, so a
	// null pointer with a count of 0 gives an empty view.
	TArrayView(ElementType* InData, SizeType InCount) : DataPtr(InData), ArrayNum(InCount) { check(ArrayNum >= 0); }

	// The requires clause compares pointer-to-array types, so only qualification conversions such
	// as T to const T pass. Derived-to-base conversions are refused, because stepping through
	// derived elements with a base pointer would use the wrong stride.
	template <typename OtherElementType, typename Allocator>
		requires std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>
	TArrayView(TArray<OtherElementType, Allocator>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num())
	{
	}
	// For a const TArray, const OtherElementType(*)[] has to convert, so this overload only binds
	// when ElementType is const-qualified.
	template <typename OtherElementType, typename Allocator>
		requires std::is_convertible_v<const OtherElementType (*)[], ElementType (*)[]>
	TArrayView(const TArray<OtherElementType, Allocator>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num())
	{
	}
	template <typename OtherElementType>
		requires std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]>
	TArrayView(const TArrayView<OtherElementType, SizeType>& Other) : DataPtr(Other.GetData()), ArrayNum(Other.Num())
	{
	}
	// The extent N comes from the array type itself and is cast to SizeType. For example, int32
	// A[4] gives a view of 4 elements.
	template <SIZE_T N>
	TArrayView(ElementType (&Other)[N]) : DataPtr(Other), ArrayNum((SizeType)N)
	{
	}
	/** Only for views of const elements; the list must outlive the view. */
	TArrayView(std::initializer_list<std::remove_const_t<ElementType>> List)
		requires std::is_const_v<ElementType>
		: DataPtr(List.begin()), ArrayNum((SizeType)List.size())
	{
	}

	FORCEINLINE ElementType* GetData() const { return DataPtr; }
	FORCEINLINE SizeType Num() const { return ArrayNum; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	// The lower-bound test only matters for a signed SizeType, where a negative index must be
	// rejected.
	FORCEINLINE bool IsValidIndex(SizeType Index) const { return Index >= 0 && Index < ArrayNum; }
	FORCEINLINE static constexpr SIZE_T GetTypeSize() { return sizeof(ElementType); }
	FORCEINLINE ElementType& operator[](SizeType Index) const
	{
		// Both values are cast to int32 so they match the %d format.
		checkf(IsValidIndex(Index), TEXT("Array view index out of bounds: %d into a view of size %d"), (int32)Index, (int32)ArrayNum);
		return DataPtr[Index];
	}
	// Last(0) is the final element and Last(1) the one before it. On an empty view the index works
	// out to -1, so the bounds check in operator[] fails.
	FORCEINLINE ElementType& Last(SizeType IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }

	// The view is left unchanged and the result shares its storage. For example, with 10 elements,
	// Slice(7, 3) covers indices 7 to 9, while Slice(8, 3) fails the check.
	TArrayView Slice(SizeType Index, SizeType InNum) const
	{
		check(InNum >= 0 && Index >= 0 && Index + InNum <= ArrayNum);
		return TArrayView(DataPtr + Index, InNum);
	}
	// Count is clamped to the range 0 to ArrayNum, so Left never asserts. For example, on 5
	// elements, Left(20) gives all 5 and Left(-1) gives an empty view.
	TArrayView Left(SizeType Count) const { return TArrayView(DataPtr, Count < 0 ? 0 : (Count > ArrayNum ? ArrayNum : Count)); }
	// On 5 elements, LeftChop(2) becomes Left(3). LeftChop(9) becomes Left(-4), which the clamp
	// turns into an empty view.
	TArrayView LeftChop(SizeType Count) const { return Left(ArrayNum - Count); }
	TArrayView Right(SizeType Count) const
	{
		// N is clamped as in Left, and the view starts N elements before the end. For example, on
		// 5 elements, Right(2) starts at DataPtr + 3.
		const SizeType N = Count < 0 ? 0 : (Count > ArrayNum ? ArrayNum : Count);
		return TArrayView(DataPtr + ArrayNum - N, N);
	}
	// On 5 elements, RightChop(2) becomes Right(3), which drops the first 2 elements.
	TArrayView RightChop(SizeType Count) const { return Right(ArrayNum - Count); }

	// This is a linear scan that returns the first index whose element equals Item. It returns
	// INDEX_NONE when there is no match, which is always the case on an empty view.
	SizeType Find(const std::remove_const_t<ElementType>& Item) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (DataPtr[I] == Item)
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	// The test is element == Key, so Key may be any type that element type can be compared with.
	template <typename KeyType>
	SizeType IndexOfByKey(const KeyType& Key) const
	{
		for (SizeType I = 0; I < ArrayNum; ++I)
		{
			if (DataPtr[I] == Key)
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
			if (Pred(DataPtr[I]))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	// The result points into the viewed storage, so it is valid only as long as that storage is.
	template <typename Predicate>
	ElementType* FindByPredicate(Predicate Pred) const
	{
		const SizeType Index = IndexOfByPredicate(Pred);
		return Index == INDEX_NONE ? nullptr : DataPtr + Index;
	}
	template <typename ComparisonType>
	bool Contains(const ComparisonType& Item) const { return IndexOfByKey(Item) != INDEX_NONE; }
	template <typename Predicate>
	bool ContainsByPredicate(Predicate Pred) const { return IndexOfByPredicate(Pred) != INDEX_NONE; }

	// begin and end make range-for work. On a default-constructed view both are null and equal, so
	// the loop body never runs.
	FORCEINLINE ElementType* begin() const { return DataPtr; }
	FORCEINLINE ElementType* end() const { return DataPtr + ArrayNum; }

private:
	ElementType* DataPtr = nullptr;
	SizeType ArrayNum = 0;
};

template <typename ElementType>
FORCEINLINE TArrayView<ElementType> MakeArrayView(ElementType* Pointer, int32 Size) { return TArrayView<ElementType>(Pointer, Size); }
template <typename ElementType, typename Allocator>
FORCEINLINE TArrayView<ElementType> MakeArrayView(TArray<ElementType, Allocator>& Other) { return TArrayView<ElementType>(Other); }
template <typename ElementType, typename Allocator>
FORCEINLINE TArrayView<const ElementType> MakeArrayView(const TArray<ElementType, Allocator>& Other) { return TArrayView<const ElementType>(Other); }
template <typename ElementType, SIZE_T N>
FORCEINLINE TArrayView<ElementType> MakeArrayView(ElementType (&Other)[N]) { return TArrayView<ElementType>(Other); }
template <typename ElementType>
FORCEINLINE TArrayView<const ElementType> MakeConstArrayView(const ElementType* Pointer, int32 Size) { return TArrayView<const ElementType>(Pointer, Size); }
template <typename ElementType, typename Allocator>
FORCEINLINE TArrayView<const ElementType> MakeConstArrayView(const TArray<ElementType, Allocator>& Other) { return TArrayView<const ElementType>(Other); }
