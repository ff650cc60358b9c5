// FText: display text. Immutable and cheap to copy; may carry a localisation namespace and key
// (LOCTEXT/NSLOCTEXT). The headless editor has one culture (invariant English formatting).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Internationalization.h"
#include "Misc/Optional.h"
#include "UObject/NameTypes.h"

#include <memory>
#include <type_traits>

// Passed to EqualTo and CompareTo; Default is the level both use when none is given.
enum class ETextComparisonLevel
{
	Default,
	Primary,
	Secondary,
	Tertiary,
	Quaternary,
	Quinary,
};

// Chosen per call through FNumberFormattingOptions::RoundingMode, whose default is HalfToEven.
enum ERoundingMode
{
	HalfToEven,
	HalfFromZero,
	HalfToZero,
	FromZero,
	ToZero,
	ToNegativeInfinity,
	ToPositiveInfinity,
};

/** Number formatting (AsNumber): grouping separators and fractional digit limits. */
struct FNumberFormattingOptions
{
	// These defaults give grouping on, at least one integral digit and zero to three fractional
	// digits, which AsNumber's "1,234.568" example follows.
	bool AlwaysSign = false;
	bool UseGrouping = true;
	ERoundingMode RoundingMode = HalfToEven;
	int32 MinimumIntegralDigits = 1;
	int32 MaximumIntegralDigits = 324;
	int32 MinimumFractionalDigits = 0;
	int32 MaximumFractionalDigits = 3;

	// Each setter returns *this so that calls chain, as DefaultNoGrouping does with
	// FNumberFormattingOptions().SetUseGrouping(false).
	FNumberFormattingOptions& SetAlwaysSign(bool bValue) { AlwaysSign = bValue; return *this; }
	FNumberFormattingOptions& SetUseGrouping(bool bValue) { UseGrouping = bValue; return *this; }
	FNumberFormattingOptions& SetRoundingMode(ERoundingMode Value) { RoundingMode = Value; return *this; }
	FNumberFormattingOptions& SetMinimumIntegralDigits(int32 Value) { MinimumIntegralDigits = Value; return *this; }
	FNumberFormattingOptions& SetMaximumIntegralDigits(int32 Value) { MaximumIntegralDigits = Value; return *this; }
	FNumberFormattingOptions& SetMinimumFractionalDigits(int32 Value) { MinimumFractionalDigits = Value; return *this; }
	FNumberFormattingOptions& SetMaximumFractionalDigits(int32 Value) { MaximumFractionalDigits = Value; return *this; }

	// The function-local static is built once, on the first call, with thread-safe initialisation.
	// It is returned by reference, so its address can be passed as AsNumber's Options pointer.
	static const FNumberFormattingOptions& DefaultWithGrouping()
	{
		static const FNumberFormattingOptions Options;
		return Options;
	}
	static const FNumberFormattingOptions& DefaultNoGrouping()
	{
		// Differs from DefaultWithGrouping only in UseGrouping being false.
		static const FNumberFormattingOptions Options = FNumberFormattingOptions().SetUseGrouping(false);
		return Options;
	}
};

// These forward declarations let FText declare Format before the classes are complete. The named
// form maps an argument name to its value; the ordered form is indexed by position, as in {0} and
// {1}.
class FFormatArgumentValue;
class FTextFormat;
typedef TMap<FString, FFormatArgumentValue> FFormatNamedArguments;
typedef TArray<FFormatArgumentValue> FFormatOrderedArguments;

// Holds only a shared pointer to const FData. A copy therefore shares the same data and costs only
// a reference-count change, and IdenticalTo compares these pointers.
class FText
{
public:
	/** The empty text. */
	CORE_API FText();
	// Copies share Data. A moved-from text is left with a null Data pointer, since that is what
	// moving a std::shared_ptr does.
	FText(const FText&) = default;
	FText(FText&&) noexcept = default;
	FText& operator=(const FText&) = default;
	FText& operator=(FText&&) noexcept = default;

	CORE_API static const FText& GetEmpty();

