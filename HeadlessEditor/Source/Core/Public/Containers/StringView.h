// TStringView: a non-owning view of characters (FStringView, FAnsiStringView, FUtf8StringView).
#pragma once

#include "CoreTypes.h"
#include "Containers/ContainersFwd.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"

#include <concepts>
#include <type_traits>

namespace UE::Core::Private
{
	// Outside the class so that argument-dependent lookup finds GetData/GetNum of the range.
	template <typename RangeType>
	FORCEINLINE auto RangeGetData(const RangeType& Range) -> decltype(GetData(Range))
	{
		// The trailing decltype drops this overload when no GetData is found for RangeType, and
		// that lets the range constructor's requires-clause reject such types.
		return GetData(Range);
	}
	// Same as RangeGetData, but for the element count; the range constructor casts the result to
	// int32.
	template <typename RangeType>
	FORCEINLINE auto RangeGetNum(const RangeType& Range) -> decltype(GetNum(Range))
	{
		return GetNum(Range);
	}
}

template <typename CharType>
class TStringView
{
public:
	using ElementType = CharType;
	using ViewType = TStringView<CharType>;

	constexpr TStringView() = default;
	// Measures InData once with Strlen at construction. A null pointer gives an empty view with
	// null data.
	constexpr TStringView(const CharType* InData) : DataPtr(InData), Size(InData ? TCString<CharType>::Strlen(InData) : 0) {}
	// Takes InSize as given, with no terminator needed and no check, so InData must hold at least
	// InSize characters.
	constexpr TStringView(const CharType* InData, int32 InSize) : DataPtr(InData), Size(InSize) {}

	/** From any contiguous character range: FString, TArray<CharType>, ... */
	template <typename RangeType>
		requires(!std::is_same_v<std::decay_t<RangeType>, TStringView<CharType>> && !std::is_pointer_v<std::decay_t<RangeType>> && !std::is_array_v<std::remove_reference_t<RangeType>> && requires(const RangeType& R) { { UE::Core::Private::RangeGetData(R) } -> std::convertible_to<const CharType*>; UE::Core::Private::RangeGetNum(R); })
	TStringView(const RangeType& Range) : DataPtr(UE::Core::Private::RangeGetData(Range)), Size((int32)UE::Core::Private::RangeGetNum(Range))
	{
	}

