// Block regions (see BlockRegion.h): chunks, their live counts and the list of free chunks.
#include "BlockRegion.h"
#include "HAL/UnrealMemory.h"

#include <pthread.h>
#include <sys/mman.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace UE::Core::Private::Region
{
	constinit __thread FThreadState Tls __attribute__((tls_model("initial-exec"))) = {0, false, false, nullptr, nullptr, nullptr, 0, 0, nullptr, 0};
	constinit std::atomic<uintptr_t> RangeStart{0};
	constinit std::atomic<SIZE_T> RangeLength{0};

	namespace
	{
		/** Address space reserved for chunks (nothing is committed until a chunk is first used). */
		constexpr SIZE_T ReserveSize = SIZE_T(16) << 30;
		/** Free chunks kept with their pages (1 GiB, a tree of a few hundred thousand nodes); beyond that their pages go back to the system. */
		constexpr SIZE_T HotChunksMax = (SIZE_T(1) << 30) / ChunkSize;
		/** A free chunk keeps the pages of its header; the rest may go back to the system. */
		constexpr SIZE_T HeaderPages = (FirstBlock + 4095) & ~SIZE_T(4095);
		static_assert(HeaderPages < ChunkSize && FirstBlock + MaxBlock <= ChunkSize);

		constinit std::atomic<SIZE_T> NextCarve{0};
		constinit std::atomic<uint64> NextThreadId{0};
		constinit std::atomic_flag FreeLock = ATOMIC_FLAG_INIT;
		constinit FChunk* FreeHead = nullptr;
		constinit SIZE_T FreeCount = 0;
		constinit pthread_once_t ReserveOnce = PTHREAD_ONCE_INIT;
		constinit pthread_once_t KeyOnce = PTHREAD_ONCE_INIT;
		pthread_key_t ExitKey;

		void Reserve()
		{
			void* Range = mmap(nullptr, ReserveSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
			if (Range == MAP_FAILED)
			{
				return; // no regions: every block comes from the allocator underneath
			}
			// Chunks start on a chunk boundary, so that a block finds its chunk by masking its address.
			const uintptr_t Start = (reinterpret_cast<uintptr_t>(Range) + ChunkSize - 1) & ~(ChunkSize - 1);
			RangeStart.store(Start, std::memory_order_relaxed);
			RangeLength.store(ReserveSize - ChunkSize, std::memory_order_release);
		}

		void LockFree()
		{
			while (FreeLock.test_and_set(std::memory_order_acquire))
			{
				while (FreeLock.test(std::memory_order_relaxed))
				{
				}
			}
		}

		void PushFree(FChunk* Chunk)
		{
			uint8* Bytes = reinterpret_cast<uint8*>(Chunk);
			HE_REGION_POISON(Bytes + FirstBlock, ChunkSize - FirstBlock);
			LockFree();
			const bool bKeepPages = FreeCount < HotChunksMax;
			Chunk->NextFree = FreeHead;
			FreeHead = Chunk;
			++FreeCount;
			FreeLock.clear(std::memory_order_release);
			if (!bKeepPages)
			{
				// Keeps the header and gives the rest back; it is faulted in again on reuse.
				madvise(Bytes + HeaderPages, ChunkSize - HeaderPages, MADV_DONTNEED);
			}
		}

		FChunk* PopFree()
		{
			LockFree();
			FChunk* Chunk = FreeHead;
			if (Chunk)
			{
				FreeHead = Chunk->NextFree;
				--FreeCount;
			}
			FreeLock.clear(std::memory_order_release);
			return Chunk;
		}

		FChunk* Carve()
		{
			pthread_once(&ReserveOnce, &Reserve);
			const SIZE_T Length = RangeLength.load(std::memory_order_acquire);
			const SIZE_T Index = NextCarve.fetch_add(1, std::memory_order_relaxed);
			if (Length == 0 || Index >= Length / ChunkSize)
			{
				return nullptr;
			}
			uint8* Bytes = reinterpret_cast<uint8*>(RangeStart.load(std::memory_order_relaxed) + Index * ChunkSize);
			HE_REGION_POISON(Bytes + FirstBlock, ChunkSize - FirstBlock);
#if defined(MADV_POPULATE_WRITE) && !HE_REGION_ASAN
			// A chunk is used from start to end right away: map its pages in one call.
			madvise(Bytes, ChunkSize, MADV_POPULATE_WRITE);
#endif
			return reinterpret_cast<FChunk*>(Bytes);
		}

		/** Subtracts a count of frees from the chunk's count; the step that brings it to zero gives the chunk back. */
		void CountFrees(FChunk* Chunk, int64 Frees)
		{
			if (Chunk->Live.fetch_sub(Frees, std::memory_order_acq_rel) == Frees)
			{
				PushFree(Chunk);
			}
		}

		void FlushPending(FThreadState& State)
		{
			if (FChunk* Chunk = State.Pending)
			{
				const int64 Frees = State.PendingFrees;
				State.Pending = nullptr;
				State.PendingFrees = 0;
				CountFrees(Chunk, Frees);
			}
		}

		/** The thread moves on from its chunk: its blocks handed out and not freed by itself are added to the live count. */
		void Retire(FThreadState& State)
		{
			FChunk* Chunk = State.Chunk;
			if (!Chunk)
			{
				return;
			}
			const int64 HandedOut = State.Allocated;
			State.Chunk = nullptr;
			State.Cursor = State.End = nullptr;
			State.Allocated = 0;
			if (Chunk->Live.fetch_add(HandedOut, std::memory_order_acq_rel) + HandedOut == 0)
			{
				PushFree(Chunk);
			}
		}

		void RetireAtThreadExit(void*)
		{
			FThreadState& State = Tls;
			State.bHooked = false;
			State.bExited = true;
			Retire(State);
			FlushPending(State);
		}

		void MakeExitKey()
		{
			pthread_key_create(&ExitKey, &RetireAtThreadExit);
		}

		/** The thread's current chunk and uncounted frees are counted when it exits. */
		void HookThreadExit(FThreadState& State)
		{
			if (!State.bHooked)
			{
				pthread_once(&KeyOnce, &MakeExitKey);
				pthread_setspecific(ExitKey, &State);
				State.bHooked = true;
			}
		}

		/** The distance from a block to the next end in its chunk's map (0 when there is none: not a block). */
		SIZE_T StrideOf(const void* Ptr)
		{
			const FChunk* Chunk = ChunkOf(Ptr);
			const SIZE_T Granule = GranuleOf(Ptr);
			SIZE_T Word = Granule >> 6;
			uint64 Bits = Chunk->Ends[Word].load(std::memory_order_relaxed) & (~uint64(1) << (Granule & 63));
			while (Bits == 0)
			{
				if (++Word > MapWords)
				{
					return 0;
				}
				Bits = Chunk->Ends[Word].load(std::memory_order_relaxed);
			}
			return ((Word << 6) + static_cast<SIZE_T>(__builtin_ctzll(Bits)) - Granule) << GranuleShift;
		}

		[[noreturn]] void FreedTwice(const void* Ptr)
		{
			std::fprintf(stderr, "Fatal error: memory block %p freed twice\n", Ptr);
			std::abort();
		}

		/** A free of a chunk that is not the thread's own current one, and not the one whose frees it is collecting. */
		void FreeElsewhere(FThreadState& State, FChunk* Chunk)
		{
			FlushPending(State);
			if (State.bExited)
			{
				CountFrees(Chunk, 1);
				return;
			}
			HookThreadExit(State);
			State.Pending = Chunk;
			State.PendingFrees = 1;
		}
	}

	void* MallocSlow(SIZE_T Count)
	{
		FThreadState& State = Tls;
		HookThreadExit(State);
		Retire(State);
		FlushPending(State);
		FChunk* Chunk = PopFree();
		if (!Chunk)
		{
			Chunk = Carve();
			if (!Chunk)
			{
				return nullptr;
			}
		}
		if (State.Id == 0)
		{
			State.Id = NextThreadId.fetch_add(1, std::memory_order_relaxed) + 1;
		}
		// Every block of a chunk on the free list was freed and counted: nothing else refers to it.
		Chunk->Live.store(0, std::memory_order_relaxed);
		Chunk->Owner = State.Id;
		for (SIZE_T Word = 0; Word < MapWords; ++Word)
		{
			Chunk->Ends[Word].store(0, std::memory_order_relaxed);
			Chunk->OwnerFreed[Word].store(0, std::memory_order_relaxed);
			Chunk->OtherFreed[Word].store(0, std::memory_order_relaxed);
		}
		Chunk->Ends[MapWords].store(0, std::memory_order_relaxed);
		uint8* Block = reinterpret_cast<uint8*>(Chunk) + FirstBlock;
		State.Chunk = Chunk;
		State.End = reinterpret_cast<uint8*>(Chunk) + ChunkSize;
		State.Cursor = Block + Stride(Count);
		State.Allocated = 1;
		MarkEnd(Chunk, State.Cursor);
		MarkLive(Chunk, Block, Count);
		return Block;
	}

	// No chunk is given back twice or lost: every block is counted once as handed out (in Allocated,
	// added by Retire) and once as freed (in Allocated, or in PendingFrees and then CountFrees), each
	// by a single atomic step on Live. Before Retire only frees are subtracted, so Live stays below
	// zero; after it, the step that brings Live to zero is the one that counts the last free, and
	// nothing is left to count for the chunk then. A chunk with uncounted frees (in some thread's
	// Pending) is thus never on the free list, so it never becomes a thread's current chunk.
	void FreeBlock(void* Ptr)
	{
		FChunk* Chunk = ChunkOf(Ptr);
		const SIZE_T Granule = GranuleOf(Ptr);
		const SIZE_T Word = Granule >> 6;
		const uint64 Bit = uint64(1) << (Granule & 63);
		FThreadState& State = Tls;
		const uint64 OwnerFreed = Chunk->OwnerFreed[Word].load(std::memory_order_relaxed);
		if ((OwnerFreed | Chunk->OtherFreed[Word].load(std::memory_order_relaxed)) & Bit)
		{
			FreedTwice(Ptr);
		}
#if HE_REGION_ASAN
		HE_REGION_POISON(Ptr, Chunk->Requested[Granule]);
#endif
		if (Chunk->Owner == State.Id)
		{
			// Only the owner stores to this map, so no other thread's bit can be lost.
			Chunk->OwnerFreed[Word].store(OwnerFreed | Bit, std::memory_order_relaxed);
		}
		else
		{
			Chunk->OtherFreed[Word].fetch_or(Bit, std::memory_order_relaxed);
		}
		if (Chunk == State.Chunk)
		{
			--State.Allocated;
		}
		else if (Chunk == State.Pending)
		{
			++State.PendingFrees;
		}
		else
		{
			FreeElsewhere(State, Chunk);
		}
	}

	SIZE_T BlockSize(const void* Ptr)
	{
#if HE_REGION_ASAN
		return ChunkOf(Ptr)->Requested[GranuleOf(Ptr)];
#else
		return StrideOf(Ptr);
#endif
	}

	void* ResizeBlock(void* Ptr, SIZE_T Count, uint32 Alignment)
	{
		uint8* Block = static_cast<uint8*>(Ptr);
		FChunk* Chunk = ChunkOf(Ptr);
		const SIZE_T Room = StrideOf(Ptr);
		if (Alignment <= 16)
		{
			FThreadState& State = Tls;
			const SIZE_T Step = Stride(Count);
			if (Step <= Room)
			{
				HE_REGION_POISON(Block, Room);
				MarkLive(Chunk, Block, Count);
				return Ptr;
			}
			// The last block of the thread's own chunk grows into the room after it.
			if (Chunk == State.Chunk && Block + Room == State.Cursor && Step <= static_cast<SIZE_T>(State.End - Block))
			{
				// The cursor may be the chunk's end, which masking the address would take for its start.
				const SIZE_T Granule = static_cast<SIZE_T>(State.Cursor - reinterpret_cast<uint8*>(Chunk)) >> GranuleShift;
				std::atomic<uint64>& Word = Chunk->Ends[Granule >> 6];
				Word.store(Word.load(std::memory_order_relaxed) & ~(uint64(1) << (Granule & 63)), std::memory_order_relaxed);
				State.Cursor = Block + Step;
				MarkEnd(Chunk, State.Cursor);
				MarkLive(Chunk, Block, Count);
				return Ptr;
			}
		}
		const SIZE_T Old = BlockSize(Ptr);
		void* Result = FMemory::Malloc(Count, Alignment);
		std::memcpy(Result, Ptr, Old < Count ? Old : Count);
		FreeBlock(Ptr);
		return Result;
	}
}

UE::Core::Private::FScopedBlockRegion::FScopedBlockRegion()
{
	Region::FThreadState& State = Region::Tls;
	++State.Depth;
	// Frees collected for a chunk are counted now, so that the chunk can be used again if they were its last.
	Region::FlushPending(State);
}

UE::Core::Private::FScopedBlockRegion::~FScopedBlockRegion()
{
	--Region::Tls.Depth;
}
