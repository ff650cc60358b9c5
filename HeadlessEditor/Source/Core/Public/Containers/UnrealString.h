// FString: the engine's string of TCHAR (UTF-16 code units), with its terminator kept in the array.
//
// As in the engine: operator== and operator< ignore case, Equals/Compare are case-sensitive by
// default, and Find/Contains/StartsWith/EndsWith/Replace/Split ignore case by default.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/StringConv.h"
#include "Containers/StringView.h"
#include "Misc/AssertionMacros.h"
#include "Misc/CString.h"
#include "Misc/CoreFormatArgs.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

// Data holds the characters followed by one 0 terminator. The methods here leave an empty string
// with no elements at all, and Len() and IsEmpty() accept both that and a lone terminator as
// empty.
class FString
{
public:
	using ElementType = TCHAR;
	typedef TArray<TCHAR> DataType;

	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) noexcept = default;

	// These constructors copy or take Other's characters and reserve ExtraSlack more elements, so
	// the path operators below can append without growing again.
	FString(const FString& Other, int32 ExtraSlack);
	FString(FString&& Other, int32 ExtraSlack);

	// Assign copies Strlen(Str) characters, so a null Str leaves the string empty.
	FString(const TCHAR* Str) { Assign(Str, Str ? FCString::Strlen(Str) : 0); }
	/** From UTF-8 text. */
	FString(const ANSICHAR* Str) { AppendUtf8((const UTF8CHAR*)Str, Str ? FCStringAnsi::Strlen(Str) : 0); }
	// The pointer and counted forms taking char or UTF8CHAR all go through AppendUtf8, so char
	// input is decoded as UTF-8, not byte by byte.
	FString(const UTF8CHAR* Str) { AppendUtf8(Str, Str ? FCStringUtf8::Strlen(Str) : 0); }
	FString(const WIDECHAR* Str);
	// The counted forms copy exactly InCount characters and do not stop at a 0 inside them. A null
	// source gives an empty string whatever InCount is.
	FString(int32 InCount, const TCHAR* InSrc) { Assign(InSrc, InSrc ? InCount : 0); }
	FString(int32 InCount, const ANSICHAR* InSrc) { AppendUtf8((const UTF8CHAR*)InSrc, InSrc ? InCount : 0); }
	FString(int32 InCount, const UTF8CHAR* InSrc) { AppendUtf8(InSrc, InSrc ? InCount : 0); }
	// explicit, so a view never turns into an owning copy by accident. The UTF-8 and ANSI view
	// forms decode through AppendUtf8.
	explicit FString(FStringView View) { Assign(View.GetData(), View.Len()); }
	explicit FString(FUtf8StringView View) { AppendUtf8(View.GetData(), View.Len()); }
	explicit FString(FAnsiStringView View) { AppendUtf8((const UTF8CHAR*)View.GetData(), View.Len()); }

	/** Headless: from std::u16string, std::u16string_view and the like. */
	template <typename StdStringType>
		requires(std::is_same_v<std::remove_cv_t<std::remove_pointer_t<decltype(DeclVal<const StdStringType&>().data())>>, char16_t> && requires(const StdStringType& S) { S.size(); })
	explicit FString(const StdStringType& Str)
	{
		// The requires-clause accepts any type whose data() yields char16_t and that has size().
		// The size is cast to int32.
		Assign(Str.data(), (int32)Str.size());
	}

	// Assign rewrites Data from its start, which would overwrite a Str that points into this
	// string's own buffer. Such a Str is first copied into a temporary, which is then moved in.
	FString& operator=(const TCHAR* Str)
	{
		if (Str && IsInside(Str))
		{
			FString Copy(Str);
			return *this = MoveTemp(Copy);
		}
		Assign(Str, Str ? FCString::Strlen(Str) : 0);
		return *this;
	}

	// ---- Size and access -------------------------------------------------------------------------

	/** Length in UTF-16 code units, without the terminator. */
	FORCEINLINE int32 Len() const { return Data.Num() ? Data.Num() - 1 : 0; }
	// Num() <= 1 treats both zero elements and a lone terminator as empty.
	FORCEINLINE bool IsEmpty() const { return Data.Num() <= 1; }
	// Valid indices stop before the terminator, so operator[] cannot reach it.
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	/** The characters, null-terminated (an empty string gives TEXT("")). */
	FORCEINLINE const TCHAR* operator*() const { return Data.Num() ? Data.GetData() : TEXT(""); }
	// Gives direct access to Data. Any change must keep the trailing terminator, because Len() is
	// simply Num() - 1.
	FORCEINLINE TArray<TCHAR>& GetCharArray() { return Data; }
	FORCEINLINE const TArray<TCHAR>& GetCharArray() const { return Data; }
	// Counts Data's whole allocation, terminator and slack included.
	FORCEINLINE SIZE_T GetAllocatedSize() const { return Data.GetAllocatedSize(); }

	// checkf stops on any index outside [0, Len()) and reports it together with the length.
	FORCEINLINE TCHAR& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %d from a string with a length of %d"), Index, Len());
		return Data.GetData()[Index];
	}
	FORCEINLINE const TCHAR& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), TEXT("String index out of bounds: Index %d from a string with a length of %d"), Index, Len());
		return Data.GetData()[Index];
	}

	// On a string with no elements, begin() and end() give the same pointer, so a range-for runs
	// zero times. end() stops before the terminator.
	FORCEINLINE TCHAR* begin() { return Data.GetData(); }
	FORCEINLINE const TCHAR* begin() const { return Data.GetData(); }
	FORCEINLINE TCHAR* end() { return Data.GetData() + Len(); }
	FORCEINLINE const TCHAR* end() const { return Data.GetData() + Len(); }

	// Empty and Reset add 1 to a nonzero slack to leave room for the terminator: Empty(10) keeps
	// space for 11 elements. A slack of 0 asks for no room.
	void Empty(int32 Slack = 0)
	{
		Data.Empty(Slack ? Slack + 1 : 0);
	}
	void Reset(int32 NewReservedSize = 0)
	{
		Data.Reset(NewReservedSize ? NewReservedSize + 1 : 0);
	}
	// Count must not be negative. A count of 0 is skipped, so Reserve never allocates room for
	// only a terminator; a positive count reserves count + 1.
	void Reserve(int32 CharacterCount)
	{
		check(CharacterCount >= 0);
		if (CharacterCount > 0)
		{
			Data.Reserve(CharacterCount + 1);
		}
	}
	void Shrink() { Data.Shrink(); }

	// ---- Appending -------------------------------------------------------------------------------

	/** Appends Count characters (which may come from this string). */
	FORCEINLINE FString& AppendChars(const TCHAR* Str, int32 Count)
	{
		// Count must not be negative. A count of zero returns at once without touching Data, so
		// appending nothing to an empty string keeps it at zero elements.
		check(Count >= 0);
		if (Count > 0)
		{
			// A source inside this string's allocation could be moved by AddUninitialized when it
			// grows Data, so that case goes to AppendOwnChars.
			if (UE_UNLIKELY(IsInside(Str)))
			{
				return AppendOwnChars(Str, Count);
			}
			const int32 OldNum = Data.Num();
			// New characters overwrite the old terminator. With "ab" stored as 3 elements, Start
			// is 2; appending "cd" adds 2 elements, writes c and d at 2 and 3, and the terminator
			// at 4. An empty string has no terminator to reuse, so it adds one extra element.
			const int32 Start = OldNum ? OldNum - 1 : 0;
			Data.AddUninitialized(Count + (OldNum ? 0 : 1));
			TCHAR* Dest = Data.GetData() + Start;
			FMemory::Memcpy(Dest, Str, sizeof(TCHAR) * (SIZE_T)Count);
			Dest[Count] = 0;
		}
		return *this;
	}
	// These overloads differ only in how they find the count. The FString form uses Len(), so the
	// other string's terminator is not copied.
	FORCEINLINE FString& Append(const TCHAR* Str, int32 Count) { return AppendChars(Str, Count); }
	FORCEINLINE FString& Append(const TCHAR* Str) { return AppendChars(Str, Str ? FCString::Strlen(Str) : 0); }
	FORCEINLINE FString& Append(const FString& Str) { return AppendChars(Str.Data.GetData(), Str.Len()); }
	FORCEINLINE FString& Append(FStringView Str) { return AppendChars(Str.GetData(), Str.Len()); }
	/** Appends UTF-8 text. */
	FString& Append(const ANSICHAR* Str) { return AppendUtf8((const UTF8CHAR*)Str, Str ? FCStringAnsi::Strlen(Str) : 0); }
	// Both counted forms treat Count bytes as UTF-8 and convert them through AppendUtf8.
	FString& Append(const ANSICHAR* Str, int32 Count) { return AppendUtf8((const UTF8CHAR*)Str, Count); }
	FString& Append(const UTF8CHAR* Str, int32 Count) { return AppendUtf8(Str, Count); }

	// check forbids a 0 character, which would end the text early for anything reading it as a C
	// string.
	FORCEINLINE FString& AppendChar(TCHAR InChar)
	{
		check(InChar != 0);
		const int32 OldNum = Data.Num();
		// With a terminator present, the new character replaces it and a fresh 0 is added, so Data
		// grows by one. An empty string grows from zero to two elements.
		if (OldNum)
		{
			Data.GetData()[OldNum - 1] = InChar;
			Data.Add(0);
		}
		else
		{
			Data.AddUninitialized(2);
			Data.GetData()[0] = InChar;
			Data.GetData()[1] = 0;
		}
		return *this;
	}

	FString& AppendInt(int32 Value);

	/** Appends UTF-8 bytes, converting on the way (invalid sequences become U+FFFD). */
	CORE_API FString& AppendUtf8(const UTF8CHAR* Str, int32 Count);

	// += forwards to Append or AppendChar. The ANSICHAR form decodes UTF-8.
	FORCEINLINE FString& operator+=(const TCHAR* Str) { return Append(Str); }
	FORCEINLINE FString& operator+=(const FString& Str) { return Append(Str); }
	FORCEINLINE FString& operator+=(FStringView Str) { return Append(Str); }
	FORCEINLINE FString& operator+=(TCHAR InChar) { return AppendChar(InChar); }
	FORCEINLINE FString& operator+=(const ANSICHAR* Str) { return Append(Str); }

	// The /= operators measure their argument and pass it to PathAppend. A null pointer passes
	// length 0.
	FORCEINLINE FString& operator/=(const TCHAR* Str)
	{
		PathAppend(Str, Str ? FCString::Strlen(Str) : 0);
		return *this;
	}
	FORCEINLINE FString& operator/=(const FString& Str)
	{
		PathAppend(*Str, Str.Len());
		return *this;
	}
	FORCEINLINE FString& operator/=(FStringView Str)
	{
		PathAppend(Str.GetData(), Str.Len());
		return *this;
	}

	/** Appends Str as a path component: adds a '/' between unless one side already has it. */
	CORE_API void PathAppend(const TCHAR* Str, int32 StrLength);

	// Packs each argument with MakeFormatArg into a local array that ends in one empty entry, then
	// AppendFormatted appends the result to this string. The count passed leaves out that trailing
	// entry.
	template <typename... ArgTypes>
	FString& Appendf(UE::Core::Private::TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		const UE::Core::Private::FFormatArg Packed[] = { UE::Core::Private::MakeFormatArg(Args)..., UE::Core::Private::FFormatArg{} };
		UE::Core::Private::AppendFormatted(*this, Fmt.Get(), Packed, (int32)sizeof...(ArgTypes));
		return *this;
	}

	/** printf-style formatting; the format must be a TEXT literal checked against the arguments. */
	template <typename... ArgTypes>
	static FString Printf(UE::Core::Private::TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		// Formats into a new string the same way Appendf appends.
		FString Result;
		const UE::Core::Private::FFormatArg Packed[] = { UE::Core::Private::MakeFormatArg(Args)..., UE::Core::Private::FFormatArg{} };
		UE::Core::Private::AppendFormatted(Result, Fmt.Get(), Packed, (int32)sizeof...(ArgTypes));
		return Result;
	}

	// ---- Comparison ------------------------------------------------------------------------------

	CORE_API bool Equals(FStringView Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	// The FString and pointer overloads wrap their argument in a view and call the exported view
	// overload. A null pointer becomes an empty view.
	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const { return Equals(FStringView(Other), SearchCase); }
	bool Equals(const TCHAR* Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const { return Equals(FStringView(Other), SearchCase); }
	CORE_API int32 Compare(FStringView Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const { return Compare(FStringView(Other), SearchCase); }
	int32 Compare(const TCHAR* Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const { return Compare(FStringView(Other), SearchCase); }

	// Unlike Equals and Compare, StartsWith and EndsWith ignore case unless told otherwise.
	CORE_API bool StartsWith(FStringView Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return StartsWith(FStringView(Prefix), SearchCase); }
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return StartsWith(FStringView(Prefix), SearchCase); }
	CORE_API bool EndsWith(FStringView Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return EndsWith(FStringView(Suffix), SearchCase); }
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const { return EndsWith(FStringView(Suffix), SearchCase); }

	/** Wildcards: '*' any run of characters, '?' one character. */
	CORE_API bool MatchesWildcard(FStringView Wildcard, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;

	// ---- Search ----------------------------------------------------------------------------------

	/**
	 * Index of SubStr, or INDEX_NONE. FromStart searches from StartPosition on; FromEnd finds the last
	 * match that ends at or before StartPosition (INDEX_NONE = the whole string).
	 */
	CORE_API int32 Find(FStringView SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	// With the defaults, the search runs forwards over the whole string and ignores case.
	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(FStringView(SubStr), SearchCase, SearchDir, StartPosition);
	}
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(FStringView(SubStr), SearchCase, SearchDir, StartPosition);
	}
	// Contains passes no StartPosition, so it always searches the whole string in the chosen
	// direction.
	bool Contains(FStringView SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}
	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(FStringView(SubStr), SearchCase, SearchDir) != INDEX_NONE;
	}
	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(FStringView(SubStr), SearchCase, SearchDir) != INDEX_NONE;
	}

	// Exact, case-sensitive scan over Len() code units. Index is set to INDEX_NONE on failure, so
	// it is always assigned.
	bool FindChar(TCHAR InChar, int32& Index) const
	{
		for (int32 I = 0, N = Len(); I < N; ++I)
		{
			if (Data.GetData()[I] == InChar)
			{
				Index = I;
				return true;
			}
		}
		Index = INDEX_NONE;
		return false;
	}
	// Scans backwards from the last character, so Index is the last match.
	bool FindLastChar(TCHAR InChar, int32& Index) const
	{
		for (int32 I = Len() - 1; I >= 0; --I)
		{
			if (Data.GetData()[I] == InChar)
			{
				Index = I;
				return true;
			}
		}
		Index = INDEX_NONE;
		return false;
	}
	// Checks indices Count - 1 down to 0 only, so Count limits the search to the first Count
	// characters and must lie in [0, Len()]. For "a/b/c" with Count 3, a predicate for '/' returns
	// 1, even though index 3 also matches.
	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred, int32 Count) const
	{
		check(Count >= 0 && Count <= Len());
		for (int32 I = Count - 1; I >= 0; --I)
		{
			if (Pred(Data.GetData()[I]))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
	// Searches the whole string.
	template <typename Predicate>
	int32 FindLastCharByPredicate(Predicate Pred) const
	{
		return FindLastCharByPredicate(Pred, Len());
	}

	/** Splits at the first (or last) occurrence of InS; false (outputs untouched) when absent. */
	CORE_API bool Split(FStringView InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const;
	// These overloads wrap InS in a view. The defaults split at the first match and ignore case.
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Split(FStringView(InS), LeftS, RightS, SearchCase, SearchDir);
	}
	bool Split(const TCHAR* InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase, ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Split(FStringView(InS), LeftS, RightS, SearchCase, SearchDir);
	}

	// ---- Substrings ------------------------------------------------------------------------------

	FString Left(int32 Count) const { return FString(ClampCount(Count), **this); }
	// Keeps Len() - Count characters, clamped, so a Count beyond the length gives an empty string
	// and a negative Count keeps everything.
	FString LeftChop(int32 Count) const { return FString(ClampCount(Len() - Count), **this); }
	// Points N characters before the end. For "hello", Right(3) starts at offset 2 and gives
	// "llo".
	FString Right(int32 Count) const
	{
		const int32 N = ClampCount(Count);
		return FString(N, **this + Len() - N);
	}
	// Skips the first Skip characters, clamped, and copies the rest. RightChop(2) of "hello" gives
	// "llo".
	FString RightChop(int32 Count) const
	{
		const int32 Skip = ClampCount(Count);
		return FString(Len() - Skip, **this + Skip);
	}
	CORE_API FString Mid(int32 Start, int32 Count = MAX_int32) const;

	// Removes everything from the clamped count onwards, in place, through RemoveAt.
	// LeftChopInline passes Len() - Count, so it clamps the same way.
	void LeftInline(int32 Count, EAllowShrinking AllowShrinking = EAllowShrinking::Default) { RemoveAt(ClampCount(Count), Len() - ClampCount(Count), AllowShrinking); }
	void LeftChopInline(int32 Count, EAllowShrinking AllowShrinking = EAllowShrinking::Default) { LeftInline(Len() - Count, AllowShrinking); }
	// RightInline removes the leading Len() - N characters and RightChopInline the leading N, with
	// N clamped in both.
	void RightInline(int32 Count, EAllowShrinking AllowShrinking = EAllowShrinking::Default) { RemoveAt(0, Len() - ClampCount(Count), AllowShrinking); }
	void RightChopInline(int32 Count, EAllowShrinking AllowShrinking = EAllowShrinking::Default) { RemoveAt(0, ClampCount(Count), AllowShrinking); }
	void MidInline(int32 Start, int32 Count = MAX_int32, EAllowShrinking AllowShrinking = EAllowShrinking::Default) { *this = Mid(Start, Count); }

	// ---- Editing ---------------------------------------------------------------------------------

	CORE_API void InsertAt(int32 Index, TCHAR Character);
	CORE_API void InsertAt(int32 Index, const FString& Characters);
	CORE_API void RemoveAt(int32 Index, int32 Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Default);
	// Maps true to EAllowShrinking::Yes and false to EAllowShrinking::No.
	void RemoveAt(int32 Index, int32 Count, bool bAllowShrinking) { RemoveAt(Index, Count, bAllowShrinking ? EAllowShrinking::Yes : EAllowShrinking::No); }

	// These wrappers turn the prefix or suffix into a view. The defaults ignore case.
	CORE_API bool RemoveFromStart(FStringView InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromStart(const TCHAR* InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) { return RemoveFromStart(FStringView(InPrefix), SearchCase); }
	bool RemoveFromStart(const FString& InPrefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) { return RemoveFromStart(FStringView(InPrefix), SearchCase); }
	CORE_API bool RemoveFromEnd(FStringView InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const TCHAR* InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) { return RemoveFromEnd(FStringView(InSuffix), SearchCase); }
	bool RemoveFromEnd(const FString& InSuffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) { return RemoveFromEnd(FStringView(InSuffix), SearchCase); }

	/** Replaces every From by To; returns the number of replacements. An empty From replaces nothing. */
	CORE_API int32 ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	CORE_API FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	CORE_API void ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive);
	/** Puts a backslash before every quote that has none. */
	CORE_API FString ReplaceQuotesWithEscapedQuotes() const;
	/** Escapes \\ \n \r \t \' \" as two-character sequences (and the reverse). */
	CORE_API FString ReplaceCharWithEscapedChar() const;
	CORE_API FString ReplaceEscapedCharWithChar() const;

	CORE_API void TrimStartInline();
	CORE_API void TrimEndInline();
	void TrimStartAndEndInline()
	{
		TrimEndInline();
		TrimStartInline();
	}
	// Each trim, case and reverse helper has a const& form, which copies the string and edits the
	// copy, and an && form, which edits the expiring string and moves it out. Chained calls on
	// temporaries therefore avoid a copy.
	FString TrimStart() const&
	{
		FString Result(*this);
		Result.TrimStartInline();
		return Result;
	}
	FString TrimStart() &&
	{
		TrimStartInline();
		return MoveTemp(*this);
	}
	FString TrimEnd() const&
	{
		FString Result(*this);
		Result.TrimEndInline();
		return Result;
	}
	FString TrimEnd() &&
	{
		TrimEndInline();
		return MoveTemp(*this);
	}
	FString TrimStartAndEnd() const&
	{
		FString Result(*this);
		Result.TrimStartAndEndInline();
		return Result;
	}
	FString TrimStartAndEnd() &&
	{
		TrimStartAndEndInline();
		return MoveTemp(*this);
	}
	/** Removes one leading and one trailing '"' (each independently). */
	CORE_API void TrimQuotesInline(bool* bQuotesRemoved = nullptr);
	// Copies the string, then trims at most one quote from each end of the copy and passes
	// bQuotesRemoved through.
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const
	{
		FString Result(*this);
		Result.TrimQuotesInline(bQuotesRemoved);
		return Result;
	}
	CORE_API void TrimCharInline(TCHAR CharacterToTrim, bool* bCharRemoved = nullptr);

	CORE_API void ToUpperInline();
	CORE_API void ToLowerInline();
	FString ToUpper() const&
	{
		FString Result(*this);
		Result.ToUpperInline();
		return Result;
	}
	FString ToUpper() &&
	{
		ToUpperInline();
		return MoveTemp(*this);
	}
	FString ToLower() const&
	{
		FString Result(*this);
		Result.ToLowerInline();
		return Result;
	}
	FString ToLower() &&
	{
		ToLowerInline();
		return MoveTemp(*this);
	}

	CORE_API FString LeftPad(int32 ChCount) const;
	CORE_API FString RightPad(int32 ChCount) const;
	CORE_API void ReverseString();
	FString Reverse() const
	{
		FString Result(*this);
		Result.ReverseString();
		return Result;
	}

	// ---- Splitting and joining -------------------------------------------------------------------

	/** Splits at every Delim (case-sensitive) into OutArray (emptied first); returns the count. */
	CORE_API int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty = true) const;
	CORE_API int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty = true) const;
	/** Splits at white space (and at the optional extra delimiter). */
	CORE_API int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim = nullptr, bool bCullEmpty = true) const;
	/** Splits at "\r\n", "\r" and "\n". */
	CORE_API int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	// Appends each element with += and puts Separator only between elements. An empty range gives
	// an empty string, and a single element comes back unchanged. Each element must be something
	// += accepts.
	template <typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			Result += Element;
			bFirst = false;
		}
		return Result;
	}
	// Works like Join, but appends ::Invoke(Proj, Element) instead of the element itself.
	template <typename RangeType, typename ProjectionType>
	static FString JoinBy(const RangeType& Range, const TCHAR* Separator, ProjectionType Proj)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			Result += ::Invoke(Proj, Element);
			bFirst = false;
		}
		return Result;
	}

	// ---- Numbers ---------------------------------------------------------------------------------

	static FString FromInt(int32 Num)
	{
		// Goes through AppendInt, which also handles MIN_int32.
		FString Result;
		Result.AppendInt(Num);
		return Result;
	}
	/** Shortest "%f"-style text that keeps at least MinFractionalDigits digits after the point ("1.0", "0.25", "-3.0"). */
	CORE_API static FString SanitizeFloat(double InFloat, int32 InMinFractionalDigits = 1);
	/** "1,234,567". */
	CORE_API static FString FormatAsNumber(int32 InNumber);
	// A 0 character gives an empty string instead of tripping AppendChar's check.
	static FString Chr(TCHAR Ch)
	{
		FString Result;
		if (Ch)
		{
			Result.AppendChar(Ch);
		}
		return Result;
	}
	CORE_API static FString ChrN(int32 NumCharacters, TCHAR Char);

	/** An optional sign, digits and at most one '.', with at least one digit. */
	bool IsNumeric() const { return !IsEmpty() && FCString::IsNumeric(**this); }
	// Passes the null-terminated text to FCString::ToBool. An empty string passes TEXT("").
	bool ToBool() const { return FCString::ToBool(**this); }

	// ---- Operators -------------------------------------------------------------------------------

	/** Case-insensitive, as in the engine. */
	friend FORCEINLINE bool operator==(const FString& Lhs, const FString& Rhs) { return Lhs.Equals(Rhs, ESearchCase::IgnoreCase); }
	// The pointer and view forms of == and < wrap the other side the same way and also ignore
	// case.
	friend FORCEINLINE bool operator==(const FString& Lhs, const TCHAR* Rhs) { return Lhs.Equals(Rhs, ESearchCase::IgnoreCase); }
	friend FORCEINLINE bool operator==(const FString& Lhs, FStringView Rhs) { return Lhs.Equals(Rhs, ESearchCase::IgnoreCase); }
	/** Case-insensitive ordering, as in the engine. */
	friend FORCEINLINE bool operator<(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) < 0; }
	friend FORCEINLINE bool operator<(const FString& Lhs, const TCHAR* Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) < 0; }
	// With the pointer on the left, the comparison runs from Rhs and its sign is flipped, so Lhs <
	// Rhs exactly when Rhs compares greater than Lhs.
	friend FORCEINLINE bool operator<(const TCHAR* Lhs, const FString& Rhs) { return Rhs.Compare(Lhs, ESearchCase::IgnoreCase) > 0; }
	friend FORCEINLINE bool operator>(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) > 0; }
	friend FORCEINLINE bool operator<=(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) <= 0; }
	friend FORCEINLINE bool operator>=(const FString& Lhs, const FString& Rhs) { return Lhs.Compare(Rhs, ESearchCase::IgnoreCase) >= 0; }

	// Concat builds one new string from two character runs. The lengths passed leave out the
	// terminators.
	friend FString operator+(const FString& Lhs, const FString& Rhs) { return Concat(Lhs.Data.GetData(), Lhs.Len(), Rhs.Data.GetData(), Rhs.Len()); }
	// An rvalue left side appends into its own buffer and is moved out, so a chain such as A + B +
	// C copies A only once.
	friend FString operator+(FString&& Lhs, const FString& Rhs)
	{
		Lhs.Append(Rhs);
		return MoveTemp(Lhs);
	}
	friend FString operator+(const FString& Lhs, const TCHAR* Rhs) { return Concat(Lhs.Data.GetData(), Lhs.Len(), Rhs, Rhs ? FCString::Strlen(Rhs) : 0); }
	friend FString operator+(FString&& Lhs, const TCHAR* Rhs)
	{
		Lhs.Append(Rhs);
		return MoveTemp(Lhs);
	}
	// A null Lhs counts as length 0.
	friend FString operator+(const TCHAR* Lhs, const FString& Rhs) { return Concat(Lhs, Lhs ? FCString::Strlen(Lhs) : 0, Rhs.Data.GetData(), Rhs.Len()); }
	// Inserts the left text at the front of the expiring right side and reuses its buffer.
	friend FString operator+(const TCHAR* Lhs, FString&& Rhs)
	{
		Rhs.InsertAt(0, FString(Lhs));
		return MoveTemp(Rhs);
	}
	friend FString operator+(const FString& Lhs, FStringView Rhs) { return Concat(Lhs.Data.GetData(), Lhs.Len(), Rhs.GetData(), Rhs.Len()); }
	friend FString operator+(FString&& Lhs, FStringView Rhs)
	{
		Lhs.Append(Rhs);
		return MoveTemp(Lhs);
	}

	/** Path join: A / B adds one '/' between when neither side has it. */
	friend FString operator/(const FString& Lhs, const TCHAR* Rhs)
	{
		// Reserves Rhs's length plus one for the '/' that PathAppend may add, so the copy does not
		// grow again. A null Rhs reserves just 1.
		FString Result(Lhs, Rhs ? FCString::Strlen(Rhs) + 1 : 1);
		Result /= Rhs;
		return Result;
	}
	// An rvalue left side is appended to in place and moved out.
	friend FString operator/(FString&& Lhs, const TCHAR* Rhs)
	{
		Lhs /= Rhs;
		return MoveTemp(Lhs);
	}
	friend FString operator/(const FString& Lhs, const FString& Rhs)
	{
		FString Result(Lhs, Rhs.Len() + 1);
		Result /= Rhs;
		return Result;
	}
	friend FString operator/(FString&& Lhs, const FString& Rhs)
	{
		Lhs /= Rhs;
		return MoveTemp(Lhs);
	}
	// Starts from the pointer's text, then appends Rhs as a path component.
	friend FString operator/(const TCHAR* Lhs, const FString& Rhs)
	{
		FString Result(Lhs);
		Result /= Rhs;
		return Result;
	}

	/** Case-insensitive hash, matching operator==. */
	CORE_API friend uint32 GetTypeHash(const FString& S);

	// These friends let TStringView's range constructor, and any other reader that uses GetData
	// and GetNum, see an FString as Len() characters without the terminator.
	friend FORCEINLINE const TCHAR* GetData(const FString& S) { return S.Data.GetData(); }
	friend FORCEINLINE TCHAR* GetData(FString& S) { return S.Data.GetData(); }
	friend FORCEINLINE int32 GetNum(const FString& S) { return S.Len(); }

