// Raw memory helpers. Every Core container allocates through FMemory, so that type-erased views
// (FScriptArray) can grow and free what typed containers allocated. Small blocks come from a
// binned allocator with per-thread caches (as the editor's); the global operator new and delete
// use it too. Free and Realloc also take blocks of the system allocator (malloc), but memory from
// FMemory or operator new must never be given to free() or realloc().
#pragma once

#include "HAL/Platform.h"
#include <cstdlib>
#include <cstring>

enum
{
	/** Alignment the default allocator guarantees on this platform. */
	DEFAULT_ALIGNMENT = 0,
	MIN_ALIGNMENT = 16,
};

struct FMemory
{
	static FORCEINLINE void* Memmove(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memmove(Dest, Src, Count) : Dest; }
	static FORCEINLINE int32 Memcmp(const void* A, const void* B, SIZE_T Count) { return Count ? std::memcmp(A, B, Count) : 0; }
	static FORCEINLINE void* Memset(void* Dest, uint8 Char, SIZE_T Count) { return std::memset(Dest, Char, Count); }
	static FORCEINLINE void* Memzero(void* Dest, SIZE_T Count) { return std::memset(Dest, 0, Count); }
	static FORCEINLINE void* Memcpy(void* Dest, const void* Src, SIZE_T Count) { return Count ? std::memcpy(Dest, Src, Count) : Dest; }
	static FORCEINLINE void* BigBlockMemcpy(void* Dest, const void* Src, SIZE_T Count) { return Memcpy(Dest, Src, Count); }
	template <typename T>
	static FORCEINLINE void Memzero(T& Src) { Memzero(&Src, sizeof(T)); }
	template <typename T>
	static FORCEINLINE void Memset(T& Src, uint8 ValueToSet) { Memset(&Src, ValueToSet, sizeof(T)); }
	template <typename T>
	static FORCEINLINE void Memcpy(T& Dest, const T& Src) { Memcpy(&Dest, &Src, sizeof(T)); }
	static void Memswap(void* A, void* B, SIZE_T Size);

	/** Allocates Count bytes aligned to Alignment (0 = the default of 16). Never returns null for Count > 0. */
	CORE_API static void* Malloc(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	/** Resizes a block from Malloc, keeping its contents (bitwise). Count 0 frees it and returns null. */
	CORE_API static void* Realloc(void* Original, SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT);
	CORE_API static void Free(void* Original);
	CORE_API static SIZE_T GetAllocSize(void* Original);
	static FORCEINLINE void* MallocZeroed(SIZE_T Count, uint32 Alignment = DEFAULT_ALIGNMENT)
	{
		void* Result = Malloc(Count, Alignment);
		Memzero(Result, Count);
		return Result;
	}
	static FORCEINLINE void* SystemMalloc(SIZE_T Size) { return std::malloc(Size); }
	static FORCEINLINE void SystemFree(void* Ptr) { std::free(Ptr); }
};

namespace UE::Core::Private
{
	/**
	 * Headless: true when FMemory and the global operator new serve small blocks from the binned
	 * allocator. It is left out of sanitizer builds and switched off by HE_MALLOC=system in the
	 * environment; the system allocator serves every block below 2 MiB then (large blocks are
	 * mapped by FMemory with either allocator).
	 */
	CORE_API bool IsBinnedMallocActive();
	/** Headless: true when Ptr is a block of the binned allocator (not a system block). */
	CORE_API bool IsBinnedMallocBlock(const void* Ptr);

	/**
	 * Headless: while one is alive, the calling thread's small blocks (FMemory and operator new, up
	 * to 4 KiB) are cut one after another from 64 KiB chunks, whatever the allocator underneath; a
	 * chunk goes back for reuse once all its blocks are freed (from any thread). For code that builds
	 * a large tree of small blocks in one go, such as the JSON reader. Blocks are freed, resized and
	 * measured through FMemory as any other.
	 */
	struct FScopedBlockRegion
	{
		CORE_API FScopedBlockRegion();
		CORE_API ~FScopedBlockRegion();
		FScopedBlockRegion(const FScopedBlockRegion&) = delete;
		FScopedBlockRegion& operator=(const FScopedBlockRegion&) = delete;
	};
	/** Headless: true when Ptr is a block cut from a FScopedBlockRegion's chunk. */
	CORE_API bool IsRegionBlock(const void* Ptr);
}

inline void FMemory::Memswap(void* A, void* B, SIZE_T Size)
{
	uint8 Buffer[256];
	uint8* PA = (uint8*)A;
	uint8* PB = (uint8*)B;
	while (Size > 0)
	{
		const SIZE_T Chunk = Size < sizeof(Buffer) ? Size : sizeof(Buffer);
		std::memcpy(Buffer, PA, Chunk);
		std::memcpy(PA, PB, Chunk);
		std::memcpy(PB, Buffer, Chunk);
		PA += Chunk;
		PB += Chunk;
		Size -= Chunk;
	}
}
