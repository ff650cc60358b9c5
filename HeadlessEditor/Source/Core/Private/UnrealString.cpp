/*
 * Implements FString's searching, comparison, editing, trimming, splitting, escaping and
 * number-formatting operations, plus free functions that hash strings and convert numbers and
 * booleans to and from text. The string keeps its characters in the Data array followed by one
 * zero terminator, and an empty string holds no elements at all; RemoveAt, AppendUtf8, InsertAt
 * and ChrN each keep or restore that shape. Every case-insensitive path (equality, Compare, Find,
 * MatchesWildcard, ReplaceCharInline and GetTypeHash) folds characters to lower case through
 * FoldCase. Operations whose inputs may point into the string being changed first build the result
 * in a separate string and only then assign it.
 */
#include "Containers/UnrealString.h"

#include <cmath>
#include <cstdio>

namespace
{
	// Lower-case folding shared by all case-insensitive paths here, so two characters count as
	// equal when their lower-case forms match.
	FORCEINLINE uint32 FoldCase(TCHAR C)
	{
		return UE::Core::Private::ToLowerChar((uint32)C);
	}

	FORCEINLINE bool CharsEqual(const TCHAR* A, const TCHAR* B, int32 Count, ESearchCase::Type SearchCase)
	{
		if (SearchCase == ESearchCase::CaseSensitive)
		{
			return FMemory::Memcmp(A, B, sizeof(TCHAR) * (SIZE_T)Count) == 0;
		}
		// Cheap raw comparison first, so the fold lookup runs only for characters that differ as
		// stored.
		for (int32 I = 0; I < Count; ++I)
		{
			if (A[I] != B[I] && FoldCase(A[I]) != FoldCase(B[I]))
			{
				return false;
			}
		}
		return true;
	}

	/** Index of Sub in [Begin, End) of Str searching forward; INDEX_NONE when absent. */
	int32 FindForward(const TCHAR* Str, int32 StrLen, int32 Start, const TCHAR* Sub, int32 SubLen, ESearchCase::Type SearchCase)
	{
		if (SubLen == 0 || SubLen > StrLen)
		{
			return INDEX_NONE;
		}
		const int32 Last = StrLen - SubLen;
		if (SearchCase == ESearchCase::CaseSensitive)
		{
			// Only positions whose first character matches go on to the full comparison; when
			// Start is past Last the loop runs zero times and the result is INDEX_NONE.
			const TCHAR First = Sub[0];
			for (int32 I = Start; I <= Last; ++I)
			{
				if (Str[I] == First && FMemory::Memcmp(Str + I, Sub, sizeof(TCHAR) * (SIZE_T)SubLen) == 0)
				{
					return I;
				}
			}
			return INDEX_NONE;
		}
		const uint32 First = FoldCase(Sub[0]);
		for (int32 I = Start; I <= Last; ++I)
		{
			if (FoldCase(Str[I]) == First && CharsEqual(Str + I, Sub, SubLen, ESearchCase::IgnoreCase))
			{
				return I;
			}
		}
		return INDEX_NONE;
	}
}

FString::FString(const WIDECHAR* Str)
{
	// A null pointer leaves the string empty, with no elements in Data.
	if (Str)
	{
		FWCharToTCHAR Conv(Str);
		Assign(Conv.Get(), Conv.Length());
	}
}

FString& FString::AppendOwnChars(const TCHAR* Str, int32 Count)
{
	// The characters live in this string's buffer, which may move while it grows.
	FString Copy(Count, Str);
	return AppendChars(*Copy, Count);
}

// Appends Count UTF-8 bytes, converted to TCHAR, by writing straight into Data over the old
// terminator. Example: "ab" holds a,b,0, so Start is 2; Count 4 grows Data to 7; if 4 units are
// written the terminator goes at index 6 and Num stays 7.
FString& FString::AppendUtf8(const UTF8CHAR* Str, int32 Count)
{
	check(Count >= 0);
	if (Count <= 0)
	{
		return *this;
	}
	// A UTF-8 byte never gives more than one UTF-16 unit, so convert straight into the buffer.
	const int32 OldNum = Data.Num();
	const int32 Start = OldNum ? OldNum - 1 : 0;
	// Count units cover the worst case of one unit per byte; an empty string also needs room for
	// the terminator, since it had none to overwrite.
	Data.AddUninitialized(Count + (OldNum ? 0 : 1));
	const int32 Written = UE::Core::Private::Utf8ToTChar(Str, Count, Data.GetData() + Start);
	Data.GetData()[Start + Written] = 0;
	Data.SetNumUninitialized(Start + Written + 1, EAllowShrinking::No);
	// When nothing was written into an empty string, only the terminator is left, so Data is
	// emptied to keep the no-elements form of an empty string.
	if (Start + Written == 0)
	{
		Data.Reset();
	}
	return *this;
}

