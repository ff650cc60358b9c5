// Copyright Trelvik headless editor. JSON values.
#include "Dom/JsonValue.h"

#include "Dom/JsonObject.h"
#include "JsonGlobals.h"
#include "JsonText.h"

#include <cmath>
#include <limits>

using namespace UE::Json::Private;

// Enum values outside the listed cases fall out of the switch and also read as "None".
const TCHAR* LexToString(EJson Type)
{
	switch (Type)
	{
	case EJson::None: return TEXT("None");
	case EJson::Null: return TEXT("Null");
	case EJson::String: return TEXT("String");
	case EJson::Number: return TEXT("Number");
	case EJson::Boolean: return TEXT("Boolean");
	case EJson::Array: return TEXT("Array");
	case EJson::Object: return TEXT("Object");
	}
	return TEXT("None");
}

namespace
{
	// With the flag set the amount is non-negative and held in Unsigned, otherwise it is negative
	// and held in Signed, so each branch checks only one bound.
	template <typename IntType>
	bool ConvertInteger(int64 Signed, uint64 Unsigned, bool bIsUnsigned, IntType& OutNumber)
	{
		if (bIsUnsigned)
		{
			if (Unsigned > static_cast<uint64>(std::numeric_limits<IntType>::max()))
			{
				return false;
			}
			OutNumber = static_cast<IntType>(Unsigned);
			return true;
		}
		// A negative value never fits an unsigned target: -1 into uint8 fails, while -100 into
		// int8 passes and -200 fails the minimum check.
		if constexpr (std::is_unsigned_v<IntType>)
		{
			return false;
		}
		else
		{
			if (Signed < static_cast<int64>(std::numeric_limits<IntType>::min()))
			{
				return false;
			}
			OutNumber = static_cast<IntType>(Signed);
			return true;
		}
	}

	bool IsTrueText(const FString& Text)
	{
		return Text.Equals(TEXT("true"), ESearchCase::IgnoreCase);
	}

	bool IsFalseText(const FString& Text)
	{
		return Text.Equals(TEXT("false"), ESearchCase::IgnoreCase);
	}

	// A static empty array lets AsArray return a reference even when the value holds no array.
	const TArray<TSharedPtr<FJsonValue>>& EmptyArray()
	{
		static const TArray<TSharedPtr<FJsonValue>> Empty;
		return Empty;
	}
}

void FJsonValue::ErrorMessage(const TCHAR* InType) const
{
	UE_LOG(LogJson, Error, TEXT("Json Value of type '%s' used as a '%s'."), *GetType(), InType);
}

// Each As accessor logs through ErrorMessage and returns a default when its TryGet fails.
double FJsonValue::AsNumber() const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		ErrorMessage(TEXT("Number"));
		return 0.0;
	}
	return Number;
}

FString FJsonValue::AsString() const
{
	FString Text;
	if (!TryGetString(Text))
	{
		ErrorMessage(TEXT("String"));
		return FString();
	}
	return Text;
}

bool FJsonValue::AsBool() const
{
	bool bValue = false;
	if (!TryGetBool(bValue))
	{
		ErrorMessage(TEXT("Boolean"));
		return false;
	}
	return bValue;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!TryGetArray(Array) || !Array)
	{
		ErrorMessage(TEXT("Array"));
		return EmptyArray();
	}
	return *Array;
}

TSharedPtr<FJsonObject> FJsonValue::AsObject() const
{
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (!TryGetObject(Object) || !Object || !Object->IsValid())
	{
		ErrorMessage(TEXT("Object"));
		// A fresh empty object is returned rather than null, so the result can be dereferenced.
		return MakeShared<FJsonObject>();
	}
	return *Object;
}

