// Copyright Trelvik headless editor. Text helpers shared by the JSON reader, writer and values.
#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace UE::Json::Private
{
	// Out needs room for 32 chars; both paths stop at Out + 32 and return the count written, with
	// no terminating null.
	int32 FormatDouble17g(double Value, char* Out)
	{
		// Whole numbers below 2^53 print the same under "%.17g" as plain integers (they have at
		// most 16 digits, so no exponent form); the integer path is much cheaper.
		constexpr double TwoPow53 = 9007199254740992.0;
		// Zero stays off the integer path so that -0.0 reaches to_chars and keeps its "-0".
		if (Value != 0.0 && Value > -TwoPow53 && Value < TwoPow53)
		{
			const int64 AsInteger = static_cast<int64>(Value);
			// The int64 round trip rejects fractions: 12.0 prints "12", while 12.5 truncates to
			// 12, fails the check and takes the general form.
			if (static_cast<double>(AsInteger) == Value)
			{
				const std::to_chars_result Result = std::to_chars(Out, Out + 32, AsInteger);
				return static_cast<int32>(Result.ptr - Out);
			}
		}
		const std::to_chars_result Result = std::to_chars(Out, Out + 32, Value, std::chars_format::general, 17);
		return static_cast<int32>(Result.ptr - Out);
	}

	int32 FormatFloatG(float Value, char* Out)
	{
		// Widening to double and keeping 6 significant digits in general form gives "%g" output:
		// 0.1f prints "0.1" and 1234567.0f prints "1.23457e+06".
		const std::to_chars_result Result = std::to_chars(Out, Out + 32, static_cast<double>(Value), std::chars_format::general, 6);
		return static_cast<int32>(Result.ptr - Out);
	}

	FString NumberToText(double Value)
	{
		// Six fixed decimals of the largest double need about 317 chars, so 400 is enough; on any
		// error Count is 0 and the result is empty.
		char Buffer[400];
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::fixed, 6);
		int32 Count = Result.ec == std::errc() ? static_cast<int32>(Result.ptr - Buffer) : 0;
		// Only finite values are trimmed, so "inf" and "nan" stay as written; 2.5 gives "2.500000"
		// then "2.5", and 3.0 goes through "3." to "3".
		if (std::isfinite(Value))
		{
			while (Count > 0 && Buffer[Count - 1] == '0')
			{
				--Count;
			}
			if (Count > 0 && Buffer[Count - 1] == '.')
			{
				--Count;
			}
			// A tiny negative such as -0.0000001 fixes to "-0.000000", trims to "-0" and is
			// rewritten as "0".
			if (Count == 2 && Buffer[0] == '-' && Buffer[1] == '0')
			{
				Buffer[0] = '0';
				Count = 1;
			}
		}
		FString Text;
		Text.Reserve(Count);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Text.AppendChar(static_cast<TCHAR>(Buffer[Index]));
		}
		return Text;
	}

	bool IsNumericText(const TCHAR* Text, int32 Count)
	{
		int32 Index = 0;
		if (Index < Count && (Text[Index] == '-' || Text[Index] == '+'))
		{
			++Index;
		}
		int32 Digits = 0;
		bool bPoint = false;
		for (; Index < Count; ++Index)
		{
			const TCHAR C = Text[Index];
			if (C >= '0' && C <= '9')
			{
				++Digits;
			}
			else if (C == '.' && !bPoint)
			{
				bPoint = true;
			}
			else
			{
				break;
			}
		}
		// ".5" and "5." pass with one digit, while ".", "-" and "-e3" fail here; a second point
		// ends the loop, so "1.2.3" fails the final length check.
		if (Digits == 0)
		{
			return false;
		}
		if (Index < Count && (Text[Index] == 'e' || Text[Index] == 'E'))
		{
			++Index;
			if (Index < Count && (Text[Index] == '-' || Text[Index] == '+'))
			{
				++Index;
			}
			int32 ExponentDigits = 0;
			while (Index < Count && Text[Index] >= '0' && Text[Index] <= '9')
			{
				++Index;
				++ExponentDigits;
			}
			// "1e+3" passes; "1e" and "1e+" fail.
			if (ExponentDigits == 0)
			{
				return false;
			}
		}
		return Index == Count;
	}

	bool ParseNumericText(const TCHAR* Text, int32 Count, double& OutValue)
	{
		if (!IsNumericText(Text, Count))
		{
			return false;
		}
		// Text up to 63 units fits the stack buffer with its terminator; longer text gets a heap
		// block of Count + 1 bytes, freed before returning.
		char Small[64];
		char* Buffer = Count < static_cast<int32>(sizeof(Small)) ? Small : static_cast<char*>(std::malloc(static_cast<size_t>(Count) + 1));
		if (!Buffer)
		{
			return false;
		}
		int32 Length = 0;
		int32 Start = 0;
		// from_chars rejects a leading '+', so it is skipped; IsNumericText has limited the text
		// to ASCII, so each unit narrows to char unchanged.
		if (Text[0] == '+')
		{
			Start = 1;
		}
		for (int32 Index = Start; Index < Count; ++Index)
		{
			Buffer[Length++] = static_cast<char>(Text[Index]);
		}
		Buffer[Length] = '\0';
		double Value = 0.0;
		const std::from_chars_result Result = std::from_chars(Buffer, Buffer + Length, Value);
		// from_chars leaves Value unset when the result is out of range, so strtod supplies the
		// saturated result, e.g. "1e999" becomes infinity.
		if (Result.ec == std::errc::result_out_of_range)
		{
			Value = std::strtod(Buffer, nullptr);
		}
		const bool bParsed = Result.ec == std::errc() || Result.ec == std::errc::result_out_of_range;
		if (Buffer != Small)
		{
			std::free(Buffer);
		}
		if (bParsed)
		{
			OutValue = Value;
		}
		return bParsed;
	}

	bool ParseIntegerText(const TCHAR* Text, int32 Count, int64& OutSigned, uint64& OutUnsigned, bool& bOutIsUnsigned)
	{
		int32 Index = 0;
		bool bNegative = false;
		if (Index < Count && (Text[Index] == '-' || Text[Index] == '+'))
		{
			bNegative = Text[Index] == '-';
			++Index;
		}
		if (Index == Count)
		{
			return false;
		}
		uint64 Magnitude = 0;
		for (; Index < Count; ++Index)
		{
			const TCHAR C = Text[Index];
			if (C < '0' || C > '9')
			{
				return false;
			}
			const uint64 Digit = static_cast<uint64>(C - '0');
			// Rejects the digit that would take Magnitude past 2^64 - 1, before the multiply can
			// wrap.
			if (Magnitude > (std::numeric_limits<uint64>::max() - Digit) / 10)
			{
				return false;
			}
			Magnitude = Magnitude * 10 + Digit;
		}
		if (bNegative && Magnitude != 0)
		{
			// Magnitude 2^63 maps straight to the int64 minimum, since negating it as int64 would
			// overflow; "-0" skips this branch and reads as unsigned 0.
			constexpr uint64 MinMagnitude = static_cast<uint64>(std::numeric_limits<int64>::max()) + 1;
			if (Magnitude > MinMagnitude)
			{
				return false;
			}
			OutSigned = Magnitude == MinMagnitude ? std::numeric_limits<int64>::min() : -static_cast<int64>(Magnitude);
			bOutIsUnsigned = false;
			return true;
		}
		OutUnsigned = Magnitude;
		bOutIsUnsigned = true;
		return true;
	}
}
