// Block regions: while a FScopedBlockRegion is alive on a thread, FMemory and operator new serve
// that thread's small blocks by bumping a cursor through 64 KiB chunks of one reserved address
// range, instead of asking the allocator underneath for each block. A reader building a tree of
// thousands of small blocks (keys, values, strings) then costs the same whatever that allocator is.
//
// Each block carries its size in the eight bytes before it. A chunk counts its live blocks; the
// block that brings the count to zero (once the thread has moved on to another chunk) gives the
// whole chunk back, to a list of free chunks that the next region uses again (so that a large tree
// read after another needs no fresh pages). Blocks can be freed and resized from any thread.
// Nothing is shared between threads while blocks are handed out, except the list of free chunks.
#pragma once

#include "HAL/Platform.h"

#include <atomic>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define HE_REGION_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HE_REGION_ASAN 1
#endif
#endif
#ifndef HE_REGION_ASAN
#define HE_REGION_ASAN 0
#endif
#if HE_REGION_ASAN
// Address sanitizer builds keep regions (so that the tests cover them) and tell the sanitizer
// which bytes are handed out: a block is readable from its size to its end while it is live.
#include <sanitizer/asan_interface.h>
#define HE_REGION_POISON(Ptr, Size) ASAN_POISON_MEMORY_REGION(Ptr, Size)
#define HE_REGION_UNPOISON(Ptr, Size) ASAN_UNPOISON_MEMORY_REGION(Ptr, Size)
#else
#define HE_REGION_POISON(Ptr, Size) ((void)0)
#define HE_REGION_UNPOISON(Ptr, Size) ((void)0)
#endif

namespace UE::Core::Private::Region
{
	constexpr SIZE_T ChunkShift = 16;
	constexpr SIZE_T ChunkSize = SIZE_T(1) << ChunkShift;
	/** Bigger requests go to the allocator underneath. */
	constexpr SIZE_T MaxBlock = 4096;

	struct FThreadState
	{
		int32 Depth;
		uint8* Cursor;
		uint8* End;
		uint8* Chunk;
		int64 Allocated;
	};

	/** The calling thread's region; Depth > 0 while a FScopedBlockRegion is alive. */
	extern __thread FThreadState Tls __attribute__((tls_model("initial-exec")));
	/** Start and length of the reserved range (length 0 until the first region is opened). */
	extern std::atomic<uintptr_t> RangeStart;
	extern std::atomic<SIZE_T> RangeLength;

	void FreeBlock(void* Ptr);
	/** Resizes a region block, in place where it can; otherwise through FMemory::Malloc. */
	void* ResizeBlock(void* Ptr, SIZE_T Count, uint32 Alignment);

	FORCEINLINE SIZE_T Stride(SIZE_T Count)
	{
		// The block, then the eight-byte size of the next one, with the next block 16-byte aligned.
		return (Count + 8 + 15) & ~SIZE_T(15);
	}

	FORCEINLINE bool Owns(const void* Ptr)
	{
		return reinterpret_cast<uintptr_t>(Ptr) - RangeStart.load(std::memory_order_relaxed) < RangeLength.load(std::memory_order_relaxed);
	}

	FORCEINLINE uint64& SizeOf(const void* Ptr)
	{
		return *reinterpret_cast<uint64*>(reinterpret_cast<uintptr_t>(Ptr) - 8);
	}

	/** Moves the thread to a new chunk and takes the block from it; null when the range is used up. */
	void* MallocSlow(SIZE_T Count);

	/** A block from the thread's region, or null when no region is open (or the request does not fit one). */
	FORCEINLINE void* TryMalloc(SIZE_T Count, uint32 Alignment)
	{
		FThreadState& State = Tls;
		if (State.Depth <= 0 || Count > MaxBlock || Alignment > 16)
		{
			return nullptr;
		}
		const SIZE_T Step = Stride(Count);
		if (static_cast<SIZE_T>(State.End - State.Cursor) < Step)
		{
			return MallocSlow(Count);
		}
		uint8* Block = State.Cursor;
		State.Cursor += Step;
		++State.Allocated;
		HE_REGION_UNPOISON(Block - 8, Count + 8);
		SizeOf(Block) = Count;
		return Block;
	}
}