bool FJsonValue::TryGetInteger(int64& OutSigned, uint64& OutUnsigned, bool& bOutIsUnsigned) const
{
	double Number = 0.0;
	if (!TryGetNumber(Number) || !std::isfinite(Number))
	{
		return false;
	}
	// std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3; a result of
	// -0.0 is not below zero and comes out as unsigned 0.
	const double Rounded = std::round(Number);
	if (Rounded < 0.0)
	{
		// -2^63 is the int64 minimum, so every rounded value at or above it converts without
		// overflow.
		if (Rounded < -9223372036854775808.0)
		{
			return false;
		}
		OutSigned = static_cast<int64>(Rounded);
		bOutIsUnsigned = false;
		return true;
	}
	// 2^64 is the first double beyond uint64; the largest double below it, 2^64 - 2048, still
	// fits.
	if (Rounded >= 18446744073709551616.0)
	{
		return false;
	}
	OutUnsigned = static_cast<uint64>(Rounded);
	bOutIsUnsigned = true;
	return true;
}

bool FJsonValue::TryGetNumber(float& OutNumber) const
{
	double Number = 0.0;
	if (!TryGetNumber(Number))
	{
		return false;
	}
	OutNumber = static_cast<float>(Number);
	return true;
}

#define JSON_INTEGER_GETTER(IntType) \
	bool FJsonValue::TryGetNumber(IntType& OutNumber) const \
	{ \
		int64 Signed = 0; \
		uint64 Unsigned = 0; \
		bool bIsUnsigned = false; \
		return TryGetInteger(Signed, Unsigned, bIsUnsigned) && ConvertInteger(Signed, Unsigned, bIsUnsigned, OutNumber); \
	}
// Each expansion defines one integer overload: TryGetInteger rounds and splits by sign, then
// ConvertInteger range-checks for the target, so 300 read as uint8 fails.
JSON_INTEGER_GETTER(int8)
JSON_INTEGER_GETTER(int16)
JSON_INTEGER_GETTER(int32)
JSON_INTEGER_GETTER(int64)
JSON_INTEGER_GETTER(uint8)
JSON_INTEGER_GETTER(uint16)
JSON_INTEGER_GETTER(uint32)
JSON_INTEGER_GETTER(uint64)
#undef JSON_INTEGER_GETTER

bool FJsonValue::CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs)
{
	// Values whose Type fields differ never compare equal, even when both would read as the same
	// number.
	if (Lhs.Type != Rhs.Type)
	{
		return false;
	}
	switch (Lhs.Type)
	{
	case EJson::None:
	case EJson::Null:
		return true;
	case EJson::String:
	{
		FString A;
		FString B;
		return Lhs.TryGetString(A) && Rhs.TryGetString(B) && A.Equals(B, ESearchCase::CaseSensitive);
	}
	case EJson::Number:
	{
		double A = 0.0;
		double B = 0.0;
		return Lhs.TryGetNumber(A) && Rhs.TryGetNumber(B) && A == B;
	}
	case EJson::Boolean:
	{
		bool A = false;
		bool B = false;
		return Lhs.TryGetBool(A) && Rhs.TryGetBool(B) && A == B;
	}
	case EJson::Array:
	{
		const TArray<TSharedPtr<FJsonValue>>* A = nullptr;
		const TArray<TSharedPtr<FJsonValue>>* B = nullptr;
		// Arrays match only with equal length and pairwise-equal elements in order; two null slots
		// at the same index count as equal.
		if (!Lhs.TryGetArray(A) || !Rhs.TryGetArray(B) || A->Num() != B->Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < A->Num(); ++Index)
		{
			const TSharedPtr<FJsonValue>& X = (*A)[Index];
			const TSharedPtr<FJsonValue>& Y = (*B)[Index];
			if (X.IsValid() != Y.IsValid() || (X.IsValid() && !CompareEqual(*X, *Y)))
			{
				return false;
			}
		}
		return true;
	}
	case EJson::Object:
	{
		const TSharedPtr<FJsonObject>* A = nullptr;
		const TSharedPtr<FJsonObject>* B = nullptr;
		if (!Lhs.TryGetObject(A) || !Rhs.TryGetObject(B))
		{
			return false;
		}
		// Two missing objects compare equal, while one missing and one present do not.
		if (!A->IsValid() || !B->IsValid())
		{
			return A->IsValid() == B->IsValid();
		}
		if ((*A)->Values.Num() != (*B)->Values.Num())
		{
			return false;
		}
		// With the counts equal, finding every key of A in B with an equal value means the key
		// sets match, so member order does not matter.
		for (const auto& Pair : (*A)->Values)
		{
			const TSharedPtr<FJsonValue>* Other = (*B)->Values.Find(Pair.Key);
			if (!Other || Pair.Value.IsValid() != Other->IsValid())
			{
				return false;
			}
			if (Pair.Value.IsValid() && !CompareEqual(*Pair.Value, **Other))
			{
				return false;
			}
		}
		return true;
	}
	}
	return false;
}

