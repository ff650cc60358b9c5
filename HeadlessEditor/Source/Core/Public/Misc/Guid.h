// FGuid: a 128-bit id (four uint32: A, B, C, D).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

enum class EGuidFormats
{
	/** 32 upper-case hex digits: "00000000000000000000000000000000". */
	Digits,
	DigitsLower,
	/** "00000000-0000-0000-0000-000000000000". */
	DigitsWithHyphens,
	DigitsWithHyphensLower,
	/** "{00000000-0000-0000-0000-000000000000}". */
	DigitsWithHyphensInBraces,
	/** "(00000000-0000-0000-0000-000000000000)". */
	DigitsWithHyphensInParentheses,
	/** "{0x00000000,0x0000,0x0000,{0x00,0x00,0x00,0x00,0x00,0x00,0x00,0x00}}". */
	HexValuesInBraces,
	/** "00000000-00000000-00000000-00000000". */
	UniqueObjectGuid,
	/** 22 characters of URL-safe Base64. */
	Short,
	/** 25 characters of base 36. */
	Base36Encoded,
};

struct FGuid
{
	uint32 A = 0;
	uint32 B = 0;
	uint32 C = 0;
	uint32 D = 0;

	constexpr FGuid() = default;
	constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}
	/** Parses any of the known formats; invalid (all zero) when the text is not a guid. */
	CORE_API explicit FGuid(const FString& InGuidStr);

	/** A new random guid (version 4 layout). */
	CORE_API static FGuid NewGuid();
	/** A guid derived from the text and seed (same input, same guid). */
	CORE_API static FGuid NewDeterministicGuid(FStringView ObjectPath, uint64 Seed = 0);

	FORCEINLINE bool IsValid() const { return (A | B | C | D) != 0; }
	FORCEINLINE void Invalidate() { A = B = C = D = 0; }

	CORE_API FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;
	/** Any known format (detected from the length and separators). */
	CORE_API static bool Parse(const FString& GuidString, FGuid& OutGuid);
	CORE_API static bool ParseExact(const FString& GuidString, EGuidFormats Format, FGuid& OutGuid);

	FORCEINLINE uint32& operator[](int32 Index)
	{
		switch (Index)
		{
		case 0: return A;
		case 1: return B;
		case 2: return C;
		default: return D;
		}
	}
	FORCEINLINE const uint32& operator[](int32 Index) const { return const_cast<FGuid&>(*this)[Index]; }

	friend FORCEINLINE bool operator==(const FGuid& X, const FGuid& Y) { return ((X.A ^ Y.A) | (X.B ^ Y.B) | (X.C ^ Y.C) | (X.D ^ Y.D)) == 0; }
	friend FORCEINLINE bool operator!=(const FGuid& X, const FGuid& Y) { return !(X == Y); }
	friend FORCEINLINE bool operator<(const FGuid& X, const FGuid& Y)
	{
		return X.A < Y.A || (X.A == Y.A && (X.B < Y.B || (X.B == Y.B && (X.C < Y.C || (X.C == Y.C && X.D < Y.D)))));
	}
	friend FORCEINLINE uint32 GetTypeHash(const FGuid& Guid) { return HashCombine(HashCombine(Guid.A, Guid.B), HashCombine(Guid.C, Guid.D)); }
};

FORCEINLINE FString LexToString(const FGuid& Value) { return Value.ToString(); }
inline void LexFromString(FGuid& Result, const TCHAR* String) { FGuid::Parse(FString(String), Result); }