private:
	// Clamps a count into [0, Len()] for the substring methods.
	FORCEINLINE int32 ClampCount(int32 Count) const
	{
		const int32 L = Len();
		return Count < 0 ? 0 : (Count > L ? L : Count);
	}
	// Tests against the whole allocation (Max), not only the used part, so a pointer into unused
	// slack also counts as inside.
	FORCEINLINE bool IsInside(const TCHAR* Ptr) const
	{
		return Ptr >= Data.GetData() && Ptr < Data.GetData() + Data.Max();
	}
	// Reset keeps room for Count + 1 elements. When Count is 0 or less, the string ends up with no
	// elements rather than a lone terminator.
	void Assign(const TCHAR* Str, int32 Count)
	{
		Data.Reset(Count ? Count + 1 : 0);
		if (Count > 0)
		{
			Data.AddUninitialized(Count + 1);
			FMemory::Memcpy(Data.GetData(), Str, sizeof(TCHAR) * (SIZE_T)Count);
			Data.GetData()[Count] = 0;
		}
	}
	// AppendChars calls this when its source lies inside this string's allocation.
	CORE_API FString& AppendOwnChars(const TCHAR* Str, int32 Count);
	CORE_API static FString Concat(const TCHAR* A, int32 LenA, const TCHAR* B, int32 LenB);

	TArray<TCHAR> Data;
};

