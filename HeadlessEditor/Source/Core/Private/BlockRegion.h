// Block regions: while a FScopedBlockRegion is alive on a thread, FMemory and operator new serve
// that thread's small blocks by bumping a cursor through 64 KiB chunks of one reserved address
// range, instead of asking the allocator underneath for each block. A reader building a tree of
// thousands of small blocks (keys, values, strings) then costs the same whatever that allocator is.
//
// Blocks carry no header: each takes its size rounded up to 16 bytes (at least 16), so blocks stay
// 16-byte aligned. The header at the start of a chunk keeps one bit per 16-byte granule in three
// maps: where a block ends (set when the block is handed out, so that a block's size is the distance
// to the next bit, from any thread), which blocks the chunk's owner freed, and which blocks other
// threads freed (so that a block freed twice stops the program). Only the owner (the thread that
// cuts blocks from the chunk) writes the first two maps, with plain stores; other threads set their
// bits in the third with an atomic or.
//
// A chunk counts its live blocks in three places, each written by one thread at a time: the
// thread's own count for its current chunk (blocks handed out minus those it freed), added to the
// chunk's atomic count when the thread moves on; and per thread, the frees of one other chunk,
// subtracted from that chunk's count in one atomic step when the thread frees a block of another
// chunk, takes a new chunk, opens a region or exits. So no free takes a locked instruction except
// those of other threads' maps and one per run of frees in the same chunk. The step that brings a
// moved-on chunk's count to zero gives the whole chunk back, to a list of free chunks that the next
// region uses again (so that a large tree read after another needs no fresh pages). At most two
// chunks per thread wait on it: its current chunk, and the one whose frees it has not counted yet.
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
// which bytes are handed out: only the bytes a live block was asked for are readable. Strides
// there leave at least one byte after each block, and each chunk records the sizes asked for.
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
	/** Blocks start on 16-byte granules; the chunk's maps keep one bit per granule. */
	constexpr SIZE_T GranuleShift = 4;
	constexpr SIZE_T Granules = ChunkSize >> GranuleShift;
	constexpr SIZE_T MapWords = Granules / 64;

	struct FChunk
	{
		/** Blocks counted as handed out minus blocks counted as freed (see the comment above). */
		std::atomic<int64> Live;
		FChunk* NextFree;
		/** FThreadState::Id of the thread cutting blocks from the chunk (never 0). */
		uint64 Owner;
		uint64 Unused;
		/** A block ends at each set bit; the extra word holds the bit of the chunk's end. */
		std::atomic<uint64> Ends[MapWords + 1];
		/** Blocks freed by the owner (plain stores) and by other threads (atomic or), by first granule. */
		std::atomic<uint64> OwnerFreed[MapWords];
		std::atomic<uint64> OtherFreed[MapWords];
#if HE_REGION_ASAN
		/** The size each block was asked for, by first granule: the sanitizer is told that the rest is not live. */
		uint16 Requested[Granules];
#endif
	};
	/** The first block of a chunk starts here, after the chunk's header. */
	constexpr SIZE_T FirstBlock = (sizeof(FChunk) + 15) & ~SIZE_T(15);

	struct FThreadState
	{
		int32 Depth;
		/** The thread's exit hook is set; the hook has run (later frees are counted one by one). */
		bool bHooked;
		bool bExited;
		uint8* Cursor;
		uint8* End;
		FChunk* Chunk;
		/** Blocks of Chunk handed out minus those this thread freed. */
		int64 Allocated;
		/** Set when the thread takes its first chunk; unique for the process's life. */
		uint64 Id;
		/** A chunk other than Chunk, and how many of its blocks this thread freed without counting them there yet. */
		FChunk* Pending;
		int64 PendingFrees;
	};

	/** The calling thread's region; Depth > 0 while a FScopedBlockRegion is alive. */
	extern __thread FThreadState Tls __attribute__((tls_model("initial-exec")));
	/** Start and length of the reserved range (length 0 until the first region is opened). */
	extern std::atomic<uintptr_t> RangeStart;
	extern std::atomic<SIZE_T> RangeLength;

	void FreeBlock(void* Ptr);
	/** Resizes a region block, in place where it can; otherwise through FMemory::Malloc. */
	void* ResizeBlock(void* Ptr, SIZE_T Count, uint32 Alignment);
	/** The bytes a block may use: its stride, or in sanitizer builds the size it was asked for. */
	SIZE_T BlockSize(const void* Ptr);

	FORCEINLINE SIZE_T Stride(SIZE_T Count)
	{
#if HE_REGION_ASAN
		// At least one byte after the block is never live, so that reading past it is caught.
		return (Count + 16) & ~SIZE_T(15);
#else
		return (Count + 15 + (Count == 0)) & ~SIZE_T(15);
#endif
	}

	FORCEINLINE bool Owns(const void* Ptr)
	{
		return reinterpret_cast<uintptr_t>(Ptr) - RangeStart.load(std::memory_order_relaxed) < RangeLength.load(std::memory_order_relaxed);
	}

	FORCEINLINE FChunk* ChunkOf(const void* Ptr)
	{
		return reinterpret_cast<FChunk*>(reinterpret_cast<uintptr_t>(Ptr) & ~(ChunkSize - 1));
	}

	FORCEINLINE SIZE_T GranuleOf(const void* Ptr)
	{
		return (reinterpret_cast<uintptr_t>(Ptr) & (ChunkSize - 1)) >> GranuleShift;
	}

	/** Marks a block's end in the thread's own chunk (only the owner writes this map). */
	FORCEINLINE void MarkEnd(FChunk* Chunk, const uint8* At)
	{
		const SIZE_T Granule = static_cast<SIZE_T>(At - reinterpret_cast<uint8*>(Chunk)) >> GranuleShift;
		std::atomic<uint64>& Word = Chunk->Ends[Granule >> 6];
		Word.store(Word.load(std::memory_order_relaxed) | (uint64(1) << (Granule & 63)), std::memory_order_relaxed);
	}

	/** Tells the sanitizer that a block of the thread's chunk is live (its first Count bytes). */
	FORCEINLINE void MarkLive(FChunk* Chunk, uint8* Block, SIZE_T Count)
	{
#if HE_REGION_ASAN
		Chunk->Requested[GranuleOf(Block)] = static_cast<uint16>(Count);
#else
		(void)Chunk;
#endif
		HE_REGION_UNPOISON(Block, Count);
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
		MarkEnd(State.Chunk, State.Cursor);
		MarkLive(State.Chunk, Block, Count);
		return Block;
	}
}
