// TStaticArray: a fixed-size array.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"

// Elements is the only data member, so alignas(Alignment) on the class puts the whole object, and
// with it the first element, on an Alignment boundary; the element count is fixed at compile time
// by NumElements.
template <typename InElementType, uint32 NumElements, uint32 Alignment = alignof(InElementType)>
class alignas(Alignment) TStaticArray
{
public:
	typedef InElementType ElementType;

	// Value-initializes Elements, so elements of arithmetic or pointer type start at zero.
	TStaticArray() : Elements() {}
	// EInPlace only selects this overload. Each element is default-constructed first and then
	// assigned Value, so ElementType needs both a default constructor and copy assignment.
	explicit TStaticArray(EInPlace, const ElementType& Value)
	{
		for (uint32 I = 0; I < NumElements; ++I)
		{
			Elements[I] = Value;
		}
	}

	FORCEINLINE ElementType& operator[](uint32 Index)
	{
		// checkf stops with the index and the bound when Index is NumElements or more. Index is
		// unsigned, so a negative int passed in converts to a large value and fails the same test.
		checkf(Index < NumElements, TEXT("Static array index %u out of bounds (%u)"), Index, NumElements);
		return Elements[Index];
	}
	FORCEINLINE const ElementType& operator[](uint32 Index) const
	{
		checkf(Index < NumElements, TEXT("Static array index %u out of bounds (%u)"), Index, NumElements);
		return Elements[Index];
	}
	FORCEINLINE static constexpr int32 Num() { return (int32)NumElements; }
	FORCEINLINE bool IsEmpty() const { return NumElements == 0; }
	FORCEINLINE ElementType* GetData() { return Elements; }
	FORCEINLINE const ElementType* GetData() const { return Elements; }
	FORCEINLINE ElementType* begin() { return Elements; }
	FORCEINLINE const ElementType* begin() const { return Elements; }
	FORCEINLINE ElementType* end() { return Elements + NumElements; }
	FORCEINLINE const ElementType* end() const { return Elements + NumElements; }

	// Compares element by element using only ElementType's operator== and stops at the first
	// mismatch.
	bool operator==(const TStaticArray& Other) const
	{
		for (uint32 I = 0; I < NumElements; ++I)
		{
			if (!(Elements[I] == Other.Elements[I]))
			{
				return false;
			}
		}
		return true;
	}
	bool operator!=(const TStaticArray& Other) const { return !(*this == Other); }

private:
	ElementType Elements[NumElements];
};
