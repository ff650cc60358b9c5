// Copyright Trelvik headless editor. Text helpers shared by the JSON reader, writer and values.
#pragma once

#include "CoreMinimal.h"

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace UE::Json::Private
{
	/** A new FString holding Count code units from Text. */
	inline FString MakeString(const TCHAR* Text, int32 Count)
	{
		FString Result;
		if (Count > 0)
		{
			Result.Reserve(Count);
			Result.Append(Text, Count);
		}
		return Result;
	}

	/** Writes Value as C "%.17g" would (finite values only); returns the number of chars written (at most 32). */
	int32 FormatDouble17g(double Value, char* Out);

	/** Writes Value as C "%g" would; returns the number of chars written (at most 32). */
	int32 FormatFloatG(float Value, char* Out);

	/** The engine's number-to-text for JSON string conversion: "%f" without trailing zeros or point ("3", "2.5", "0.1"). */
	FString NumberToText(double Value);

	/**
	 * True when the text is a number: optional sign, digits with at most one point, optional
	 * exponent (e/E, optional sign, digits), at least one digit before the exponent; no spaces.
	 */
	bool IsNumericText(const TCHAR* Text, int32 Count);

	/** Parses numeric text (IsNumericText) into the nearest double. */
	bool ParseNumericText(const TCHAR* Text, int32 Count, double& OutValue);

	/** Parses optional-sign decimal integer text exactly; false when it is not an integer or overflows. */
	bool ParseIntegerText(const TCHAR* Text, int32 Count, int64& OutSigned, uint64& OutUnsigned, bool& bOutIsUnsigned);

	/**
	 * Copies code units from Text to Out up to the first one that JSON must escape ('"', '\\' or
	 * below 0x20) and returns how many were clean (Count when none needs escaping). Works in blocks
	 * that are stored before they are checked, so Out[Clean..Count) may be overwritten too (Out
	 * needs room for Count units).
	 */
	inline int32 CopyUntilEscape(TCHAR* Out, const TCHAR* Text, int32 Count)
	{
		int32 Index = 0;
#if defined(__SSE2__)
		const __m128i Quote = _mm_set1_epi16('"');
		const __m128i Backslash = _mm_set1_epi16('\\');
		const __m128i ControlMax = _mm_set1_epi16(0x1F);
		const __m128i Zero = _mm_setzero_si128();
		for (; Index + 8 <= Count; Index += 8)
		{
			const __m128i Chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text + Index));
			_mm_storeu_si128(reinterpret_cast<__m128i*>(Out + Index), Chunk);
			const __m128i IsControl = _mm_cmpeq_epi16(_mm_subs_epu16(Chunk, ControlMax), Zero);
			const __m128i Hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(Chunk, Quote), _mm_cmpeq_epi16(Chunk, Backslash)), IsControl);
			const int Mask = _mm_movemask_epi8(Hits);
			if (Mask != 0)
			{
				return Index + (__builtin_ctz(static_cast<unsigned>(Mask)) >> 1);
			}
		}
#endif
		for (; Index < Count; ++Index)
		{
			const TCHAR C = Text[Index];
			if (C == '"' || C == '\\' || C < 0x20)
			{
				return Index;
			}
			Out[Index] = C;
		}
		return Count;
	}

	/** Pointer to the first '"' or '\\' in [Text, End) (End when none). */
	inline const TCHAR* FindQuoteOrBackslash(const TCHAR* Text, const TCHAR* End)
	{
#if defined(__SSE2__)
		const __m128i Quote = _mm_set1_epi16('"');
		const __m128i Backslash = _mm_set1_epi16('\\');
		while (End - Text >= 8)
		{
			const __m128i Chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text));
			const int Mask = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(Chunk, Quote), _mm_cmpeq_epi16(Chunk, Backslash)));
			if (Mask != 0)
			{
				return Text + (__builtin_ctz(static_cast<unsigned>(Mask)) >> 1);
			}
			Text += 8;
		}
#endif
		while (Text < End && *Text != '"' && *Text != '\\')
		{
			++Text;
		}
		return Text;
	}
}