	/** Text from a string, not localised (culture invariant). */
	CORE_API static FText FromString(const FString& String);
	CORE_API static FText FromString(FString&& String);
	CORE_API static FText FromStringView(FStringView String);
	CORE_API static FText FromName(const FName& Val);
	CORE_API static FText AsCultureInvariant(const FString& String);
	CORE_API static FText AsCultureInvariant(FString&& String);
	CORE_API static FText AsCultureInvariant(FText Text);
	/** What LOCTEXT/NSLOCTEXT make: localisable text with its namespace and key. */
	CORE_API static FText AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* String);

	/** Number as text: "1,234", "1,234.568" (at most three fractional digits by default). */
	CORE_API static FText AsNumber(double Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(float Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(int8 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(int16 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(int32 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(int64 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(uint8 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(uint16 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(uint32 Val, const FNumberFormattingOptions* const Options = nullptr);
	CORE_API static FText AsNumber(uint64 Val, const FNumberFormattingOptions* const Options = nullptr);
	// long long is listed apart from int64 so that a long long argument matches exactly, whether
	// or not int64 names that same type.
	CORE_API static FText AsNumber(long long Val, const FNumberFormattingOptions* const Options = nullptr);
	/** "50%" for 0.5. */
	CORE_API static FText AsPercent(double Val, const FNumberFormattingOptions* const Options = nullptr);

	/** Replaces {0}, {1}... by the ordered arguments and {Name} by the named ones; `{ escapes a brace. */
	CORE_API static FText Format(FTextFormat Fmt, const FFormatNamedArguments& InArguments);
	CORE_API static FText Format(FTextFormat Fmt, const FFormatOrderedArguments& InArguments);
	// The constraint drops this overload when any argument is a ready-made FFormatOrderedArguments
	// or FFormatNamedArguments. Such a container then reaches the non-template Format overloads
	// instead of being wrapped as a single argument.
	template <typename... ArgTypes>
		requires((!std::is_same_v<std::decay_t<ArgTypes>, FFormatOrderedArguments> && !std::is_same_v<std::decay_t<ArgTypes>, FFormatNamedArguments>) && ...)
	static FText Format(FTextFormat Fmt, ArgTypes&&... Args);
	template <typename... ArgTypes>
	static FText FormatOrdered(FTextFormat Fmt, ArgTypes&&... Args);
	/** FormatNamed(Fmt, TEXT("Name"), Value, TEXT("Other"), OtherValue, ...). */
	template <typename... ArgTypes>
	static FText FormatNamed(FTextFormat Fmt, ArgTypes&&... Args);

	CORE_API static FText Join(const FText& Delimiter, const TArray<FText>& Args);
	CORE_API static FText TrimPrecedingAndTrailing(const FText& Text);
	CORE_API static FText TrimPreceding(const FText& Text);
	CORE_API static FText TrimTrailing(const FText& Text);

	/** The display string. */
	CORE_API const FString& ToString() const;
	CORE_API const FString& BuildSourceString() const;
	CORE_API bool IsEmpty() const;
	CORE_API bool IsEmptyOrWhitespace() const;
	CORE_API bool IsNumeric() const;
	CORE_API bool IsCultureInvariant() const;
	CORE_API bool IsTransient() const;
	// Always false: no text here comes from a string table.
	CORE_API bool IsFromStringTable() const { return false; }
	CORE_API bool ShouldGatherForLocalization() const;
	CORE_API FText ToLower() const;
	CORE_API FText ToUpper() const;

	CORE_API bool EqualTo(const FText& Other, const ETextComparisonLevel ComparisonLevel = ETextComparisonLevel::Default) const;
	CORE_API bool EqualToCaseIgnored(const FText& Other) const;
	CORE_API int32 CompareTo(const FText& Other, const ETextComparisonLevel ComparisonLevel = ETextComparisonLevel::Default) const;
	CORE_API int32 CompareToCaseIgnored(const FText& Other) const;
	/** Same underlying text object (not a text comparison). */
	bool IdenticalTo(const FText& Other) const { return Data == Other.Data; }

	// Orders texts ascending by CompareTo at the Default level, for use as a sort predicate.
	struct FSortPredicate
	{
		bool operator()(const FText& A, const FText& B) const { return A.CompareTo(B) < 0; }
	};

	/** Implementation detail (defined in Text.cpp). */
	struct FData;

private:
	friend class FTextInspector;
	// Only FText's own members and its friend FTextInspector can wrap or read FData; the pointer
	// is moved in, not copied.
	explicit FText(std::shared_ptr<const FData> InData) : Data(MoveTemp(InData)) {}
	std::shared_ptr<const FData> Data;
};

/** Read-only access to what a text was made from. */
class FTextInspector
{
public:
	/** The localisation namespace (LOCTEXT/NSLOCTEXT texts only). */
	CORE_API static TOptional<FString> GetNamespace(const FText& Text);
	CORE_API static TOptional<FString> GetKey(const FText& Text);
	CORE_API static const FString* GetSourceString(const FText& Text);
	CORE_API static const FString& GetDisplayString(const FText& Text);
};

/** A value for FText::Format: a text or a number. */
class FFormatArgumentValue
{
public:
	// Says which member holds the value; Float and Double both live in DoubleValue.
	enum class EType : uint8
	{
		Int,
		UInt,
		Float,
		Double,
		Text,
	};

	FFormatArgumentValue() : Type(EType::Text) {}
	FFormatArgumentValue(const FText& Value) : Type(EType::Text), TextValue(Value) {}
	FFormatArgumentValue(FText&& Value) : Type(EType::Text), TextValue(MoveTemp(Value)) {}
	FFormatArgumentValue(int32 Value) : Type(EType::Int), IntValue(Value) {}
	FFormatArgumentValue(int64 Value) : Type(EType::Int), IntValue(Value) {}
	// long long and unsigned long long are cast into the 64-bit fields so they match exactly, as
	// with AsNumber.
	FFormatArgumentValue(long long Value) : Type(EType::Int), IntValue((int64)Value) {}
	FFormatArgumentValue(uint32 Value) : Type(EType::UInt), UIntValue(Value) {}
	FFormatArgumentValue(uint64 Value) : Type(EType::UInt), UIntValue(Value) {}
	FFormatArgumentValue(unsigned long long Value) : Type(EType::UInt), UIntValue((uint64)Value) {}
	// A float is widened into DoubleValue but tagged Float, and GetFloatValue narrows it back, so
	// the original float comes out unchanged.
	FFormatArgumentValue(float Value) : Type(EType::Float), DoubleValue(Value) {}
	FFormatArgumentValue(double Value) : Type(EType::Double), DoubleValue(Value) {}

	EType GetType() const { return Type; }
	// The getters do not check Type. Asking for the wrong kind returns that field's initial zero
	// or empty text: GetIntValue on a value built from 2.5 gives 0.
	int64 GetIntValue() const { return IntValue; }
	uint64 GetUIntValue() const { return UIntValue; }
	float GetFloatValue() const { return (float)DoubleValue; }
	double GetDoubleValue() const { return DoubleValue; }
	const FText& GetTextValue() const { return TextValue; }

	/** The value as it appears in formatted text. */
	CORE_API FString ToFormattedString() const;

private:
	// Every field exists in each value; only the one named by Type is set, and the rest keep their
	// defaults.
	EType Type;
	int64 IntValue = 0;
	uint64 UIntValue = 0;
	double DoubleValue = 0.0;
	FText TextValue;
};

/** One named argument (for initializer lists of named arguments). */
struct FFormatArgumentData
{
	// ArgumentName is the name used inside braces in the pattern, so Count matches {Count}.
	FString ArgumentName;
	FFormatArgumentValue ArgumentValue;
};

/** A format pattern for FText::Format. */
class FTextFormat
{
public:
	FTextFormat() = default;
	// Not explicit, so a LOCTEXT result or any FText can be passed where an FTextFormat is
	// expected.
	FTextFormat(const FText& InText) : SourceText(InText) {}
	static FTextFormat FromString(const FString& InString) { return FTextFormat(FText::FromString(InString)); }
	const FText& GetSourceText() const { return SourceText; }
	// Always true: the pattern is not checked when the format is built.
	bool IsValid() const { return true; }

private:
	FText SourceText;
};

template <typename... ArgTypes>
	requires((!std::is_same_v<std::decay_t<ArgTypes>, FFormatOrderedArguments> && !std::is_same_v<std::decay_t<ArgTypes>, FFormatNamedArguments>) && ...)
FText FText::Format(FTextFormat Fmt, ArgTypes&&... Args)
{
	// The fold converts each argument with an FFormatArgumentValue constructor, in order. For
	// example, Format(Fmt, 3, 2.5f) builds [Int 3, Float 2.5] for {0} and {1}.
	FFormatOrderedArguments Arguments;
	(Arguments.Emplace(Forward<ArgTypes>(Args)), ...);
	return Format(MoveTemp(Fmt), Arguments);
}

template <typename... ArgTypes>
FText FText::FormatOrdered(FTextFormat Fmt, ArgTypes&&... Args)
{
	// Forwards to the variadic Format, so its constraint applies: a single prebuilt argument array
	// passed here selects the ordered-array overload.
	return Format(MoveTemp(Fmt), Forward<ArgTypes>(Args)...);
}

namespace UE::Core::Private
{
	// Empty pack: ends the recursion once every pair has been consumed.
	inline void AddNamedArguments(FFormatNamedArguments&) {}
	// Each call peels off one pair. For example, (TEXT("Name"), SomeText, TEXT("Count"), 3) adds
	// Name as a Text value and then Count as an Int value.
	template <typename NameType, typename ValueType, typename... RestTypes>
	void AddNamedArguments(FFormatNamedArguments& Out, NameType&& Name, ValueType&& Value, RestTypes&&... Rest)
	{
		Out.Add(FString(Name), FFormatArgumentValue(Forward<ValueType>(Value)));
		AddNamedArguments(Out, Forward<RestTypes>(Rest)...);
	}
}

template <typename... ArgTypes>
FText FText::FormatNamed(FTextFormat Fmt, ArgTypes&&... Args)
{
	// An odd count fails to compile, for example a trailing TEXT("Count") with no value after it.
	static_assert(sizeof...(ArgTypes) % 2 == 0, "FormatNamed takes name/value pairs");
	FFormatNamedArguments Arguments;
	UE::Core::Private::AddNamedArguments(Arguments, Forward<ArgTypes>(Args)...);
	return Format(MoveTemp(Fmt), Arguments);
}

// Returns a copy of the display string from ToString.
FORCEINLINE FString LexToString(const FText& Text) { return Text.ToString(); }