// Joins a path piece with one '/' unless the current text already ends in '/' or '\\' or Str
// begins with '/'. Examples: "a"+"b" gives "a/b", "a/"+"b" gives "a/b", "a"+"/b" gives "a/b". An
// empty string gets no separator, and an empty Str just adds a trailing '/'.
void FString::PathAppend(const TCHAR* Str, int32 StrLength)
{
	const int32 CurrentLen = Len();
	if (StrLength == 0)
	{
		if (CurrentLen > 0 && (*this)[CurrentLen - 1] != u'/' && (*this)[CurrentLen - 1] != u'\\')
		{
			AppendChar(u'/');
		}
		return;
	}
	if (CurrentLen > 0 && (*this)[CurrentLen - 1] != u'/' && (*this)[CurrentLen - 1] != u'\\' && *Str != u'/')
	{
		AppendChar(u'/');
	}
	AppendChars(Str, StrLength);
}

bool FString::Equals(FStringView Other, ESearchCase::Type SearchCase) const
{
	const int32 MyLen = Len();
	// Lengths are compared first, so CharsEqual only ever reads MyLen characters from each side.
	return MyLen == Other.Len() && CharsEqual(**this, Other.GetData(), MyLen, SearchCase);
}

// Returns -1, 0 or 1. Characters are compared as unsigned values, folded when case is ignored;
// when one string is a prefix of the other, the shorter sorts first, so "ab" against "abc" gives
// -1.
int32 FString::Compare(FStringView Other, ESearchCase::Type SearchCase) const
{
	const TCHAR* A = **this;
	const TCHAR* B = Other.GetData();
	const int32 LenA = Len();
	const int32 LenB = Other.Len();
	const int32 Common = LenA < LenB ? LenA : LenB;
	for (int32 I = 0; I < Common; ++I)
	{
		const uint32 CA = SearchCase == ESearchCase::CaseSensitive ? (uint32)A[I] : FoldCase(A[I]);
		const uint32 CB = SearchCase == ESearchCase::CaseSensitive ? (uint32)B[I] : FoldCase(B[I]);
		if (CA != CB)
		{
			return CA < CB ? -1 : 1;
		}
	}
	return LenA < LenB ? -1 : (LenA > LenB ? 1 : 0);
}

bool FString::StartsWith(FStringView Prefix, ESearchCase::Type SearchCase) const
{
	// An empty prefix, or one longer than the string, gives false.
	return Prefix.Len() > 0 && Prefix.Len() <= Len() && CharsEqual(**this, Prefix.GetData(), Prefix.Len(), SearchCase);
}

bool FString::EndsWith(FStringView Suffix, ESearchCase::Type SearchCase) const
{
	return Suffix.Len() > 0 && Suffix.Len() <= Len() && CharsEqual(**this + Len() - Suffix.Len(), Suffix.GetData(), Suffix.Len(), SearchCase);
}

