#include "Containers/StringConv.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <locale.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace UE::Core::Private
{
	namespace
	{
		constexpr TCHAR ReplacementChar = 0xFFFD;
		constexpr uint64 HighBits8 = 0x8080808080808080ull;

		FORCEINLINE bool IsHighSurrogate(uint32 C) { return C >= 0xD800 && C <= 0xDBFF; }
		FORCEINLINE bool IsLowSurrogate(uint32 C) { return C >= 0xDC00 && C <= 0xDFFF; }
	}

	int32 Utf8ToTChar(const UTF8CHAR* Src, int32 Len, TCHAR* Dest)
	{
		const uint8* S = (const uint8*)Src;
		int32 I = 0;
		int32 Out = 0;
		while (I < Len)
		{
#if defined(__SSE2__)
			// ASCII runs, sixteen bytes at a time: widened to sixteen code units.
			while (I + 16 <= Len)
			{
				const __m128i Bytes = _mm_loadu_si128((const __m128i*)(S + I));
				if (_mm_movemask_epi8(Bytes) != 0)
				{
					break;
				}
				const __m128i Zero = _mm_setzero_si128();
				_mm_storeu_si128((__m128i*)(Dest + Out), _mm_unpacklo_epi8(Bytes, Zero));
				_mm_storeu_si128((__m128i*)(Dest + Out + 8), _mm_unpackhi_epi8(Bytes, Zero));
				I += 16;
				Out += 16;
			}
#endif
			// ASCII runs, eight bytes at a time.
			while (I + 8 <= Len)
			{
				uint64 Word;
				std::memcpy(&Word, S + I, 8);
				if (Word & HighBits8)
				{
					break;
				}
				for (int32 K = 0; K < 8; ++K)
				{
					Dest[Out + K] = (TCHAR)S[I + K];
				}
				I += 8;
				Out += 8;
			}
			if (I >= Len)
			{
				break;
			}
			const uint8 Lead = S[I];
			if (Lead < 0x80)
			{
				Dest[Out++] = (TCHAR)Lead;
				++I;
				continue;
			}
			int32 Need;
			uint32 CodePoint;
			uint8 Lower = 0x80;
			uint8 Upper = 0xBF;
			if (Lead >= 0xC2 && Lead <= 0xDF)
			{
				Need = 1;
				CodePoint = Lead & 0x1F;
			}
			else if (Lead >= 0xE0 && Lead <= 0xEF)
			{
				Need = 2;
				CodePoint = Lead & 0x0F;
				if (Lead == 0xE0)
				{
					Lower = 0xA0; // no overlong forms
				}
				else if (Lead == 0xED)
				{
					Upper = 0x9F; // no encoded surrogates
				}
			}
			else if (Lead >= 0xF0 && Lead <= 0xF4)
			{
				Need = 3;
				CodePoint = Lead & 0x07;
				if (Lead == 0xF0)
				{
					Lower = 0x90;
				}
				else if (Lead == 0xF4)
				{
					Upper = 0x8F; // nothing above U+10FFFF
				}
			}
			else
			{
				Dest[Out++] = ReplacementChar;
				++I;
				continue;
			}
			++I;
			bool bValid = true;
			for (int32 K = 0; K < Need; ++K)
			{
				if (I >= Len || S[I] < Lower || S[I] > Upper)
				{
					bValid = false;
					break;
				}
				Lower = 0x80;
				Upper = 0xBF;
				CodePoint = (CodePoint << 6) | (S[I] & 0x3F);
				++I;
			}
			if (!bValid)
			{
				// The maximal valid prefix becomes one U+FFFD; the offending byte is read again.
				Dest[Out++] = ReplacementChar;
				continue;
			}
			if (CodePoint >= 0x10000)
			{
				CodePoint -= 0x10000;
				Dest[Out++] = (TCHAR)(0xD800 + (CodePoint >> 10));
				Dest[Out++] = (TCHAR)(0xDC00 + (CodePoint & 0x3FF));
			}
			else
			{
				Dest[Out++] = (TCHAR)CodePoint;
			}
		}
		return Out;
	}

	int32 Utf8ToTCharLength(const UTF8CHAR* Src, int32 Len)
	{
		// Rare path (callers normally convert into a buffer of Len units): convert in chunks.
		TCHAR Buffer[256];
		int32 Total = 0;
		const UTF8CHAR* S = Src;
		int32 Remaining = Len;
		while (Remaining > 0)
		{
			int32 Chunk = Remaining < 252 ? Remaining : 252;
			// Do not cut a sequence in two: back up to a lead byte when more input follows.
			if (Chunk < Remaining)
			{
				int32 Back = 0;
				while (Back < 3 && Chunk - Back > 0 && ((uint8)S[Chunk - Back] & 0xC0) == 0x80)
				{
					++Back;
				}
				if (Back < 3 && Chunk - Back > 0)
				{
					Chunk -= Back;
				}
			}
			Total += Utf8ToTChar(S, Chunk, Buffer);
			S += Chunk;
			Remaining -= Chunk;
		}
		return Total;
	}

	namespace
	{
		/** Sixteen code units below 0x80 at Src. */
		FORCEINLINE bool IsAscii16(const TCHAR* Src)
		{
#if defined(__SSE2__)
			const __m128i Low = _mm_loadu_si128((const __m128i*)Src);
			const __m128i High = _mm_loadu_si128((const __m128i*)(Src + 8));
			const __m128i NonAscii = _mm_and_si128(_mm_or_si128(Low, High), _mm_set1_epi16((short)0xFF80));
			return _mm_movemask_epi8(_mm_cmpeq_epi16(NonAscii, _mm_setzero_si128())) == 0xFFFF;
#else
			uint32 Any = 0;
			for (int32 K = 0; K < 16; ++K)
			{
				Any |= Src[K];
			}
			return Any < 0x80;
#endif
		}

		/** Sixteen code units below 0x80 at Src, packed into sixteen bytes at Dest; false (nothing written) otherwise. */
		FORCEINLINE bool PackAscii16(const TCHAR* Src, uint8* Dest)
		{
			if (!IsAscii16(Src))
			{
				return false;
			}
#if defined(__SSE2__)
			_mm_storeu_si128((__m128i*)Dest, _mm_packus_epi16(_mm_loadu_si128((const __m128i*)Src), _mm_loadu_si128((const __m128i*)(Src + 8))));
#else
			for (int32 K = 0; K < 16; ++K)
			{
				Dest[K] = (uint8)Src[K];
			}
#endif
			return true;
		}
	}

	int32 TCharToUtf8(const TCHAR* Src, int32 Len, UTF8CHAR* Dest)
	{
		// ASCII runs go sixteen units at a time; a block with anything else is converted unit by
		// unit. Nothing is written beyond the bytes of the result.
		uint8* D = (uint8*)Dest;
		int32 Out = 0;
		int32 I = 0;
		while (I < Len)
		{
			while (I + 16 <= Len && PackAscii16(Src + I, D + Out))
			{
				I += 16;
				Out += 16;
			}
			const int32 Stop = I + 16 < Len ? I + 16 : Len;
			while (I < Stop)
			{
				const uint32 C = Src[I];
				if (C < 0x80)
				{
					D[Out++] = (uint8)C;
					++I;
				}
				else if (C < 0x800)
				{
					D[Out++] = (uint8)(0xC0 | (C >> 6));
					D[Out++] = (uint8)(0x80 | (C & 0x3F));
					++I;
				}
				else if (IsHighSurrogate(C) && I + 1 < Len && IsLowSurrogate(Src[I + 1]))
				{
					const uint32 CodePoint = 0x10000 + ((C - 0xD800) << 10) + ((uint32)Src[I + 1] - 0xDC00);
					D[Out++] = (uint8)(0xF0 | (CodePoint >> 18));
					D[Out++] = (uint8)(0x80 | ((CodePoint >> 12) & 0x3F));
					D[Out++] = (uint8)(0x80 | ((CodePoint >> 6) & 0x3F));
					D[Out++] = (uint8)(0x80 | (CodePoint & 0x3F));
					I += 2;
				}
				else
				{
					const uint32 Unit = (IsHighSurrogate(C) || IsLowSurrogate(C)) ? 0xFFFD : C;
					D[Out++] = (uint8)(0xE0 | (Unit >> 12));
					D[Out++] = (uint8)(0x80 | ((Unit >> 6) & 0x3F));
					D[Out++] = (uint8)(0x80 | (Unit & 0x3F));
					++I;
				}
			}
		}
		return Out;
	}

	int32 TCharToUtf8AsciiPrefix(const TCHAR* Src, int32 Len, UTF8CHAR* Dest)
	{
		uint8* D = (uint8*)Dest;
		int32 I = 0;
		while (I + 16 <= Len && PackAscii16(Src + I, D + I))
		{
			I += 16;
		}
		while (I < Len && Src[I] < 0x80)
		{
			D[I] = (uint8)Src[I];
			++I;
		}
		return I;
	}

	int32 TCharToUtf8Length(const TCHAR* Src, int32 Len)
	{
		int32 Out = 0;
		int32 I = 0;
		while (I < Len)
		{
			while (I + 16 <= Len && IsAscii16(Src + I))
			{
				I += 16;
				Out += 16;
			}
			const int32 Stop = I + 16 < Len ? I + 16 : Len;
			while (I < Stop)
			{
				const uint32 C = Src[I];
				if (C < 0x80)
				{
					Out += 1;
					++I;
				}
				else if (C < 0x800)
				{
					Out += 2;
					++I;
				}
				else if (IsHighSurrogate(C) && I + 1 < Len && IsLowSurrogate(Src[I + 1]))
				{
					Out += 4;
					I += 2;
				}
				else
				{
					Out += 3;
					++I;
				}
			}
		}
		return Out;
	}

	int32 Utf32ToTChar(const char32_t* Src, int32 Len, TCHAR* Dest)
	{
		int32 Out = 0;
		for (int32 I = 0; I < Len; ++I)
		{
			uint32 C = (uint32)Src[I];
			if (C > 0x10FFFF || IsHighSurrogate(C) || IsLowSurrogate(C))
			{
				C = 0xFFFD;
			}
			if (C >= 0x10000)
			{
				C -= 0x10000;
				Dest[Out++] = (TCHAR)(0xD800 + (C >> 10));
				Dest[Out++] = (TCHAR)(0xDC00 + (C & 0x3FF));
			}
			else
			{
				Dest[Out++] = (TCHAR)C;
			}
		}
		return Out;
	}

	int32 TCharToUtf32(const TCHAR* Src, int32 Len, char32_t* Dest)
	{
		int32 Out = 0;
		for (int32 I = 0; I < Len; ++I)
		{
			const uint32 C = Src[I];
			if (IsHighSurrogate(C) && I + 1 < Len && IsLowSurrogate(Src[I + 1]))
			{
				Dest[Out++] = (char32_t)(0x10000 + ((C - 0xD800) << 10) + ((uint32)Src[I + 1] - 0xDC00));
				++I;
			}
			else if (IsHighSurrogate(C) || IsLowSurrogate(C))
			{
				Dest[Out++] = 0xFFFD;
			}
			else
			{
				Dest[Out++] = (char32_t)C;
			}
		}
		return Out;
	}

	namespace
	{
		locale_t GetCLocale()
		{
			static locale_t Locale = newlocale(LC_ALL_MASK, "C", (locale_t)0);
			return Locale;
		}

		template <typename CharType>
		double ParseDoubleImpl(const CharType* Str)
		{
			if (!Str)
			{
				return 0.0;
			}
			while (TChar<CharType>::IsWhitespace(*Str))
			{
				++Str;
			}
			// Copy the characters that can belong to a number into a narrow buffer.
			char Buffer[400];
			int32 N = 0;
			for (; Str[N] && N < (int32)sizeof(Buffer) - 1; ++N)
			{
				const uint32 C = TChar<CharType>::ToUnsigned(Str[N]);
				if (C >= 0x80)
				{
					break;
				}
				Buffer[N] = (char)C;
			}
			Buffer[N] = 0;
			const char* Begin = Buffer;
			bool bNegative = false;
			if (*Begin == '+' || *Begin == '-')
			{
				bNegative = *Begin == '-';
				++Begin;
			}
			double Value = 0.0;
			const std::from_chars_result Result = std::from_chars(Begin, Buffer + N, Value, std::chars_format::general);
			if (Result.ec == std::errc::result_out_of_range)
			{
				Value = strtod_l(Begin, nullptr, GetCLocale());
			}
			else if (Result.ec != std::errc())
			{
				return 0.0;
			}
			return bNegative ? -Value : Value;
		}
	}

	double ParseDouble(const TCHAR* Str) { return ParseDoubleImpl(Str); }
	double ParseDouble(const ANSICHAR* Str) { return ParseDoubleImpl(Str); }
	double ParseDouble(const UTF8CHAR* Str) { return ParseDoubleImpl(Str); }
	double ParseDouble(const WIDECHAR* Str) { return ParseDoubleImpl(Str); }
}