// Copies all of Other's elements, terminator included, into storage reserved for them plus
// ExtraSlack.
inline FString::FString(const FString& Other, int32 ExtraSlack)
{
	Data.Reserve(Other.Data.Num() + ExtraSlack);
	Data.Append(Other.Data);
}

// Takes Other's buffer and then reserves ExtraSlack more elements.
inline FString::FString(FString&& Other, int32 ExtraSlack) : Data(MoveTemp(Other.Data))
{
	Data.Reserve(Data.Num() + ExtraSlack);
}

// Writes digits from the back of a 16-element buffer, which fits the ten digits and sign of any
// int32. For -2147483648 the magnitude 2147483648 fills Pos 15 down to 6, '-' goes at Pos 5, and
// the 11 characters from there are appended.
inline FString& FString::AppendInt(int32 Value)
{
	TCHAR Buffer[16];
	int32 Pos = 16;
	// 0u - Value is computed in uint32, so MIN_int32 gets its magnitude without signed overflow.
	uint32 Magnitude = Value < 0 ? 0u - (uint32)Value : (uint32)Value;
	// do-while, so that 0 still writes one digit.
	do
	{
		Buffer[--Pos] = (TCHAR)(u'0' + Magnitude % 10);
		Magnitude /= 10;
	} while (Magnitude);
	if (Value < 0)
	{
		Buffer[--Pos] = u'-';
	}
	return AppendChars(Buffer + Pos, 16 - Pos);
}

