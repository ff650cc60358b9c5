// Headless: GoogleTest printers for Core types (include from test sources only).
#pragma once

#include "Containers/UnrealString.h"
#include "Headless/StringConv.h"
#include "Internationalization/Text.h"
#include "UObject/NameTypes.h"

#include <ostream>

// GoogleTest picks these overloads by argument type when printing a failed assertion. Each one
// converts its value to UTF-8 through ToUtf8Std so that std::ostream can write it.
inline void PrintTo(const FString& Value, std::ostream* Out)
{
	*Out << '"' << ToUtf8Std(Value) << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Out)
{
	*Out << "FName(" << ToUtf8Std(Value.ToString()) << ')';
}

inline void PrintTo(const FText& Value, std::ostream* Out)
{
	*Out << "FText(\"" << ToUtf8Std(Value.ToString()) << "\")";
}

// A null pointer prints as (null) inside the quotes and is never read.
inline void PrintTo(const TCHAR* Value, std::ostream* Out)
{
	*Out << "u\"" << (Value ? ToUtf8Std(FString(Value)) : std::string("(null)")) << '"';
}