// '*' matches any run, including an empty one; '?' matches exactly one character. When a mismatch
// follows a '*', the match restarts just after that '*' with one more character absorbed by it.
// Example "abc" against "a*c": 'a' matches, '*' is recorded at StarS 1, 'c' fails on 'b', the
// backtrack moves Si to 2, then 'c' matches and Wi reaches 3, giving true.
bool FString::MatchesWildcard(FStringView Wildcard, ESearchCase::Type SearchCase) const
{
	// Iterative glob match with backtracking to the last '*'.
	const TCHAR* S = **this;
	const int32 SLen = Len();
	const TCHAR* W = Wildcard.GetData();
	const int32 WLen = Wildcard.Len();
	int32 Si = 0, Wi = 0, StarW = -1, StarS = 0;
	while (Si < SLen)
	{
		if (Wi < WLen && W[Wi] == u'*')
		{
			StarW = Wi++;
			StarS = Si;
		}
		else if (Wi < WLen && (W[Wi] == u'?' || (SearchCase == ESearchCase::CaseSensitive ? W[Wi] == S[Si] : FoldCase(W[Wi]) == FoldCase(S[Si]))))
		{
			++Wi;
			++Si;
		}
		else if (StarW >= 0)
		{
			Wi = StarW + 1;
			Si = ++StarS;
		}
		else
		{
			return false;
		}
	}
	// Trailing stars can match nothing, so they are skipped; "" therefore matches "" and "*".
	while (Wi < WLen && W[Wi] == u'*')
	{
		++Wi;
	}
	return Wi == WLen;
}

int32 FString::Find(FStringView SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const int32 MyLen = Len();
	const int32 SubLen = SubStr.Len();
	if (SubLen == 0)
	{
		return INDEX_NONE;
	}
	if (SearchDir == ESearchDir::FromStart)
	{
		const int32 Start = StartPosition == INDEX_NONE || StartPosition < 0 ? 0 : StartPosition;
		if (Start > MyLen)
		{
			return INDEX_NONE;
		}
		return FindForward(**this, MyLen, Start, SubStr.GetData(), SubLen, SearchCase);
	}
	// Searching from the end, StartPosition is an exclusive end, so a match must finish at or
	// before End. Example: "abcabc" for "bc" with StartPosition 5 tries I=3 and I=2, then matches
	// at 1.
	const int32 End = (StartPosition == INDEX_NONE || StartPosition > MyLen) ? MyLen : StartPosition;
	for (int32 I = End - SubLen; I >= 0; --I)
	{
		if (CharsEqual(**this + I, SubStr.GetData(), SubLen, SearchCase))
		{
			return I;
		}
	}
	return INDEX_NONE;
}

bool FString::Split(FStringView InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	// Uses Find's default start, so FromEnd splits at the last occurrence; the right part starts
	// after the separator.
	const int32 Pos = Find(InS, SearchCase, SearchDir);
	if (Pos == INDEX_NONE)
	{
		return false;
	}
	// Build both before assigning: LeftS or RightS may be this string.
	FString NewLeft = Left(Pos);
	FString NewRight = Mid(Pos + InS.Len());
	if (LeftS)
	{
		*LeftS = MoveTemp(NewLeft);
	}
	if (RightS)
	{
		*RightS = MoveTemp(NewRight);
	}
	return true;
}

// Clamps Start to [0, Len] and the end of the range to [Start, Len]. Example: Mid(-2, 5) on
// "abcdef" clamps Start to 0 and End to 3, giving "abc". The end is summed in int64 so a large
// Count plus Start cannot overflow int32.
FString FString::Mid(int32 Start, int32 Count) const
{
	if (Count < 0)
	{
		return FString();
	}
	const int32 Length = Len();
	const int32 RequestedStart = Start;
	Start = Start < 0 ? 0 : (Start > Length ? Length : Start);
	int64 End = (int64)Count + RequestedStart;
	End = End < Start ? Start : (End > Length ? Length : End);
	return FString((int32)End - Start, **this + Start);
}

void FString::InsertAt(int32 Index, TCHAR Character)
{
	// A zero character would end the string early, so it is ignored.
	if (Character == 0)
	{
		return;
	}
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert index %d out of bounds (length %d)"), Index, Len());
	// An empty string has no terminator to insert before, so AppendChar builds both the character
	// and its terminator.
	if (Data.Num() == 0)
	{
		AppendChar(Character);
	}
	else
	{
		Data.Insert(Character, Index);
	}
}

void FString::InsertAt(int32 Index, const FString& Characters)
{
	if (Characters.IsEmpty())
	{
		return;
	}
	checkf(Index >= 0 && Index <= Len(), TEXT("String insert index %d out of bounds (length %d)"), Index, Len());
	if (Data.Num() == 0)
	{
		*this = Characters;
	}
	else
	{
		Data.Insert(Characters.Data.GetData(), Characters.Len(), Index);
	}
}