// ---- Lexical conversions -----------------------------------------------------------------------

inline FString LexToString(const FString& Str) { return Str; }
inline FString LexToString(FString&& Str) { return MoveTemp(Str); }
inline FString LexToString(const TCHAR* Str) { return FString(Str); }
inline FString LexToString(bool Value) { return Value ? FString(TEXT("true")) : FString(TEXT("false")); }
CORE_API FString LexToString(int8 Value);
CORE_API FString LexToString(uint8 Value);
CORE_API FString LexToString(int16 Value);
CORE_API FString LexToString(uint16 Value);
CORE_API FString LexToString(int32 Value);
CORE_API FString LexToString(uint32 Value);
CORE_API FString LexToString(long Value);
CORE_API FString LexToString(unsigned long Value);
CORE_API FString LexToString(long long Value);
CORE_API FString LexToString(unsigned long long Value);
/** "%f", as the engine. */
CORE_API FString LexToString(float Value);
CORE_API FString LexToString(double Value);
// The sanitized forms use SanitizeFloat with its default of at least one fractional digit, unlike
// LexToString's "%f".
inline FString LexToSanitizedString(float Value) { return FString::SanitizeFloat(Value); }
inline FString LexToSanitizedString(double Value) { return FString::SanitizeFloat(Value); }

