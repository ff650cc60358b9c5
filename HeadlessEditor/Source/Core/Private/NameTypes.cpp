/*
 * Interns name text into two process-wide tables and builds FName values from them. One table
 * folds case and gives each name its comparison Index. The other keeps exact spellings and gives
 * the DisplayIndex used for all text output, so "actor" and "Actor" compare equal yet print as
 * typed. Constructors split a trailing "_N" into the internal Number, find the comparison entry,
 * then look up or add the spelling; whenever one sets Index 0 ("None") it sets DisplayIndex 0 too.
 * NameToDisplayString is a separate helper that turns identifier-style text into spaced,
 * capitalised words.
 */
#include "UObject/NameTypes.h"

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <vector>

namespace
{
	FORCEINLINE uint32 FoldCase(TCHAR C)
	{
		// Hashing and comparison share this fold, so names that differ only in case hash alike and
		// compare equal.
		return UE::Core::Private::ToLowerChar((uint32)C);
	}

	uint32 HashNameText(const TCHAR* Text, int32 Len, bool bCaseSensitive = false)
	{
		uint32 Hash = 2166136261u;
		for (int32 I = 0; I < Len; ++I)
		{
			Hash = (Hash ^ (bCaseSensitive ? (uint32)Text[I] : FoldCase(Text[I]))) * 16777619u;
		}
		// Zero marks an empty FSlot, so a real hash of zero is moved to 1; Find and Insert rely on
		// no stored hash being 0.
		return Hash ? Hash : 1;
	}

	bool TextEqualsExactly(const TCHAR* A, int32 LenA, const TCHAR* B, int32 LenB)
	{
		if (LenA != LenB)
		{
			return false;
		}
		for (int32 I = 0; I < LenA; ++I)
		{
			if (A[I] != B[I])
			{
				return false;
			}
		}
		return true;
	}

	bool TextEqualsIgnoreCase(const TCHAR* A, int32 LenA, const TCHAR* B, int32 LenB)
	{
		if (LenA != LenB)
		{
			return false;
		}
		for (int32 I = 0; I < LenA; ++I)
		{
			if (A[I] != B[I] && FoldCase(A[I]) != FoldCase(B[I]))
			{
				return false;
			}
		}
		return true;
	}

	/**
	 * A process-wide name table: the case-insensitive one (comparison entries) or the spelling one
	 * (display entries). Entries are never removed; their storage never moves (chunks), so readers
	 * can use an entry's text without a lock once they hold its index.
	 */
	class FNameTable
	{
	public:
		static FNameTable& Get()
		{
			// Deliberately never destroyed: names are used by statics of every module until exit.
			static FNameTable* Table = new FNameTable(false);
			return *Table;
		}

		static FNameTable& GetSpellings()
		{
			static FNameTable* Table = new FNameTable(true);
			return *Table;
		}

		// Returns the entry index, or MAX_uint32 when the text is absent and bAdd is false. Hits
		// take only the shared lock. On a miss the lookup is repeated under the exclusive lock,
		// because another thread may have added the same text in between and adding without that
		// second look would create a duplicate entry.
		uint32 FindOrAdd(const TCHAR* Text, int32 Len, bool bAdd)
		{
			const uint32 Hash = HashNameText(Text, Len, bCaseSensitive);
			{
				std::shared_lock<std::shared_mutex> Lock(Mutex);
				const uint32 Found = Find(Text, Len, Hash);
				if (Found != MAX_uint32 || !bAdd)
				{
					return Found;
				}
			}
			std::unique_lock<std::shared_mutex> Lock(Mutex);
			const uint32 Found = Find(Text, Len, Hash);
			if (Found != MAX_uint32)
			{
				return Found;
			}
			return Add(Text, Len, Hash);
		}

		// Reads without the lock: the acquire load pairs with the release store in Add that
		// published the chunk. Index 20000 reads chunk 1, slot 3616.
		const FString& GetText(uint32 Index) const
		{
			FString* Chunk = Chunks[Index >> ChunkBits].load(std::memory_order_acquire);
			return Chunk[Index & (ChunkSize - 1)];
		}

	private:
		static constexpr uint32 ChunkBits = 14;
		static constexpr uint32 ChunkSize = 1u << ChunkBits;
		// 4096 chunks of 16384 entries cap a table at 67,108,864 names.
		static constexpr uint32 MaxChunks = 4096;