// String ---------------------------------------------------------------------------------------

bool FJsonValueString::TryGetNumber(double& OutNumber) const
{
	// The whole string must be numeric text: "12" and "1e3" parse, while " 12" or "12abc" fail.
	return ParseNumericText(*Value, Value.Len(), OutNumber);
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
	// Matching ignores case, so "TRUE" and "False" read as booleans, while "1" or "yes" do not.
	if (IsTrueText(Value))
	{
		OutBool = true;
		return true;
	}
	if (IsFalseText(Value))
	{
		OutBool = false;
		return true;
	}
	return false;
}

bool FJsonValueString::TryGetInteger(int64& OutSigned, uint64& OutUnsigned, bool& bOutIsUnsigned) const
{
	// Exact integer text is tried first so large values keep every digit; otherwise the base
	// reader goes through the double, rounding "2.5" to 3, and "99999999999999999999" becomes
	// 1e20, at or above 2^64, and fails.
	if (ParseIntegerText(*Value, Value.Len(), OutSigned, OutUnsigned, bOutIsUnsigned))
	{
		return true;
	}
	return FJsonValue::TryGetInteger(OutSigned, OutUnsigned, bOutIsUnsigned);
}

// Number ---------------------------------------------------------------------------------------

bool FJsonValueNumber::TryGetString(FString& OutString) const
{
	// NumberToText drops trailing zeros, so 0.1 reads as "0.1" and 3.0 as "3".
	OutString = NumberToText(Value);
	return true;
}

bool FJsonValueNumberString::TryGetNumber(double& OutNumber) const
{
	return ParseNumericText(*Value, Value.Len(), OutNumber);
}

bool FJsonValueNumberString::TryGetBool(bool& OutBool) const
{
	double Number = 0.0;
	if (!ParseNumericText(*Value, Value.Len(), Number))
	{
		return false;
	}
	// Any nonzero number reads as true: "0.0" gives false and "-2" true; text that is not numeric
	// fails.
	OutBool = Number != 0.0;
	return true;
}

bool FJsonValueNumberString::TryGetInteger(int64& OutSigned, uint64& OutUnsigned, bool& bOutIsUnsigned) const
{
	// Same order as for strings: exact integer text first, then rounding through the double.
	if (ParseIntegerText(*Value, Value.Len(), OutSigned, OutUnsigned, bOutIsUnsigned))
	{
		return true;
	}
	return FJsonValue::TryGetInteger(OutSigned, OutUnsigned, bOutIsUnsigned);
}

// Boolean --------------------------------------------------------------------------------------

bool FJsonValueBoolean::TryGetString(FString& OutString) const
{
	OutString = Value ? TEXT("true") : TEXT("false");
	return true;
}

FJsonValueArray::~FJsonValueArray()
{
	// As for objects: the elements' blocks are asked for before they are freed one by one.
	for (const TSharedPtr<FJsonValue>& Element : Value)
	{
		// Only prefetch hints are issued here; the array and the shared pointers in it are
		// released by member destruction after this body returns.
		__builtin_prefetch(Element.Get());
	}
}
