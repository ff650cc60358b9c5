// FParse: reading values, switches and tokens out of command lines and "Key=Value" text.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

struct FParse
{
	/** Finds Match (ignoring case) and reads the value after it. */
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, uint64& Value);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, int8& Value);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, uint8& Value);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, int16& Value);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, uint16& Value);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
	/** Copies the value into a buffer of MaxLen characters. */
	CORE_API static bool Value(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, int32 MaxLen, bool bShouldStopOnSeparator = true);
	/** "Match=True/False/Yes/No/On/Off/1/0". */
	CORE_API static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);
	/** True when the switch -Param (or /Param) is present as a whole word. */
	CORE_API static bool Param(const TCHAR* Stream, const TCHAR* Param);
	/** When Stream starts with the word Match, skips it (and following blanks) and returns true. */
	CORE_API static bool Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution = true);
	/** Reads the next white-space separated token ("quoted tokens" keep their blanks). */
	CORE_API static bool Token(const TCHAR*& Str, FString& Arg, bool bUseEscape);
	CORE_API static FString Token(const TCHAR*& Str, bool bUseEscape);
	/** Reads up to the end of the line. */
	CORE_API static bool Line(const TCHAR** Stream, FString& Result, bool bExact = false);
	/** Reads a quoted string ("..." with \" escapes); Stream must start with the quote. */
	CORE_API static bool QuotedString(const TCHAR* Stream, FString& Value, int32* OutNumCharsRead = nullptr);
	CORE_API static int32 HexDigit(TCHAR c);
	CORE_API static uint32 HexNumber(const TCHAR* HexString);
	CORE_API static uint64 HexNumber64(const TCHAR* HexString);
};