void FString::RemoveAt(int32 Index, int32 Count, EAllowShrinking AllowShrinking)
{
	checkf(Index >= 0 && Count >= 0 && Index + Count <= Len(), TEXT("String remove range [%d, %d) out of bounds (length %d)"), Index, Index + Count, Len());
	if (Count == 0)
	{
		return;
	}
	Data.RemoveAt(Index, Count, AllowShrinking);
	// Only the terminator is left, so Data is emptied to keep the empty-string form.
	if (Data.Num() == 1)
	{
		Data.Reset();
	}
}

bool FString::RemoveFromStart(FStringView InPrefix, ESearchCase::Type SearchCase)
{
	if (InPrefix.IsEmpty() || !StartsWith(InPrefix, SearchCase))
	{
		return false;
	}
	RemoveAt(0, InPrefix.Len());
	return true;
}

bool FString::RemoveFromEnd(FStringView InSuffix, ESearchCase::Type SearchCase)
{
	if (InSuffix.IsEmpty() || !EndsWith(InSuffix, SearchCase))
	{
		return false;
	}
	LeftChopInline(InSuffix.Len());
	return true;
}

// Replaces every non-overlapping match from left to right and returns the count; the search
// resumes after each match, so replacing "aa" in "aaa" counts 1. Example: "." with "::" in "a.b.c"
// gives "a::b::c" and returns 2. A null ReplacementText deletes the matches.
int32 FString::ReplaceInline(const TCHAR* SearchText, const TCHAR* ReplacementText, ESearchCase::Type SearchCase)
{
	const int32 SearchLen = SearchText ? FCString::Strlen(SearchText) : 0;
	if (SearchLen == 0 || IsEmpty())
	{
		return 0;
	}
	int32 Pos = FindForward(**this, Len(), 0, SearchText, SearchLen, SearchCase);
	if (Pos == INDEX_NONE)
	{
		return 0;
	}
	// Build the result in a new string: the search and replacement texts may point into this one.
	const int32 ReplaceLen = ReplacementText ? FCString::Strlen(ReplacementText) : 0;
	FString Result;
	Result.Reserve(Len());
	int32 Copied = 0;
	int32 Count = 0;
	while (Pos != INDEX_NONE)
	{
		Result.AppendChars(**this + Copied, Pos - Copied);
		Result.AppendChars(ReplacementText, ReplaceLen);
		Copied = Pos + SearchLen;
		++Count;
		Pos = FindForward(**this, Len(), Copied, SearchText, SearchLen, SearchCase);
	}
	Result.AppendChars(**this + Copied, Len() - Copied);
	*this = MoveTemp(Result);
	return Count;
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

void FString::ReplaceCharInline(TCHAR SearchChar, TCHAR ReplacementChar, ESearchCase::Type SearchCase)
{
	const int32 N = Len();
	TCHAR* Chars = Data.GetData();
	// Folding only changes letters, so a non-letter SearchChar takes the exact-match loop even
	// when case is ignored.
	if (SearchCase == ESearchCase::CaseSensitive || !FChar::IsAlpha(SearchChar))
	{
		for (int32 I = 0; I < N; ++I)
		{
			if (Chars[I] == SearchChar)
			{
				Chars[I] = ReplacementChar;
			}
		}
		return;
	}
	const uint32 Folded = FoldCase(SearchChar);
	for (int32 I = 0; I < N; ++I)
	{
		if (FoldCase(Chars[I]) == Folded)
		{
			Chars[I] = ReplacementChar;
		}
	}
}

// Puts a backslash before each quote that is not already escaped. A backslash escapes the next
// character only when it is not itself escaped, so a"b becomes a\"b, a\"b is unchanged, and a\\"b
// becomes a\\\"b.
FString FString::ReplaceQuotesWithEscapedQuotes() const
{
	FString Result;
	Result.Reserve(Len());
	bool bEscaped = false;
	for (int32 I = 0, N = Len(); I < N; ++I)
	{
		const TCHAR C = Data.GetData()[I];
		if (C == u'"' && !bEscaped)
		{
			Result.AppendChar(u'\\');
		}
		bEscaped = (C == u'\\') && !bEscaped;
		Result.AppendChar(C);
	}
	return Result;
}

FString FString::ReplaceCharWithEscapedChar() const
{
	FString Result;
	Result.Reserve(Len());
	for (int32 I = 0, N = Len(); I < N; ++I)
	{
		const TCHAR C = Data.GetData()[I];
		switch (C)
		{
		case u'\\': Result.Append(TEXT("\\\\"), 2); break;
		case u'\n': Result.Append(TEXT("\\n"), 2); break;
		case u'\r': Result.Append(TEXT("\\r"), 2); break;
		case u'\t': Result.Append(TEXT("\\t"), 2); break;
		case u'\'': Result.Append(TEXT("\\'"), 2); break;
		case u'"': Result.Append(TEXT("\\\""), 2); break;
		default: Result.AppendChar(C); break;
		}
	}
	return Result;
}

// Undoes the six escapes that ReplaceCharWithEscapedChar writes; any other escape, or a trailing
// lone backslash, is copied as it stands.
FString FString::ReplaceEscapedCharWithChar() const
{
	FString Result;
	Result.Reserve(Len());
	const int32 N = Len();
	for (int32 I = 0; I < N; ++I)
	{
		const TCHAR C = Data.GetData()[I];
		if (C == u'\\' && I + 1 < N)
		{
			const TCHAR Next = Data.GetData()[I + 1];
			TCHAR Out = 0;
			switch (Next)
			{
			case u'\\': Out = u'\\'; break;
			case u'n': Out = u'\n'; break;
			case u'r': Out = u'\r'; break;
			case u't': Out = u'\t'; break;
			case u'\'': Out = u'\''; break;
			case u'"': Out = u'"'; break;
			default: break;
			}
			if (Out)
			{
				Result.AppendChar(Out);
				// Skips the escape letter just consumed.
				++I;
				continue;
			}
		}
		Result.AppendChar(C);
	}
	return Result;
}

void FString::TrimStartInline()
{
	int32 Pos = 0;
	const int32 N = Len();
	while (Pos < N && FChar::IsWhitespace(Data.GetData()[Pos]))
	{
		++Pos;
	}
	if (Pos > 0)
	{
		RemoveAt(0, Pos);
	}
}

void FString::TrimEndInline()
{
	int32 End = Len();
	while (End > 0 && FChar::IsWhitespace(Data.GetData()[End - 1]))
	{
		--End;
	}
	if (End < Len())
	{
		RemoveAt(End, Len() - End);
	}
}

void FString::TrimQuotesInline(bool* bQuotesRemoved)
{
	bool bRemoved = false;
	if (Len() > 0 && Data.GetData()[0] == u'"')
	{
		RemoveAt(0, 1);
		bRemoved = true;
	}
	if (Len() > 0 && Data.GetData()[Len() - 1] == u'"')
	{
		RemoveAt(Len() - 1, 1);
		bRemoved = true;
	}
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bRemoved;
	}
}

