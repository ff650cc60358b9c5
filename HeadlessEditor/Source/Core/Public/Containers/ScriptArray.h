// FScriptArray: a type-erased view of any TArray<T> (same layout), for runtime-typed code such as
// reflected array properties. The element size and alignment are given by the caller.
//
// Like the engine's, it moves elements bitwise when it grows or removes; every Core type (FString,
// FName, TArray, TMap, TSet, TSharedPtr, TFunction, ...) is bitwise relocatable. Construction and
// destruction of elements are the caller's business.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "HAL/UnrealMemory.h"
#include "Misc/AssertionMacros.h"

class FScriptArray
{
public:
	FScriptArray() = default;
	FScriptArray(const FScriptArray&) = delete;
	FScriptArray& operator=(const FScriptArray&) = delete;
	~FScriptArray() { FMemory::Free(Data); }

	FORCEINLINE void* GetData() { return Data; }
	FORCEINLINE const void* GetData() const { return Data; }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE int32 Num() const { return ArrayNum; }
	FORCEINLINE int32 Max() const { return ArrayMax; }
	FORCEINLINE int32 GetSlack() const { return ArrayMax - ArrayNum; }

	/** Makes room for Count uninitialised elements at Index, moving the tail up. */
	void Insert(int32 Index, int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement)
	{
		check(Count >= 0 && Index >= 0 && Index <= ArrayNum);
		const int32 OldNum = ArrayNum;
		Add(Count, NumBytesPerElement, AlignmentOfElement);
		uint8* Bytes = (uint8*)Data;
		FMemory::Memmove(Bytes + (SIZE_T)(Index + Count) * NumBytesPerElement, Bytes + (SIZE_T)Index * NumBytesPerElement, (SIZE_T)(OldNum - Index) * NumBytesPerElement);
	}
	void InsertZeroed(int32 Index, int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement)
	{
		Insert(Index, Count, NumBytesPerElement, AlignmentOfElement);
		FMemory::Memzero((uint8*)Data + (SIZE_T)Index * NumBytesPerElement, (SIZE_T)Count * NumBytesPerElement);
	}

	/** Adds Count uninitialised elements at the end; returns the index of the first. */
	int32 Add(int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement)
	{
		check(Count >= 0);
		const int32 OldNum = ArrayNum;
		const int64 NewNum = (int64)ArrayNum + Count;
		checkf(NewNum <= MAX_int32, TEXT("FScriptArray would grow past its size limit"));
		if (NewNum > ArrayMax)
		{
			ResizeTo(UE::Core::Private::CalculateArraySlackGrow((int32)NewNum, ArrayMax, NumBytesPerElement), NumBytesPerElement, AlignmentOfElement);
		}
		ArrayNum = (int32)NewNum;
		return OldNum;
	}
	int32 AddZeroed(int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement)
	{
		const int32 Index = Add(Count, NumBytesPerElement, AlignmentOfElement);
		FMemory::Memzero((uint8*)Data + (SIZE_T)Index * NumBytesPerElement, (SIZE_T)Count * NumBytesPerElement);
		return Index;
	}

	void Shrink(int32 NumBytesPerElement, uint32 AlignmentOfElement)
	{
		if (ArrayMax != ArrayNum)
		{
			ResizeTo(ArrayNum, NumBytesPerElement, AlignmentOfElement);
		}
	}

	/** Forgets the elements (without destroying them) and keeps room for Slack. */
	void Empty(int32 Slack, int32 NumBytesPerElement, uint32 AlignmentOfElement)
	{
		check(Slack >= 0);
		ArrayNum = 0;
		if (Slack != ArrayMax)
		{
			ResizeTo(Slack, NumBytesPerElement, AlignmentOfElement);
		}
	}

	void SetNumUninitialized(int32 NewNum, int32 NumBytesPerElement, uint32 AlignmentOfElement, bool bAllowShrinking = true)
	{
		check(NewNum >= 0);
		if (NewNum > ArrayNum)
		{
			Add(NewNum - ArrayNum, NumBytesPerElement, AlignmentOfElement);
		}
		else if (NewNum < ArrayNum)
		{
			Remove(NewNum, ArrayNum - NewNum, NumBytesPerElement, AlignmentOfElement, bAllowShrinking);
		}
	}

	void SwapMemory(int32 A, int32 B, int32 NumBytesPerElement)
	{
		check(IsValidIndex(A) && IsValidIndex(B));
		FMemory::Memswap((uint8*)Data + (SIZE_T)A * NumBytesPerElement, (uint8*)Data + (SIZE_T)B * NumBytesPerElement, NumBytesPerElement);
	}

	/** Forgets Count elements at Index (the caller has destroyed them) and moves the tail down. */
	void Remove(int32 Index, int32 Count, int32 NumBytesPerElement, uint32 AlignmentOfElement, bool bAllowShrinking = true)
	{
		check(Count >= 0 && Index >= 0 && Index + Count <= ArrayNum);
		if (Count == 0)
		{
			return;
		}
		uint8* Bytes = (uint8*)Data;
		FMemory::Memmove(Bytes + (SIZE_T)Index * NumBytesPerElement, Bytes + (SIZE_T)(Index + Count) * NumBytesPerElement, (SIZE_T)(ArrayNum - Index - Count) * NumBytesPerElement);
		ArrayNum -= Count;
		if (bAllowShrinking)
		{
			const int32 NewMax = UE::Core::Private::CalculateArraySlackShrink(ArrayNum, ArrayMax, NumBytesPerElement);
			if (NewMax != ArrayMax)
			{
				ResizeTo(NewMax, NumBytesPerElement, AlignmentOfElement);
			}
		}
	}

	/** Takes Other's block; this array must hold no live elements. */
	void MoveAssign(FScriptArray& Other, int32 NumBytesPerElement, uint32 AlignmentOfElement)
	{
		if (this == &Other)
		{
			return;
		}
		FMemory::Free(Data);
		Data = Other.Data;
		ArrayNum = Other.ArrayNum;
		ArrayMax = Other.ArrayMax;
		Other.Data = nullptr;
		Other.ArrayNum = 0;
		Other.ArrayMax = 0;
	}

	SIZE_T GetAllocatedSize(int32 NumBytesPerElement) const { return (SIZE_T)ArrayMax * NumBytesPerElement; }

private:
	void ResizeTo(int32 NewMax, int32 NumBytesPerElement, uint32 AlignmentOfElement)
	{
		if (NewMax == 0)
		{
			FMemory::Free(Data);
			Data = nullptr;
		}
		else
		{
			Data = FMemory::Realloc(Data, (SIZE_T)NewMax * NumBytesPerElement, AlignmentOfElement > MIN_ALIGNMENT ? AlignmentOfElement : 0);
		}
		ArrayMax = NewMax;
	}

	void* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};

static_assert(sizeof(FScriptArray) == sizeof(TArray<int32>), "FScriptArray must match the TArray layout");
static_assert(sizeof(FScriptArray) == sizeof(TArray<double>), "FScriptArray must match the TArray layout");