	// The characters are not null-terminated in general (Left and Mid views end mid-buffer), so
	// pass them together with Len().
	FORCEINLINE const CharType* GetData() const { return DataPtr; }
	FORCEINLINE int32 Len() const { return Size; }
	FORCEINLINE int32 Num() const { return Size; }
	FORCEINLINE bool IsEmpty() const { return Size == 0; }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Size; }
	FORCEINLINE const CharType& operator[](int32 Index) const
	{
		checkf(Index >= 0 && Index < Size, TEXT("String view index %d out of bounds (length %d)"), Index, Size);
		return DataPtr[Index];
	}
	FORCEINLINE const CharType* begin() const { return DataPtr; }
	FORCEINLINE const CharType* end() const { return DataPtr + Size; }

	// The substring methods clamp counts into [0, Size] instead of asserting. For Size 5, Left(9)
	// gives all 5 characters, Left(-2) gives none, and LeftChop(7) clamps -2 to 0 characters.
	ViewType Left(int32 CharCount) const { return ViewType(DataPtr, Clamp(CharCount)); }
	ViewType LeftChop(int32 CharCount) const { return ViewType(DataPtr, Clamp(Size - CharCount)); }
	// Starts Count characters before the end. For "abcde", Right(2) starts at offset 3 and gives
	// "de".
	ViewType Right(int32 CharCount) const
	{
		const int32 Count = Clamp(CharCount);
		return ViewType(DataPtr + Size - Count, Count);
	}
	// Keeps the last Size - CharCount characters. For "abcde", RightChop(2) computes Count 3 and
	// gives "cde".
	ViewType RightChop(int32 CharCount) const
	{
		const int32 Count = Clamp(Size - CharCount);
		return ViewType(DataPtr + Size - Count, Count);
	}
	// Start is Position clamped into [0, Size]. The end is summed in int64 so that Position plus
	// the default MAX_int32 cannot overflow, then it is capped at Size. For "abcde", Mid(1, 2)
	// gives "bc", Mid(3) gives "de", and Mid(-2, 3) treats the position as 0 and gives "abc".
	ViewType Mid(int32 Position, int32 CharCount = MAX_int32) const
	{
		const int32 Start = Clamp(Position);
		const int64 EndPos = (int64)(Position < 0 ? 0 : Position) + (CharCount < 0 ? 0 : CharCount);
		const int32 End = (int32)(EndPos > Size ? Size : EndPos);
		return ViewType(DataPtr + Start, End > Start ? End - Start : 0);
	}
	// The Inline variants reassign *this from the matching copy-returning method, so they clamp
	// the same way and never touch the characters themselves.
	void LeftInline(int32 CharCount) { *this = Left(CharCount); }
	void LeftChopInline(int32 CharCount) { *this = LeftChop(CharCount); }
	void RightInline(int32 CharCount) { *this = Right(CharCount); }
	void RightChopInline(int32 CharCount) { *this = RightChop(CharCount); }
	// RemovePrefix drops the first CharCount characters and RemoveSuffix the last CharCount, both
	// clamped.
	void RemovePrefix(int32 CharCount) { RightChopInline(CharCount); }
	void RemoveSuffix(int32 CharCount) { LeftChopInline(CharCount); }

	// An all-whitespace view trims to an empty view that points at the end of the data.
	ViewType TrimStart() const
	{
		int32 Start = 0;
		while (Start < Size && TChar<CharType>::IsWhitespace(DataPtr[Start]))
		{
			++Start;
		}
		return ViewType(DataPtr + Start, Size - Start);
	}
	ViewType TrimEnd() const
	{
		int32 NewSize = Size;
		while (NewSize > 0 && TChar<CharType>::IsWhitespace(DataPtr[NewSize - 1]))
		{
			--NewSize;
		}
		return ViewType(DataPtr, NewSize);
	}
	ViewType TrimStartAndEnd() const { return TrimStart().TrimEnd(); }

	// Views of different lengths are unequal before any character is read. Otherwise exactly Size
	// characters are compared, so neither side needs a terminator.
	bool Equals(ViewType Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		if (Size != Other.Size)
		{
			return false;
		}
		return SearchCase == ESearchCase::CaseSensitive ? CompareChars(DataPtr, Other.DataPtr, Size) == 0 : CompareCharsIgnoreCase(DataPtr, Other.DataPtr, Size) == 0;
	}
	// Orders by the first differing character within the shorter length, then by length, so a
	// proper prefix sorts first. "ab" against "abc" compares 2 equal characters and returns -1.
	int32 Compare(ViewType Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const
	{
		const int32 Common = Size < Other.Size ? Size : Other.Size;
		const int32 Result = SearchCase == ESearchCase::CaseSensitive ? CompareChars(DataPtr, Other.DataPtr, Common) : CompareCharsIgnoreCase(DataPtr, Other.DataPtr, Common);
		if (Result != 0)
		{
			return Result;
		}
		return Size < Other.Size ? -1 : (Size > Other.Size ? 1 : 0);
	}
	// Unlike Equals, StartsWith ignores case by default. An empty Prefix always matches.
	bool StartsWith(ViewType Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return Prefix.Size <= Size && Left(Prefix.Size).Equals(Prefix, SearchCase);
	}
	// The single-character overloads always compare exactly, with no case option, and return false
	// on an empty view.
	bool StartsWith(CharType Prefix) const { return Size > 0 && DataPtr[0] == Prefix; }
	bool EndsWith(ViewType Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		return Suffix.Size <= Size && Right(Suffix.Size).Equals(Suffix, SearchCase);
	}
	bool EndsWith(CharType Suffix) const { return Size > 0 && DataPtr[Size - 1] == Suffix; }

	// Tries each start from StartPosition up to Size - Search.Size and ignores case by default. A
	// negative StartPosition counts as 0. An empty Search matches at StartPosition when that is at
	// most Size. A start past the end gives INDEX_NONE.
	int32 Find(ViewType Search, int32 StartPosition = 0, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const
	{
		if (StartPosition < 0)
		{
			StartPosition = 0;
		}
		for (int32 I = StartPosition; I + Search.Size <= Size; ++I)
		{
			if (ViewType(DataPtr + I, Search.Size).Equals(Search, SearchCase))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	bool Contains(ViewType Search, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return Find(Search, 0, SearchCase) != INDEX_NONE; }
	// OutIndex is set to INDEX_NONE on failure, so it is always assigned.
	bool FindChar(CharType InChar, int32& OutIndex) const
	{
		for (int32 I = 0; I < Size; ++I)
		{
			if (DataPtr[I] == InChar)
			{
				OutIndex = I;
				return true;
			}
		}
		OutIndex = INDEX_NONE;
		return false;
	}
	// Scans from the back, so OutIndex holds the last match.
	bool FindLastChar(CharType InChar, int32& OutIndex) const
	{
		for (int32 I = Size - 1; I >= 0; --I)
		{
			if (DataPtr[I] == InChar)
			{
				OutIndex = I;
				return true;
			}
		}
		OutIndex = INDEX_NONE;
		return false;
	}

	// These operators ignore case, as FString's operator== does; call Equals with
	// ESearchCase::CaseSensitive for an exact match.
	friend bool operator==(ViewType A, ViewType B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	friend bool operator!=(ViewType A, ViewType B) { return !A.Equals(B, ESearchCase::IgnoreCase); }
	// B is measured with Strlen through the pointer constructor, so a null B compares as an empty
	// view.
	friend bool operator==(ViewType A, const CharType* B) { return A.Equals(ViewType(B), ESearchCase::IgnoreCase); }
	friend bool operator!=(ViewType A, const CharType* B) { return !A.Equals(ViewType(B), ESearchCase::IgnoreCase); }

	// Returns -1 or 1 at the first pair whose TChar::ToUnsigned values differ, and 0 when all
	// Count pairs match. It reads exactly Count characters from each side.
	static int32 CompareChars(const CharType* A, const CharType* B, int32 Count)
	{
		for (int32 I = 0; I < Count; ++I)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(A[I]);
			const uint32 CB = TChar<CharType>::ToUnsigned(B[I]);
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
		}
		return 0;
	}
	// Passes each character through TChar::ToLower before comparing, so the case-insensitive order
	// follows the lowered values and can differ from CompareChars' order.
	static int32 CompareCharsIgnoreCase(const CharType* A, const CharType* B, int32 Count)
	{
		for (int32 I = 0; I < Count; ++I)
		{
			const uint32 CA = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(A[I]));
			const uint32 CB = TChar<CharType>::ToUnsigned(TChar<CharType>::ToLower(B[I]));
			if (CA != CB)
			{
				return CA < CB ? -1 : 1;
			}
		}
		return 0;
	}

private:
	// Left, LeftChop, Right, RightChop and Mid's start all go through this clamp, so none of them
	// can form a view outside the data.
	FORCEINLINE int32 Clamp(int32 Count) const { return Count < 0 ? 0 : (Count > Size ? Size : Count); }

	// The view owns nothing. It must not outlive the string or buffer that DataPtr points into.
	const CharType* DataPtr = nullptr;
	int32 Size = 0;
};

// These free overloads make a view itself usable wherever a range is read through GetData and
// GetNum.
template <typename CharType>
FORCEINLINE const CharType* GetData(TStringView<CharType> View) { return View.GetData(); }
template <typename CharType>
FORCEINLINE int32 GetNum(TStringView<CharType> View) { return View.Len(); }

// UE_ARRAY_COUNT of a literal includes its terminator, so subtracting 1 gives the length at
// compile time with no Strlen. TEXTVIEW("abc") has length 3.
#define TEXTVIEW(str) FStringView(TEXT(str), (int32)(UE_ARRAY_COUNT(TEXT(str)) - 1))
#define ANSITEXTVIEW(str) FAnsiStringView(str, (int32)(UE_ARRAY_COUNT(str) - 1))
#define UTF8TEXTVIEW(str) FUtf8StringView(UTF8TEXT(str), (int32)(UE_ARRAY_COUNT(UTF8TEXT(str)) - 1))
