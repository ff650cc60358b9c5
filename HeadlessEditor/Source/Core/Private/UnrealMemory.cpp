#include "HAL/UnrealMemory.h"

#include <malloc.h>
#include <cstdio>

namespace
{
	[[noreturn]] void OutOfMemory(SIZE_T Size)
	{
		std::fprintf(stderr, "Fatal error: out of memory allocating %zu bytes\n", (size_t)Size);
		std::abort();
	}
}

// Blocks up to the platform's malloc alignment come from malloc/realloc; stronger alignments from
// aligned_alloc. Both are released with free(), so Free needs no alignment argument.

void* FMemory::Malloc(SIZE_T Count, uint32 Alignment)
{
	const SIZE_T Size = Count ? Count : 1;
	void* Result;
	if (Alignment <= MIN_ALIGNMENT)
	{
		Result = std::malloc(Size);
	}
	else
	{
		Result = std::aligned_alloc(Alignment, (Size + Alignment - 1) / Alignment * Alignment);
	}
	if (!Result)
	{
		OutOfMemory(Size);
	}
	return Result;
}

void* FMemory::Realloc(void* Original, SIZE_T Count, uint32 Alignment)
{
	if (Count == 0)
	{
		std::free(Original);
		return nullptr;
	}
	if (!Original)
	{
		return Malloc(Count, Alignment);
	}
	if (Alignment <= MIN_ALIGNMENT)
	{
		void* Result = std::realloc(Original, Count);
		if (!Result)
		{
			OutOfMemory(Count);
		}
		return Result;
	}
	void* Result = Malloc(Count, Alignment);
	const SIZE_T OldSize = malloc_usable_size(Original);
	std::memcpy(Result, Original, OldSize < Count ? OldSize : Count);
	std::free(Original);
	return Result;
}

void FMemory::Free(void* Original)
{
	std::free(Original);
}

SIZE_T FMemory::GetAllocSize(void* Original)
{
	return Original ? malloc_usable_size(Original) : 0;
}
