// TStringBuilder: builds text by appending (a thin layer over FString here).
#pragma once

#include "CoreTypes.h"
#include "Containers/StringView.h"
#include "Containers/UnrealString.h"
#include "UObject/NameTypes.h"

#include <type_traits>

template <typename CharType>
class TStringBuilderBase;

template <>
class TStringBuilderBase<TCHAR>
{
public:
	typedef TCHAR ElementType;

	TStringBuilderBase() = default;

	FORCEINLINE int32 Len() const { return String.Len(); }
	FORCEINLINE bool IsEmpty() const { return String.IsEmpty(); }
	FORCEINLINE const TCHAR* ToString() const { return *String; }
	FORCEINLINE const TCHAR* operator*() const { return *String; }
	FORCEINLINE const TCHAR* GetData() const { return *String; }
	FORCEINLINE FStringView ToView() const { return FStringView(*String, String.Len()); }
	FORCEINLINE TCHAR LastChar() const { return String.IsEmpty() ? 0 : String[String.Len() - 1]; }
	FORCEINLINE void Reset() { String.Reset(); }
	FORCEINLINE void RemoveSuffix(int32 Count) { String.LeftChopInline(Count); }
	FORCEINLINE void Reserve(int32 Count) { String.Reserve(Count); }

	FORCEINLINE TStringBuilderBase& Append(const TCHAR* Str) { String.Append(Str); return *this; }
	FORCEINLINE TStringBuilderBase& Append(const TCHAR* Str, int32 Count) { String.AppendChars(Str, Count); return *this; }
	FORCEINLINE TStringBuilderBase& Append(FStringView Str) { String.Append(Str); return *this; }
	FORCEINLINE TStringBuilderBase& Append(const FString& Str) { String.Append(Str); return *this; }
	FORCEINLINE TStringBuilderBase& Append(const ANSICHAR* Str) { String.Append(Str); return *this; }
	FORCEINLINE TStringBuilderBase& AppendChar(TCHAR Char) { String.AppendChar(Char); return *this; }
	FORCEINLINE TStringBuilderBase& Append(TCHAR Char) { String.AppendChar(Char); return *this; }

	template <typename... ArgTypes>
	TStringBuilderBase& Appendf(UE::Core::Private::TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		String.Appendf(Fmt, Args...);
		return *this;
	}

	template <typename RangeType>
	TStringBuilderBase& Join(const RangeType& Range, FStringView Separator)
	{
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Append(Separator);
			}
			*this << Element;
			bFirst = false;
		}
		return *this;
	}

	FORCEINLINE TStringBuilderBase& operator<<(const TCHAR* Str) { return Append(Str); }
	FORCEINLINE TStringBuilderBase& operator<<(FStringView Str) { return Append(Str); }
	FORCEINLINE TStringBuilderBase& operator<<(const FString& Str) { return Append(Str); }
	FORCEINLINE TStringBuilderBase& operator<<(const ANSICHAR* Str) { return Append(Str); }
	FORCEINLINE TStringBuilderBase& operator<<(TCHAR Char) { return AppendChar(Char); }
	FORCEINLINE TStringBuilderBase& operator<<(const FName& Name) { Name.AppendString(String); return *this; }
	template <typename IntType>
		requires(std::is_integral_v<IntType> && !std::is_same_v<IntType, TCHAR> && !std::is_same_v<IntType, bool> && !std::is_same_v<IntType, char>)
	FORCEINLINE TStringBuilderBase& operator<<(IntType Value)
	{
		String.Append(LexToString(Value));
		return *this;
	}

	/** Headless: the text as an FString. */
	const FString& GetString() const { return String; }

private:
	FString String;
};

template <int32 BufferSize>
class TStringBuilder : public TStringBuilderBase<TCHAR>
{
};

typedef TStringBuilderBase<TCHAR> FStringBuilderBase;
template <int32 BufferSize>
using TStringBuilderWithBuffer = TStringBuilder<BufferSize>;

inline FString LexToString(const FStringBuilderBase& Builder) { return Builder.GetString(); }

template <int32 BufferSize = 256, typename... ArgTypes>
inline TStringBuilder<BufferSize> WriteToString(ArgTypes&&... Args)
{
	TStringBuilder<BufferSize> Builder;
	(Builder << ... << Forward<ArgTypes>(Args));
	return Builder;
}
