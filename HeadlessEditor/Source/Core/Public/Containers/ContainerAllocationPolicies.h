// Allocator tags. The headless containers always use the heap through FMemory; the tags exist so
// that code naming the engine's allocators compiles and keeps the same container layout.
#pragma once

#include "HAL/Platform.h"

template <int IndexSize>
class TSizedDefaultAllocator
{
};
typedef TSizedDefaultAllocator<32> FDefaultAllocator;
typedef TSizedDefaultAllocator<64> FDefaultAllocator64;
class FHeapAllocator
{
};
template <uint32 NumInlineElements, typename SecondaryAllocator = FDefaultAllocator>
class TInlineAllocator
{
};
template <uint32 NumInlineElements>
class TFixedAllocator
{
};
template <int IndexSize>
class TSizedHeapAllocator
{
};
template <uint32 Alignment = 16>
class TAlignedHeapAllocator
{
};
class FDefaultSetAllocator
{
};
class FDefaultBitArrayAllocator
{
};
class FDefaultSparseArrayAllocator
{
};
template <uint32 NumInlineElements>
class TInlineSetAllocator
{
};

/** Whether removing elements may give memory back. */
enum class EAllowShrinking : uint8
{
	No,
	Yes,
	Default = Yes,
};
