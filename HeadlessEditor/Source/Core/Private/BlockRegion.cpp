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
	constinit __thread FThreadState Tls __attribute__((tls_model("initial-exec"))) = {0, nullptr, nullptr, nullptr, 0};
	constinit std::atomic<uintptr_t> RangeStart{0};
	constinit std::atomic<SIZE_T> RangeLength{0};

	namespace
	{
		/** Address space reserved for chunks (nothing is committed until a chunk is first used). */
		constexpr SIZE_T ReserveSize = SIZE_T(16) << 30;
		/** The first block of a chunk starts here; the chunk's header sits before it. */
		constexpr SIZE_T FirstBlock = 64;
		/** Free chunks kept with their pages (1 GiB, a tree of a few hundred thousand nodes); beyond that their pages go back to the system. */
		constexpr SIZE_T HotChunksMax = (SIZE_T(1) << 30) / ChunkSize;
		/** Set in a block's size once it is freed. */
		constexpr uint64 FreedBit = uint64(1) << 63;

		struct FChunk
		{
			/** Blocks freed minus blocks handed out, until the thread moves on and adds what it handed out. */
			std::atomic<int64> Live;
			FChunk* NextFree;
		};
		static_assert(sizeof(FChunk) <= FirstBlock - 8);

		constinit std::atomic<SIZE_T> NextCarve{0};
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

		FORCEINLINE FChunk* ChunkOf(const void* Ptr)
		{
			return reinterpret_cast<FChunk*>(reinterpret_cast<uintptr_t>(Ptr) & ~(ChunkSize - 1));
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
				// Keeps the first page (the header) and gives the rest back; it is faulted in again on reuse.
				madvise(Bytes + 4096, ChunkSize - 4096, MADV_DONTNEED);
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

		/** The thread moves on from its chunk: its blocks handed out are added to the live count. */
		void Retire(FThreadState& State)
		{
			FChunk* Chunk = reinterpret_cast<FChunk*>(State.Chunk);
			if (!Chunk)
			{
				return;
			}
			const int64 HandedOut = State.Allocated;
			State.Chunk = State.Cursor = State.End = nullptr;
			State.Allocated = 0;
			if (Chunk->Live.fetch_add(HandedOut, std::memory_order_acq_rel) + HandedOut == 0)
			{
				PushFree(Chunk);
			}
		}

		void RetireAtThreadExit(void*)
		{
			Retire(Tls);
		}

		void MakeExitKey()
		{
			pthread_key_create(&ExitKey, &RetireAtThreadExit);
		}
	}

	void* MallocSlow(SIZE_T Count)
	{
		FThreadState& State = Tls;
		const bool bFirst = State.Chunk == nullptr;
		Retire(State);
		FChunk* Chunk = PopFree();
		if (!Chunk)
		{
			Chunk = Carve();
			if (!Chunk)
			{
				return nullptr;
			}
		}
		if (bFirst)
		{
			pthread_once(&KeyOnce, &MakeExitKey);
			pthread_setspecific(ExitKey, &State);
		}
		Chunk->Live.store(0, std::memory_order_relaxed);
		uint8* Block = reinterpret_cast<uint8*>(Chunk) + FirstBlock;
		State.Chunk = reinterpret_cast<uint8*>(Chunk);
		State.End = State.Chunk + ChunkSize;
		State.Cursor = Block + Stride(Count);
		State.Allocated = 1;
		HE_REGION_UNPOISON(Block - 8, Count + 8);
		SizeOf(Block) = Count;
		return Block;
	}

	void FreeBlock(void* Ptr)
	{
		uint64& Size = SizeOf(Ptr);
		if (Size & FreedBit)
		{
			std::fprintf(stderr, "Fatal error: memory block %p freed twice\n", Ptr);
			std::abort();
		}
		HE_REGION_POISON(Ptr, Size);
		Size |= FreedBit;
		FChunk* Chunk = ChunkOf(Ptr);
		if (Chunk->Live.fetch_sub(1, std::memory_order_acq_rel) == 1)
		{
			PushFree(Chunk);
		}
	}

	void* ResizeBlock(void* Ptr, SIZE_T Count, uint32 Alignment)
	{
		uint8* Block = static_cast<uint8*>(Ptr);
		const SIZE_T Old = SizeOf(Ptr);
		if (Alignment <= 16)
		{
			FThreadState& State = Tls;
			const bool bFitsStride = Count <= Stride(Old) - 8;
			// The last block of the thread's own chunk grows into the room after it.
			const bool bGrowsAtCursor = Block + Stride(Old) == State.Cursor && Stride(Count) <= static_cast<SIZE_T>(State.End - Block);
			if (bFitsStride || bGrowsAtCursor)
			{
				if (bGrowsAtCursor)
				{
					State.Cursor = Block + Stride(Count);
				}
				if (Count < Old)
				{
					HE_REGION_POISON(Block + Count, Old - Count);
				}
				else
				{
					HE_REGION_UNPOISON(Block, Count);
				}
				SizeOf(Ptr) = Count;
				return Ptr;
			}
		}
		void* Result = FMemory::Malloc(Count, Alignment);
		std::memcpy(Result, Ptr, Old < Count ? Old : Count);
		FreeBlock(Ptr);
		return Result;
	}
}

UE::Core::Private::FScopedBlockRegion::FScopedBlockRegion()
{
	++Region::Tls.Depth;
}

UE::Core::Private::FScopedBlockRegion::~FScopedBlockRegion()
{
	--Region::Tls.Depth;
}