		struct FSlot
		{
			uint32 Hash = 0; // 0 = empty
			uint32 Index = 0;
		};

		explicit FNameTable(bool bInCaseSensitive)
			: bCaseSensitive(bInCaseSensitive)
		{
			// The slot count must stay a power of two, because Find and Insert wrap with size - 1
			// as a mask.
			Slots.resize(1024);
			// Index 0 is "None": FName(TEXT("None")) is NAME_None.
			Add(TEXT("None"), 4, HashNameText(TEXT("None"), 4, bCaseSensitive));
		}

		// Linear probing from Hash & Mask. Add keeps the table under three quarters full, so an
		// empty slot always ends the loop. The full hash is compared before the text, which skips
		// most string compares.
		uint32 Find(const TCHAR* Text, int32 Len, uint32 Hash) const
		{
			const uint32 Mask = (uint32)Slots.size() - 1;
			for (uint32 Pos = Hash & Mask;; Pos = (Pos + 1) & Mask)
			{
				const FSlot& Slot = Slots[Pos];
				if (Slot.Hash == 0)
				{
					return MAX_uint32;
				}
				if (Slot.Hash == Hash)
				{
					const FString& Existing = GetText(Slot.Index);
					if (bCaseSensitive ? TextEqualsExactly(*Existing, Existing.Len(), Text, Len) : TextEqualsIgnoreCase(*Existing, Existing.Len(), Text, Len))
					{
						return Slot.Index;
					}
				}
			}
		}

		// Runs under the exclusive lock taken by FindOrAdd, or in the constructor. A chunk is
		// allocated the first time an index falls in it and is never freed or moved.
		uint32 Add(const TCHAR* Text, int32 Len, uint32 Hash)
		{
			const uint32 Index = NumEntries;
			const uint32 ChunkIndex = Index >> ChunkBits;
			checkf(ChunkIndex < MaxChunks, TEXT("Name table is full"));
			FString* Chunk = Chunks[ChunkIndex].load(std::memory_order_relaxed);
			if (!Chunk)
			{
				Chunk = new FString[ChunkSize];
				Chunks[ChunkIndex].store(Chunk, std::memory_order_release);
			}
			Chunk[Index & (ChunkSize - 1)] = FString(Len, Text);
			++NumEntries;

			// Grows before inserting so the load stays below 3/4: with 1024 slots, the add that
			// brings NumEntries to 768 first doubles the table to 2048.
			if ((NumEntries + 1) * 4 > Slots.size() * 3)
			{
				Rehash(Slots.size() * 2);
			}
			Insert(Hash, Index);
			return Index;
		}

		void Insert(uint32 Hash, uint32 Index)
		{
			const uint32 Mask = (uint32)Slots.size() - 1;
			uint32 Pos = Hash & Mask;
			while (Slots[Pos].Hash != 0)
			{
				Pos = (Pos + 1) & Mask;
			}
			Slots[Pos].Hash = Hash;
			Slots[Pos].Index = Index;
		}

		void Rehash(size_t NewSize)
		{
			std::vector<FSlot> Old;
			Old.swap(Slots);
			Slots.resize(NewSize);
			for (const FSlot& Slot : Old)
			{
				if (Slot.Hash != 0)
				{
					Insert(Slot.Hash, Slot.Index);
				}
			}
		}

		const bool bCaseSensitive;
		mutable std::shared_mutex Mutex;
		std::vector<FSlot> Slots;
		std::atomic<FString*> Chunks[MaxChunks] = {};
		uint32 NumEntries = 0;
	};