// Strips the character from both ends at once; a string made only of that character ends up empty,
// because Start meets End.
void FString::TrimCharInline(TCHAR CharacterToTrim, bool* bCharRemoved)
{
	bool bRemoved = false;
	int32 Start = 0;
	int32 End = Len();
	while (Start < End && Data.GetData()[Start] == CharacterToTrim)
	{
		++Start;
	}
	while (End > Start && Data.GetData()[End - 1] == CharacterToTrim)
	{
		--End;
	}
	if (Start > 0 || End < Len())
	{
		*this = Mid(Start, End - Start);
		bRemoved = true;
	}
	if (bCharRemoved)
	{
		*bCharRemoved = bRemoved;
	}
}

void FString::ToUpperInline()
{
	for (int32 I = 0, N = Len(); I < N; ++I)
	{
		Data.GetData()[I] = FChar::ToUpper(Data.GetData()[I]);
	}
}

void FString::ToLowerInline()
{
	for (int32 I = 0, N = Len(); I < N; ++I)
	{
		Data.GetData()[I] = FChar::ToLower(Data.GetData()[I]);
	}
}

FString FString::LeftPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	// A ChCount at or below the current length returns an unchanged copy.
	return Pad > 0 ? ChrN(Pad, u' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	const int32 Pad = ChCount - Len();
	return Pad > 0 ? *this + ChrN(Pad, u' ') : *this;
}

