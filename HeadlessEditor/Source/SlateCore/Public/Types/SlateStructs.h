// Small value types used by layout slots.
#pragma once

#include "CoreMinimal.h"

/** A size that is either given or left to the widget (UE's FOptionalSize). */
struct FOptionalSize
{
	FOptionalSize() = default;
	FOptionalSize(float InValue) : Value(InValue) {}

	bool IsSet() const { return Value != Unset; }
	float Get() const { return Value; }
	bool operator==(const FOptionalSize& Other) const { return Value == Other.Value; }

private:
	static constexpr float Unset = -1.0f;
	float Value = Unset;
};