inline void LexFromString(FString& OutValue, const TCHAR* Buffer) { OutValue = Buffer; }
inline void LexFromString(bool& OutValue, const TCHAR* Buffer) { OutValue = FCString::ToBool(Buffer); }
// Small integer types parse through Atoi and are narrowed by a cast, so an out-of-range number is
// not reported.
inline void LexFromString(int8& OutValue, const TCHAR* Buffer) { OutValue = (int8)FCString::Atoi(Buffer); }
inline void LexFromString(uint8& OutValue, const TCHAR* Buffer) { OutValue = (uint8)FCString::Atoi(Buffer); }
inline void LexFromString(int16& OutValue, const TCHAR* Buffer) { OutValue = (int16)FCString::Atoi(Buffer); }
inline void LexFromString(uint16& OutValue, const TCHAR* Buffer) { OutValue = (uint16)FCString::Atoi(Buffer); }
inline void LexFromString(int32& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi(Buffer); }
// uint32 parses as an unsigned 64-bit number in base 10 and is then narrowed to 32 bits.
inline void LexFromString(uint32& OutValue, const TCHAR* Buffer) { OutValue = (uint32)FCString::Strtoui64(Buffer, nullptr, 10); }
inline void LexFromString(int64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atoi64(Buffer); }
inline void LexFromString(uint64& OutValue, const TCHAR* Buffer) { OutValue = FCString::Strtoui64(Buffer, nullptr, 10); }
inline void LexFromString(float& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atof(Buffer); }
inline void LexFromString(double& OutValue, const TCHAR* Buffer) { OutValue = FCString::Atod(Buffer); }

/** Parses the whole text as a number; false (value untouched) when it is not one. */
CORE_API bool LexTryParseString(int32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(int64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(float& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(double& OutValue, const TCHAR* Buffer);
CORE_API bool LexTryParseString(bool& OutValue, const TCHAR* Buffer);

/** Case-sensitive comparison predicate for sorts. */
struct FStringCaseSensitiveLess
{
	// Orders with exact case, unlike FString's operator<, so strings that differ only in case are
	// kept apart in sorts.
	bool operator()(const FString& A, const FString& B) const { return A.Compare(B, ESearchCase::CaseSensitive) < 0; }
};
