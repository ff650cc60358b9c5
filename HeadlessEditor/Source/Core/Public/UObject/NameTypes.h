// FName: an interned, case-insensitive name with an optional number suffix ("Actor_3").
//
// Names are kept in process-wide, thread-safe tables. Comparison and hashing ignore case; each
// name also keeps the spelling it was made from, which ToString gives back (as the engine's editor
// builds do), so FName(TEXT("object")) reads "object" even after FName(TEXT("Object")) was made.
// A trailing "_N" (N without leading zeros) is stored as the number N + 1, as in the engine, so
// "Cube_2" is base "Cube" with number 3.
#pragma once

#include "CoreTypes.h"
#include "Containers/StringView.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

enum EName : uint32
{
	NAME_None = 0,
};

enum EFindName
{
	FNAME_Find,
	FNAME_Add,
};

#define NAME_NO_NUMBER_INTERNAL 0
#define NAME_INTERNAL_TO_EXTERNAL(x) ((x) - 1)
#define NAME_EXTERNAL_TO_INTERNAL(x) ((x) + 1)
#define NAME_NO_NUMBER NAME_INTERNAL_TO_EXTERNAL(NAME_NO_NUMBER_INTERNAL)
enum { NAME_SIZE = 1024 };

/** Index of an entry in the name table. */
struct FNameEntryId
{
	uint32 Value = 0;

	bool IsNone() const { return Value == 0; }
	uint32 ToUnstableInt() const { return Value; }
	bool operator==(FNameEntryId Other) const { return Value == Other.Value; }
	bool operator!=(FNameEntryId Other) const { return Value != Other.Value; }
	bool operator<(FNameEntryId Other) const { return Value < Other.Value; }
	friend uint32 GetTypeHash(FNameEntryId Id) { return Id.Value; }
};

class FName
{
public:
	FORCEINLINE FName() = default;
	FORCEINLINE FName(EName) {}
	FORCEINLINE FName(EName, int32 InNumber) : Number(InNumber) {}
	CORE_API FName(FNameEntryId InIndex, int32 InNumber);

	CORE_API FName(const TCHAR* Name, EFindName FindType = FNAME_Add);
	CORE_API FName(const ANSICHAR* Name, EFindName FindType = FNAME_Add);
	CORE_API FName(FStringView Name, EFindName FindType = FNAME_Add);
	FName(const FString& Name, EFindName FindType = FNAME_Add) : FName(FStringView(Name), FindType) {}
	/** A name with an explicit (internal) number; the text is not split at '_'. */
	CORE_API FName(const TCHAR* Name, int32 InNumber, EFindName FindType = FNAME_Add);
	CORE_API FName(FStringView Name, int32 InNumber, EFindName FindType = FNAME_Add);
	/** Another name with a new number. */
	FORCEINLINE FName(FName Other, int32 InNumber) : Index(Other.Index), DisplayIndex(Other.DisplayIndex), Number(InNumber) {}

	FORCEINLINE bool IsNone() const { return Index == 0 && Number == NAME_NO_NUMBER_INTERNAL; }
	FORCEINLINE bool IsValid() const { return true; }
	FORCEINLINE int32 GetNumber() const { return Number; }
	FORCEINLINE void SetNumber(int32 NewNumber) { Number = NewNumber; }
	FORCEINLINE FNameEntryId GetComparisonIndex() const { return FNameEntryId{ Index }; }
	FORCEINLINE FNameEntryId GetDisplayIndex() const { return FNameEntryId{ DisplayIndex }; }

	/** The full text, with the "_N" suffix when the name has a number. */
	CORE_API FString ToString() const;
	CORE_API void ToString(FString& Out) const;
	/** Appends the full text to Out. */
	CORE_API void AppendString(FString& Out) const;
	/** The text without the number suffix. */
	CORE_API FString GetPlainNameString() const;
	/** Pointer to the stored text without the number suffix (valid for the process lifetime). */
	CORE_API const TCHAR* GetPlainNameChars() const;

	FORCEINLINE bool IsEqual(const FName& Other) const { return Index == Other.Index && Number == Other.Number; }
	FORCEINLINE bool operator==(FName Other) const { return IsEqual(Other); }
	FORCEINLINE bool operator==(EName Other) const { return IsEqual(FName(Other)); }
	/** Case-insensitive comparison with text. */
	CORE_API bool operator==(const TCHAR* Other) const;
	bool operator==(const FString& Other) const { return *this == *Other; }

	/** Lexical comparison ignoring case: negative, zero or positive. */
	CORE_API int32 Compare(const FName& Other) const;
	FORCEINLINE bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	FORCEINLINE bool FastLess(const FName& Other) const { return Index < Other.Index || (Index == Other.Index && Number < Other.Number); }
	FORCEINLINE bool operator<(const FName& Other) const { return Compare(Other) < 0; }

	/** "bIsActiveFlag" -> "Is Active Flag" (and "MyName_0" -> "My Name 0") for display. */
	CORE_API static FString NameToDisplayString(const FString& InDisplayName, bool bIsBool);

	friend FORCEINLINE uint32 GetTypeHash(FName Name) { return Name.Index * 0x9E3779B1u + (uint32)Name.Number; }

private:
	/** Entry of the case-insensitive table: what comparisons and hashes use. */
	uint32 Index = 0;
	/** Entry of the spelling table: what ToString gives back. */
	uint32 DisplayIndex = 0;
	int32 Number = NAME_NO_NUMBER_INTERNAL;
};

FORCEINLINE FString LexToString(const FName& Name) { return Name.ToString(); }
FORCEINLINE void LexFromString(FName& Name, const TCHAR* Str) { Name = FName(Str); }

/** Sort predicates. */
struct FNameLexicalLess
{
	bool operator()(const FName& A, const FName& B) const { return A.LexicalLess(B); }
};
struct FNameFastLess
{
	bool operator()(const FName& A, const FName& B) const { return A.FastLess(B); }
};

/** A name given as text and made into an FName when used. */
class FLazyName
{
public:
	explicit FLazyName(const TCHAR* InName) : Text(InName) {}
	operator FName() const { return Resolve(); }
	FName Resolve() const { return FName(Text); }

private:
	const TCHAR* Text;
};