	/** Splits "Base_N" into Base and the internal number N + 1; 0 when there is no number. */
	int32 SplitNumber(const TCHAR* Text, int32& Len)
	{
		int32 Digits = 0;
		while (Digits < Len && FChar::IsDigit(Text[Len - 1 - Digits]))
		{
			++Digits;
		}
		const int32 UnderscorePos = Len - Digits - 1;
		// The underscore needs at least one character before it, so "_5" stays plain text; more
		// than 10 digits are refused before any conversion.
		if (Digits == 0 || Digits > 10 || UnderscorePos < 1 || Text[UnderscorePos] != u'_')
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		if (Digits > 1 && Text[UnderscorePos + 1] == u'0')
		{
			return NAME_NO_NUMBER_INTERNAL; // "Name_01" keeps its text
		}
		int64 Value = 0;
		for (int32 I = UnderscorePos + 1; I < Len; ++I)
		{
			Value = Value * 10 + (Text[I] - u'0');
		}
		// Values at or above MAX_int32 keep their text, because the internal form is one larger.
		if (Value >= MAX_int32)
		{
			return NAME_NO_NUMBER_INTERNAL;
		}
		// Shortens the caller's Len so only the base is interned. "Actor_12" gives Len 5 ("Actor")
		// and value 12. "Actor_0" also splits, since only multi-digit numbers with a leading zero
		// are refused.
		Len = UnderscorePos;
		return (int32)NAME_EXTERNAL_TO_INTERNAL(Value);
	}
}

FName::FName(const TCHAR* Name, EFindName FindType)
	: FName(FStringView(Name), FindType)
{
}

FName::FName(const ANSICHAR* Name, EFindName FindType)
	: FName(FString(Name), FindType)
{
}

FName::FName(FStringView Name, EFindName FindType)
{
	int32 Len = Name.Len();
	// Empty text leaves every member at its default.
	if (Len == 0)
	{
		return;
	}
	const int32 InternalNumber = SplitNumber(Name.GetData(), Len);
	// The base without its "_N" suffix is what gets interned, so "Actor_1" and "Actor_2" share one
	// Index.
	const uint32 Found = FNameTable::Get().FindOrAdd(Name.GetData(), Len, FindType == FNAME_Add);
	if (Found == MAX_uint32)
	{
		return; // FNAME_Find of an unknown name: None
	}
	Index = Found;
	// The spelling table always adds, even for FNAME_Find, so a name found under a new casing
	// still records that casing for display.
	DisplayIndex = Found == 0 ? 0 : FNameTable::GetSpellings().FindOrAdd(Name.GetData(), Len, true);
	Number = InternalNumber;
}

FName::FName(FNameEntryId InIndex, int32 InNumber)
	: Index(InIndex.Value)
	, Number(InNumber)
{
	// The spelling of a bare comparison entry is the one that entry was first made with.
	const FString& Text = FNameTable::Get().GetText(Index);
	DisplayIndex = Index == 0 ? 0 : FNameTable::GetSpellings().FindOrAdd(*Text, Text.Len(), true);
}

FName::FName(const TCHAR* Name, int32 InNumber, EFindName FindType)
	: FName(FStringView(Name), InNumber, FindType)
{
}

FName::FName(FStringView Name, int32 InNumber, EFindName FindType)
{
	// Unlike the constructor without a number, no "_N" is split off: the text is interned whole
	// and InNumber is used as given. An empty name still takes InNumber, but an FNAME_Find miss
	// leaves Number unset.
	if (Name.Len() == 0)
	{
		Number = InNumber;
		return;
	}
	const uint32 Found = FNameTable::Get().FindOrAdd(Name.GetData(), Name.Len(), FindType == FNAME_Add);
	if (Found == MAX_uint32)
	{
		return;
	}
	Index = Found;
	DisplayIndex = Found == 0 ? 0 : FNameTable::GetSpellings().FindOrAdd(Name.GetData(), Name.Len(), true);
	Number = InNumber;
}

const TCHAR* FName::GetPlainNameChars() const
{
	return *FNameTable::GetSpellings().GetText(DisplayIndex);
}

FString FName::GetPlainNameString() const
{
	return FNameTable::GetSpellings().GetText(DisplayIndex);
}

void FName::AppendString(FString& Out) const
{
	Out.Append(FNameTable::GetSpellings().GetText(DisplayIndex));
	// "_N" is appended only when a number is present, converted back from the internal form.
	if (Number != NAME_NO_NUMBER_INTERNAL)
	{
		Out.AppendChar(u'_');
		Out.AppendInt(NAME_INTERNAL_TO_EXTERNAL(Number));
	}
}

void FName::ToString(FString& Out) const
{
	Out.Reset();
	AppendString(Out);
}

