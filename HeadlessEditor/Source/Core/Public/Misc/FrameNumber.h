// FFrameNumber: a frame on a sequence's tick-resolution timeline.
#pragma once

#include "HAL/Platform.h"

struct FFrameNumber
{
	constexpr FFrameNumber() : Value(0) {}
	constexpr explicit FFrameNumber(int32 InValue) : Value(InValue) {}

	bool operator==(const FFrameNumber& Other) const { return Value == Other.Value; }
	bool operator!=(const FFrameNumber& Other) const { return Value != Other.Value; }
	bool operator<(const FFrameNumber& Other) const { return Value < Other.Value; }

	int32 Value;
};
