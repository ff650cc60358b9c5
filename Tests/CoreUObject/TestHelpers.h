// Printing of engine strings in test messages.
#pragma once

#include "CoreMinimal.h"
#include "Headless/StringConv.h"
#include <gtest/gtest.h>
#include <ostream>
#include <string>

inline void PrintTo(const FString& Value, std::ostream* Out)
{
	*Out << '"' << ToUtf8Std(Value) << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Out)
{
	*Out << ToUtf8Std(Value.ToString());
}

template <typename T>
void PrintTo(const TArray<T>& Value, std::ostream* Out)
{
	*Out << '(';
	for (int32 Index = 0; Index < Value.Num(); ++Index)
	{
		if (Index)
		{
			*Out << ", ";
		}
		*Out << ::testing::PrintToString(Value[Index]);
	}
	*Out << ')';
}

/** Replaces an array's elements (the engine's initializer-list assignment, spelled out). */
template <typename T>
void SetArray(TArray<T>& Array, std::initializer_list<std::type_identity_t<T>> Values)
{
	Array.Reset();
	for (const T& Value : Values)
	{
		Array.Add(Value);
	}
}

/** UTF-8 for test messages. */
inline std::string U8(const FString& Value)
{
	return ToUtf8Std(Value);
}
inline std::string U8(const TCHAR* Value)
{
	return ToUtf8Std(FString(Value));
}
