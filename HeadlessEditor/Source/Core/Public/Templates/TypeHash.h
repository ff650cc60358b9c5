// GetTypeHash for the basic types, and hash combining.
#pragma once

#include "HAL/Platform.h"
#include <cstring>
#include <type_traits>

/** Combines two hashes (order matters). */
constexpr FORCEINLINE uint32 HashCombine(uint32 A, uint32 C)
{
	// Mixes the two inputs through nine rounds of subtracts, xors and shifts and returns the last
	// register; argument order matters, so HashCombine(X, Y) and HashCombine(Y, X) generally
	// differ.
	uint32 B = 0x9e3779b9;
	A += B;
	A -= B; A -= C; A ^= (C >> 13);
	B -= C; B -= A; B ^= (A << 8);
	C -= A; C -= B; C ^= (B >> 13);
	A -= B; A -= C; A ^= (C >> 12);
	B -= C; B -= A; B ^= (A << 16);
	C -= A; C -= B; C ^= (B >> 5);
	A -= B; A -= C; A ^= (C >> 3);
	B -= C; B -= A; B ^= (A << 10);
	C -= A; C -= B; C ^= (B >> 15);
	return C;
}

// Cheaper one-step mix that xors A with B plus shifted copies of A; it is also order dependent.
constexpr FORCEINLINE uint32 HashCombineFast(uint32 A, uint32 B)
{
	return A ^ (B + 0x9e3779b9 + (A << 6) + (A >> 2));
}

FORCEINLINE uint32 PointerHash(const void* Key)
{
	// Drops the low four address bits, then folds the upper 32 bits into the lower before the
	// multiply, so addresses that differ only above bit 35 still hash apart.
	const UPTRINT PtrInt = reinterpret_cast<UPTRINT>(Key) >> 4;
	return (uint32)(PtrInt ^ (PtrInt >> 32)) * 0x9E3779B1u;
}

FORCEINLINE uint32 PointerHash(const void* Key, uint32 C)
{
	return HashCombineFast(PointerHash(Key), C);
}

constexpr FORCEINLINE uint32 GetTypeHash(const uint8 A) { return A; }
// Signed values are sign-extended, so int8 -1 hashes to 0xFFFFFFFF, while a char holding -1 goes
// through uint8 and hashes to 255.
constexpr FORCEINLINE uint32 GetTypeHash(const int8 A) { return (uint32)A; }
constexpr FORCEINLINE uint32 GetTypeHash(const uint16 A) { return A; }
constexpr FORCEINLINE uint32 GetTypeHash(const int16 A) { return (uint32)A; }
constexpr FORCEINLINE uint32 GetTypeHash(const int32 A) { return (uint32)A; }
constexpr FORCEINLINE uint32 GetTypeHash(const uint32 A) { return A; }
// Adds the low half to 23 times the high half: 0x100000002 gives 2 + 23 = 25.
constexpr FORCEINLINE uint32 GetTypeHash(const uint64 A) { return (uint32)A + ((uint32)(A >> 32) * 23); }
constexpr FORCEINLINE uint32 GetTypeHash(const int64 A) { return (uint32)A + ((uint32)((uint64)A >> 32) * 23); }
constexpr FORCEINLINE uint32 GetTypeHash(const long long A) { return GetTypeHash((int64)A); }
constexpr FORCEINLINE uint32 GetTypeHash(const unsigned long long A) { return GetTypeHash((uint64)A); }
constexpr FORCEINLINE uint32 GetTypeHash(const char A) { return (uint32)(uint8)A; }
constexpr FORCEINLINE uint32 GetTypeHash(const char16_t A) { return (uint32)A; }
constexpr FORCEINLINE uint32 GetTypeHash(const char32_t A) { return (uint32)A; }
constexpr FORCEINLINE uint32 GetTypeHash(const wchar_t A) { return (uint32)A; }
constexpr FORCEINLINE uint32 GetTypeHash(const bool A) { return (uint32)A; }
FORCEINLINE uint32 GetTypeHash(float Value)
{
	// -0.0 compares equal to 0.0, so this store clears the sign bit and both zeros hash alike; for
	// every other value the raw bit pattern is the hash.
	if (Value == 0.0f)
	{
		Value = 0.0f; // -0 and +0 hash the same
	}
	uint32 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return Bits;
}
FORCEINLINE uint32 GetTypeHash(double Value)
{
	if (Value == 0.0)
	{
		Value = 0.0;
	}
	uint64 Bits;
	std::memcpy(&Bits, &Value, sizeof(Bits));
	return GetTypeHash(Bits);
}
FORCEINLINE uint32 GetTypeHash(const void* A) { return PointerHash(A); }
FORCEINLINE uint32 GetTypeHash(void* A) { return PointerHash(A); }

// Any typed pointer hashes its address, not the object it points to.
template <typename T>
FORCEINLINE uint32 GetTypeHash(T* A)
{
	return PointerHash((const void*)A);
}

template <typename EnumType>
	requires std::is_enum_v<EnumType>
constexpr FORCEINLINE uint32 GetTypeHash(EnumType E)
{
	// Enums hash as their underlying integer.
	return GetTypeHash((std::underlying_type_t<EnumType>)E);
}