void FString::ReverseString()
{
	const int32 N = Len();
	TCHAR* Chars = Data.GetData();
	for (int32 I = 0; I < N / 2; ++I)
	{
		const TCHAR Tmp = Chars[I];
		Chars[I] = Chars[N - 1 - I];
		Chars[N - 1 - I] = Tmp;
	}
}

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delim, bool bCullEmpty) const
{
	// Adapts the single-delimiter form to the array form.
	const TCHAR* Delims[] = { Delim };
	return ParseIntoArray(OutArray, Delims, 1, bCullEmpty);
}

// Splits on the delimiters, matched exactly. At each position the first matching delimiter in
// array order wins, and null or empty delimiters are skipped. Example: "a,,b" on "," gives a,
// empty, b, or just a and b when bCullEmpty is set. An empty source with bCullEmpty false yields
// one empty element.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* const* DelimArray, int32 NumDelims, bool bCullEmpty) const
{
	// Copy first: OutArray may hold this very string.
	const FString Source(*this);
	OutArray.Reset();
	const TCHAR* Str = *Source;
	const int32 N = Source.Len();
	TArray<int32, FDefaultAllocator> DelimLens;
	for (int32 D = 0; D < NumDelims; ++D)
	{
		DelimLens.Add(DelimArray[D] ? FCString::Strlen(DelimArray[D]) : 0);
	}
	int32 SegmentStart = 0;
	int32 I = 0;
	while (I < N)
	{
		int32 MatchLen = 0;
		for (int32 D = 0; D < NumDelims; ++D)
		{
			const int32 DLen = DelimLens[D];
			if (DLen > 0 && DLen <= N - I && FMemory::Memcmp(Str + I, DelimArray[D], sizeof(TCHAR) * (SIZE_T)DLen) == 0)
			{
				MatchLen = DLen;
				break;
			}
		}
		if (MatchLen > 0)
		{
			if (!bCullEmpty || I > SegmentStart)
			{
				OutArray.Emplace(I - SegmentStart, Str + SegmentStart);
			}
			I += MatchLen;
			SegmentStart = I;
		}
		else
		{
			++I;
		}
	}
	if (!bCullEmpty || N > SegmentStart)
	{
		OutArray.Emplace(N - SegmentStart, Str + SegmentStart);
	}
	return OutArray.Num();
}

