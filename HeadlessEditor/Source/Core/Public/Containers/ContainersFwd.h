// Forward declarations of the Core containers (with their default template arguments).
#pragma once

#include "Containers/ContainerAllocationPolicies.h"

// Unless another allocator tag is named, TArray uses FDefaultAllocator, which is the 32 size tag.
// TArray64 is the same container with the 64 size tag.
template <typename T, typename Allocator = FDefaultAllocator>
class TArray;
template <typename T>
using TArray64 = TArray<T, FDefaultAllocator64>;
// TArrayView uses int32 as its default SizeType. TConstArrayView is simply a view over const T.
template <typename ElementType, typename SizeType = int32>
class TArrayView;
template <typename T, typename SizeType = int32>
using TConstArrayView = TArrayView<const T, SizeType>;
template <typename ElementType, bool bInAllowDuplicateKeys = false>
struct DefaultKeyFuncs;
template <typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>, typename Allocator = FDefaultSetAllocator>
class TSet;
template <typename KeyType, typename ValueType, bool bInAllowDuplicateKeys>
struct TDefaultMapHashableKeyFuncs;
// TMap and TMultiMap differ in their defaults only by the duplicate-key flag passed to
// TDefaultMapHashableKeyFuncs. TMapBase reads that flag through KeyFuncs::bAllowDuplicateKeys.
template <typename KeyType, typename ValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = TDefaultMapHashableKeyFuncs<KeyType, ValueType, false>>
class TMap;
template <typename KeyType, typename ValueType, typename SetAllocator = FDefaultSetAllocator, typename KeyFuncs = TDefaultMapHashableKeyFuncs<KeyType, ValueType, true>>
class TMultiMap;
class FString;
class FName;
class FText;
template <typename CharType>
class TStringView;
typedef TStringView<TCHAR> FStringView;
typedef TStringView<ANSICHAR> FAnsiStringView;
typedef TStringView<UTF8CHAR> FUtf8StringView;