FString FName::ToString() const
{
	// An unnumbered name skips building a new string and returns the spelling directly.
	if (Number == NAME_NO_NUMBER_INTERNAL)
	{
		return FNameTable::GetSpellings().GetText(DisplayIndex);
	}
	FString Result;
	AppendString(Result);
	return Result;
}

bool FName::operator==(const TCHAR* Other) const
{
	if (!Other)
	{
		return IsNone();
	}
	// Compares the full text, including any "_N" suffix, ignoring case.
	return ToString().Equals(Other, ESearchCase::IgnoreCase);
}

int32 FName::Compare(const FName& Other) const
{
	// Equal indices mean equal text ignoring case, so only the numbers decide; otherwise the
	// spellings are compared ignoring case first.
	if (Index != Other.Index)
	{
		const int32 TextResult = GetPlainNameString().Compare(Other.GetPlainNameString(), ESearchCase::IgnoreCase);
		if (TextResult != 0)
		{
			return TextResult;
		}
	}
	return Number < Other.Number ? -1 : (Number > Other.Number ? 1 : 0);
}

// "ActorsToIgnore" becomes "Actors To Ignore" in the first pass and "Actors to Ignore" in the
// second. With bIsBool, "bIsXXSmall" loses its leading b and becomes "Is XXSmall".
FString FName::NameToDisplayString(const FString& InDisplayName, bool bIsBool)
{
	const int32 Len = InDisplayName.Len();
	const TCHAR* Chars = *InDisplayName;
	int32 Start = 0;
	// The b is dropped only for bools, and only when a capital follows, so "bold" keeps it.
	if (bIsBool && Len > 1 && Chars[0] == u'b' && FChar::IsUpper(Chars[1]))
	{
		Start = 1;
	}
	FString Result;
	Result.Reserve(Len + 8);
	// Capitals and digits that follow each other stay together ("XXSmall", "Radius 2D"); a new word
	// starts at a capital or digit after a lower-case letter; underscores become spaces.
	bool bInRun = false;
	bool bCapitalizeNext = true;
	for (int32 I = Start; I < Len; ++I)
	{
		TCHAR C = Chars[I];
		// A run of separators becomes one space and none is written at the start. bInRun is set so
		// a following capital adds no second space, and the next character is capitalised:
		// "my_value" becomes "My Value".
		if (C == u'_' || C == u' ')
		{
			if (!Result.IsEmpty() && Result[Result.Len() - 1] != u' ')
			{
				Result.AppendChar(u' ');
			}
			bInRun = true;
			bCapitalizeNext = true;
			continue;
		}
		const bool bUpperOrDigit = FChar::IsUpper(C) || FChar::IsDigit(C);
		if (bUpperOrDigit && !bInRun)
		{
			if (!Result.IsEmpty() && Result[Result.Len() - 1] != u' ' && Result[Result.Len() - 1] != u'(')
			{
				Result.AppendChar(u' ');
			}
			bInRun = true;
		}
		else if (FChar::IsLower(C))
		{
			bInRun = false;
		}
		if (bCapitalizeNext)
		{
			C = FChar::ToUpper(C);
			bCapitalizeNext = false;
		}
		Result.AppendChar(C);
	}

	// Short joining words inside a name read in lower case ("Actors to Ignore"); the first word keeps its capital.
	static const TCHAR* const JoiningWords[] = {u"In", u"As", u"To", u"Or", u"At", u"On", u"If", u"Be", u"By", u"The", u"For", u"And"};
	int32 WordStart = 0;
	// Runs to Len inclusive so the last word is checked too; WordStart > 0 skips the first word.
	for (int32 I = 0; I <= Result.Len(); ++I)
	{
		if (I < Result.Len() && Result[I] != u' ')
		{
			continue;
		}
		const int32 WordLen = I - WordStart;
		if (WordStart > 0 && WordLen > 0)
		{
			for (const TCHAR* Word : JoiningWords)
			{
				// The match is case-sensitive and must cover the whole word, so only capitalised
				// joining words change.
				if (FCString::Strlen(Word) == WordLen && FCString::Strncmp(&Result[WordStart], Word, WordLen) == 0)
				{
					Result[WordStart] = FChar::ToLower(Result[WordStart]);
					break;
				}
			}
		}
		WordStart = I + 1;
	}
	return Result;
}