int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelim, bool bCullEmpty) const
{
	const TCHAR* Delims[] = { TEXT(" "), TEXT("\t"), TEXT("\r"), TEXT("\n"), ExtraDelim };
	// The extra delimiter counts only when it is non-null and non-empty.
	return ParseIntoArray(OutArray, Delims, ExtraDelim && *ExtraDelim ? 5 : 4, bCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	// "\r\n" comes before "\r" so a CRLF pair ends just one line, not two.
	const TCHAR* Delims[] = { TEXT("\r\n"), TEXT("\r"), TEXT("\n") };
	return ParseIntoArray(OutArray, Delims, 3, bCullEmpty);
}

// Formats with "%f", then drops trailing zeros down to InMinFractionalDigits. Example: 2.0 with 0
// gives "2.000000", which trims to "2." and then "2"; with 2 it gives "2.00"; 1.5 gives "1.5".
FString FString::SanitizeFloat(double InFloat, int32 InMinFractionalDigits)
{
	if (std::isnan(InFloat))
	{
		return FString(TEXT("nan"));
	}
	if (std::isinf(InFloat))
	{
		return FString(InFloat < 0 ? TEXT("-inf") : TEXT("inf"));
	}
	// Negative zero compares equal to 0.0, so assigning 0.0 drops its sign.
	if (InFloat == 0.0)
	{
		InFloat = 0.0; // no "-0.0"
	}
	FString Result = FString::Printf(TEXT("%f"), InFloat);
	int32 DotIndex = INDEX_NONE;
	Result.FindChar(u'.', DotIndex);
	if (DotIndex == INDEX_NONE)
	{
		return Result;
	}
	const int32 MinKeep = DotIndex + 1 + (InMinFractionalDigits > 0 ? InMinFractionalDigits : 0);
	int32 End = Result.Len();
	while (End > MinKeep && Result[End - 1] == u'0')
	{
		--End;
	}
	if (InMinFractionalDigits <= 0 && End == DotIndex + 1)
	{
		--End; // drop a bare '.'
	}
	Result.LeftInline(End);
	// "%f" prints six digits; pad when more were asked for.
	for (int32 Have = End - DotIndex - 1; InMinFractionalDigits > 0 && Have < InMinFractionalDigits; ++Have)
	{
		Result.AppendChar(u'0');
	}
	return Result;
}

// Groups digits in threes from the right, after any sign. Example: -1234567 has SignLen 1 and
// NumDigits 7, so commas go before I=1 and I=4, giving "-1,234,567".
FString FString::FormatAsNumber(int32 InNumber)
{
	const FString Digits = FString::FromInt(InNumber);
	const int32 SignLen = InNumber < 0 ? 1 : 0;
	FString Result(Digits.Left(SignLen));
	const int32 NumDigits = Digits.Len() - SignLen;
	for (int32 I = 0; I < NumDigits; ++I)
	{
		if (I > 0 && (NumDigits - I) % 3 == 0)
		{
			Result.AppendChar(u',');
		}
		Result.AppendChar(Digits[SignLen + I]);
	}
	return Result;
}

FString FString::ChrN(int32 NumCharacters, TCHAR Char)
{
	FString Result;
	// A zero character or a non-positive count gives an empty string.
	if (NumCharacters > 0 && Char)
	{
		Result.Data.AddUninitialized(NumCharacters + 1);
		for (int32 I = 0; I < NumCharacters; ++I)
		{
			Result.Data.GetData()[I] = Char;
		}
		Result.Data.GetData()[NumCharacters] = 0;
	}
	return Result;
}

FString FString::Concat(const TCHAR* A, int32 LenA, const TCHAR* B, int32 LenB)
{
	FString Result;
	// One reservation covers both parts, so the two appends do not reallocate.
	Result.Reserve(LenA + LenB);
	Result.AppendChars(A, LenA);
	Result.AppendChars(B, LenB);
	return Result;
}

uint32 GetTypeHash(const FString& S)
{
	// FNV-1a over the case-folded code units.
	uint32 Hash = 2166136261u;
	const TCHAR* Chars = *S;
	for (int32 I = 0, N = S.Len(); I < N; ++I)
	{
		Hash = (Hash ^ FoldCase(Chars[I])) * 16777619u;
	}
	return Hash;
}

// ---- Lexical conversions -------------------------------------------------------------------------

namespace
{
	template <typename T>
	FString IntegerToString(T Value)
	{
		char Buffer[32];
		// Signed types print through long long and unsigned types through unsigned long long; 32
		// bytes hold the longest 64-bit value, its sign and the terminator.
		const int Length = std::is_signed_v<T> ? std::snprintf(Buffer, sizeof(Buffer), "%lld", (long long)Value) : std::snprintf(Buffer, sizeof(Buffer), "%llu", (unsigned long long)Value);
		return FString(Length, Buffer);
	}

	// Accepts an optional sign followed by one or more digits and nothing else, so whitespace or a
	// bare sign fails. With bAllowSign false a '+' is still allowed but '-' is rejected.
	bool IsWholeInteger(const TCHAR* Buffer, bool bAllowSign)
	{
		if (!Buffer || !*Buffer)
		{
			return false;
		}
		if (*Buffer == u'-' || *Buffer == u'+')
		{
			if (!bAllowSign && *Buffer == u'-')
			{
				return false;
			}
			++Buffer;
		}
		if (!*Buffer)
		{
			return false;
		}
		for (; *Buffer; ++Buffer)
		{
			if (!FChar::IsDigit(*Buffer))
			{
				return false;
			}
		}
		return true;
	}

	bool IsWholeFloat(const TCHAR* Buffer)
	{
		if (!Buffer || !*Buffer)
		{
			return false;
		}
		// sign? digits* (. digits*)? ([eE] sign? digits+)? with at least one mantissa digit
		const TCHAR* P = Buffer;
		if (*P == u'-' || *P == u'+')
		{
			++P;
		}
		bool bDigits = false;
		while (FChar::IsDigit(*P))
		{
			++P;
			bDigits = true;
		}
		if (*P == u'.')
		{
			++P;
			while (FChar::IsDigit(*P))
			{
				++P;
				bDigits = true;
			}
		}
		if (!bDigits)
		{
			return false;
		}
		if (*P == u'e' || *P == u'E')
		{
			++P;
			if (*P == u'-' || *P == u'+')
			{
				++P;
			}
			if (!FChar::IsDigit(*P))
			{
				return false;
			}
			while (FChar::IsDigit(*P))
			{
				++P;
			}
		}
		return *P == 0;
	}
}

FString LexToString(int8 Value) { return IntegerToString(Value); }
FString LexToString(uint8 Value) { return IntegerToString(Value); }
FString LexToString(int16 Value) { return IntegerToString(Value); }
FString LexToString(uint16 Value) { return IntegerToString(Value); }
FString LexToString(int32 Value) { return IntegerToString(Value); }
FString LexToString(uint32 Value) { return IntegerToString(Value); }
FString LexToString(long Value) { return IntegerToString(Value); }
FString LexToString(unsigned long Value) { return IntegerToString(Value); }
FString LexToString(long long Value) { return IntegerToString(Value); }
FString LexToString(unsigned long long Value) { return IntegerToString(Value); }
FString LexToString(float Value) { return FString::Printf(TEXT("%f"), Value); }
FString LexToString(double Value) { return FString::Printf(TEXT("%f"), Value); }

// Every parser checks the whole text first and leaves OutValue untouched on failure.
bool LexTryParseString(int32& OutValue, const TCHAR* Buffer)
{
	if (!IsWholeInteger(Buffer, true))
	{
		return false;
	}
	// Parses into int64 so out-of-range text such as "3000000000" can be caught before narrowing.
	const int64 Value = FCString::Strtoi64(Buffer, nullptr, 10);
	if (Value < MIN_int32 || Value > MAX_int32)
	{
		return false;
	}
	OutValue = (int32)Value;
	return true;
}

bool LexTryParseString(int64& OutValue, const TCHAR* Buffer)
{
	if (!IsWholeInteger(Buffer, true))
	{
		return false;
	}
	OutValue = FCString::Strtoi64(Buffer, nullptr, 10);
	return true;
}

bool LexTryParseString(uint32& OutValue, const TCHAR* Buffer)
{
	if (!IsWholeInteger(Buffer, false))
	{
		return false;
	}
	const uint64 Value = FCString::Strtoui64(Buffer, nullptr, 10);
	if (Value > MAX_uint32)
	{
		return false;
	}
	OutValue = (uint32)Value;
	return true;
}

bool LexTryParseString(uint64& OutValue, const TCHAR* Buffer)
{
	if (!IsWholeInteger(Buffer, false))
	{
		return false;
	}
	OutValue = FCString::Strtoui64(Buffer, nullptr, 10);
	return true;
}

bool LexTryParseString(double& OutValue, const TCHAR* Buffer)
{
	if (!IsWholeFloat(Buffer))
	{
		return false;
	}
	OutValue = FCString::Atod(Buffer);
	return true;
}

bool LexTryParseString(float& OutValue, const TCHAR* Buffer)
{
	double Value = 0.0;
	// Parses as double, then narrows to float.
	if (!LexTryParseString(Value, Buffer))
	{
		return false;
	}
	OutValue = (float)Value;
	return true;
}

// Words match case-insensitively, digits exactly; any other text, such as "2", fails.
bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
	if (!Buffer)
	{
		return false;
	}
	if (FCString::Stricmp(Buffer, TEXT("true")) == 0 || FCString::Stricmp(Buffer, TEXT("yes")) == 0 || FCString::Stricmp(Buffer, TEXT("on")) == 0 || FCString::Strcmp(Buffer, TEXT("1")) == 0)
	{
		OutValue = true;
		return true;
	}
	if (FCString::Stricmp(Buffer, TEXT("false")) == 0 || FCString::Stricmp(Buffer, TEXT("no")) == 0 || FCString::Stricmp(Buffer, TEXT("off")) == 0 || FCString::Strcmp(Buffer, TEXT("0")) == 0)
	{
		OutValue = false;
		return true;
	}
	return false;
}
