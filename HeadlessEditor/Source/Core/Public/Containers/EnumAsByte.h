// Stores an old-style enum value in one byte.
#pragma once

#include "HAL/Platform.h"
#include "Templates/TypeHash.h"

template <class TEnum>
class TEnumAsByte
{
public:
	typedef TEnum EnumType;

	TEnumAsByte() = default;
	TEnumAsByte(const TEnumAsByte&) = default;
	TEnumAsByte& operator=(const TEnumAsByte&) = default;
	// The value is converted to uint8, so anything outside 0 to 255 keeps only its low byte. For
	// example, 300 is stored as 44.
	FORCEINLINE TEnumAsByte(TEnum InValue) : Value(static_cast<uint8>(InValue)) {}
	explicit FORCEINLINE TEnumAsByte(int32 InValue) : Value(static_cast<uint8>(InValue)) {}
	explicit FORCEINLINE TEnumAsByte(uint8 InValue) : Value(InValue) {}

	bool operator==(TEnum InValue) const { return static_cast<TEnum>(Value) == InValue; }
	// Comparison is on the raw stored byte, so two values that truncate to the same byte compare
	// equal.
	bool operator==(TEnumAsByte InValue) const { return Value == InValue.Value; }
	operator TEnum() const { return (TEnum)Value; }
	TEnumAsByte& operator=(TEnum InValue)
	{
		Value = (uint8)InValue;
		return *this;
	}
	TEnum GetValue() const { return (TEnum)Value; }
	uint8 GetIntValue() const { return Value; }

	// The hash is taken from the stored byte, so values that compare equal also hash equal.
	friend uint32 GetTypeHash(const TEnumAsByte& Enum) { return GetTypeHash(Enum.Value); }

private:
	uint8 Value = 0;
};
