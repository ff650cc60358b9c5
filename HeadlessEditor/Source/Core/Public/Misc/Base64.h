// FBase64: standard Base64 (RFC 4648 alphabet, '=' padding).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

enum class EBase64Mode : uint8
{
	/** "+/" and '=' padding. */
	Standard,
	/** "-_" (URL- and file-name-safe) and '=' padding. */
	UrlSafe,
};

struct FBase64
{
	/** Encodes the UTF-8 bytes of the string. */
	CORE_API static FString Encode(const FString& Source, EBase64Mode Mode = EBase64Mode::Standard);
	CORE_API static FString Encode(const TArray<uint8>& Source, EBase64Mode Mode = EBase64Mode::Standard);
	CORE_API static FString Encode(const uint8* Source, uint32 Length, EBase64Mode Mode = EBase64Mode::Standard);
	/** Appends the encoding to Dest (no per-character allocation). */
	CORE_API static void Encode(const uint8* Source, uint32 Length, FString& Dest, EBase64Mode Mode = EBase64Mode::Standard);

	/**
	 * Decodes into Dest. False (Dest emptied) for any character outside the alphabet, a length
	 * that is not a multiple of four, or padding anywhere but at the end.
	 */
	CORE_API static bool Decode(const FString& Source, TArray<uint8>& Dest, EBase64Mode Mode = EBase64Mode::Standard);
	/** Decodes into a string (the bytes taken as UTF-8). */
	CORE_API static bool Decode(const FString& Source, FString& Dest, EBase64Mode Mode = EBase64Mode::Standard);
	CORE_API static bool Decode(const TCHAR* Source, uint32 Length, TArray<uint8>& Dest, EBase64Mode Mode = EBase64Mode::Standard);

	static constexpr uint32 GetEncodedDataSize(uint32 NumBytes) { return ((NumBytes + 2) / 3) * 4; }
	static constexpr uint32 GetMaxDecodedDataSize(uint32 NumChars) { return (NumChars * 3) / 4; }
};
