// Type-safe printf arguments shared by FString::Printf, UE_LOG, checkf and friends.
//
// A format string must be a TCHAR literal; it is checked at compile time against the argument
// types: %s takes a TCHAR pointer (pass *MyString, not the FString), %hs an ANSI/UTF-8 pointer,
// %d/%i/%u/%x/%X/%o/%c an integer, bool or enum, %f/%e/%g/%a a floating point value, %p any pointer.
// '*' widths and precisions take an integer. The number of arguments must match.
#pragma once

#include "HAL/Platform.h"
#include <type_traits>

class FString;

namespace UE::Core::Private
{
	enum class EFormatArgType : uint8
	{
		Signed,
		Unsigned,
		Float,
		TCharString,
		AnsiString,
		Utf8String,
		Pointer,
		Unsupported,
	};

	/** One printf argument, as the formatter sees it. Size is the byte size of an integer argument. */
	struct FFormatArg
	{
		EFormatArgType Type;
		uint8 Size;
		union
		{
			int64 I;
			uint64 U;
			double D;
			const void* P;
		};
	};

	template <typename T>
	consteval EFormatArgType FormatArgTypeOf()
	{
		using U = std::remove_cv_t<T>;
		if constexpr (std::is_enum_v<U>)
		{
			return std::is_signed_v<std::underlying_type_t<U>> ? EFormatArgType::Signed : EFormatArgType::Unsigned;
		}
		else if constexpr (std::is_same_v<U, bool>)
		{
			return EFormatArgType::Signed;
		}
		else if constexpr (std::is_integral_v<U>)
		{
			return std::is_signed_v<U> ? EFormatArgType::Signed : EFormatArgType::Unsigned;
		}
		else if constexpr (std::is_floating_point_v<U>)
		{
			return EFormatArgType::Float;
		}
		else if constexpr (std::is_pointer_v<U>)
		{
			using P = std::remove_cv_t<std::remove_pointer_t<U>>;
			if constexpr (std::is_same_v<P, char16_t>)
			{
				return EFormatArgType::TCharString;
			}
			else if constexpr (std::is_same_v<P, char>)
			{
				return EFormatArgType::AnsiString;
			}
			else if constexpr (std::is_same_v<P, char8_t>)
			{
				return EFormatArgType::Utf8String;
			}
			else
			{
				return EFormatArgType::Pointer;
			}
		}
		else if constexpr (std::is_null_pointer_v<U>)
		{
			return EFormatArgType::Pointer;
		}
		else
		{
			return EFormatArgType::Unsupported;
		}
	}

	template <typename T>
	FORCEINLINE FFormatArg MakeFormatArg(const T& Value)
	{
		constexpr EFormatArgType Type = FormatArgTypeOf<T>();
		static_assert(Type != EFormatArgType::Unsupported,
			"printf-style arguments must be numbers, enums or pointers: pass an FString as *MyString, an FName as *MyName.ToString()");
		FFormatArg Arg;
		Arg.Type = Type;
		Arg.Size = 8;
		if constexpr (Type == EFormatArgType::Signed)
		{
			Arg.Size = (uint8)sizeof(T);
			Arg.I = (int64)Value;
		}
		else if constexpr (Type == EFormatArgType::Unsigned)
		{
			Arg.Size = (uint8)sizeof(T);
			Arg.U = (uint64)Value;
		}
		else if constexpr (Type == EFormatArgType::Float)
		{
			Arg.D = (double)Value;
		}
		else
		{
			Arg.P = (const void*)Value;
		}
		return Arg;
	}

	// Called (and so failing to compile) only when a format string does not fit its arguments.
	void FormatError_TooFewArguments();
	void FormatError_TooManyArguments();
	void FormatError_IntegerExpectedForThisConversion();
	void FormatError_FloatExpectedForThisConversion();
	void FormatError_TCharPointerExpectedForPercentS_PassStarString();
	void FormatError_AnsiPointerExpectedForPercentHs();
	void FormatError_PointerExpectedForPercentP();
	void FormatError_UnknownConversion();
	void FormatError_IncompleteConversion();

	constexpr bool IsIntegerType(EFormatArgType Type)
	{
		return Type == EFormatArgType::Signed || Type == EFormatArgType::Unsigned;
	}

	constexpr void ValidateFormat(const TCHAR* Fmt, SIZE_T Len, const EFormatArgType* Types, int NumArgs)
	{
		int ArgIndex = 0;
		auto NextArg = [&]() -> EFormatArgType
		{
			if (ArgIndex >= NumArgs)
			{
				FormatError_TooFewArguments();
			}
			return Types[ArgIndex++];
		};
		SIZE_T I = 0;
		while (I < Len && Fmt[I])
		{
			if (Fmt[I] != u'%')
			{
				++I;
				continue;
			}
			++I;
			if (I >= Len || !Fmt[I])
			{
				FormatError_IncompleteConversion();
			}
			if (Fmt[I] == u'%')
			{
				++I;
				continue;
			}
			while (Fmt[I] == u'-' || Fmt[I] == u'+' || Fmt[I] == u' ' || Fmt[I] == u'#' || Fmt[I] == u'0')
			{
				++I;
			}
			if (Fmt[I] == u'*')
			{
				if (!IsIntegerType(NextArg()))
				{
					FormatError_IntegerExpectedForThisConversion();
				}
				++I;
			}
			else
			{
				while (Fmt[I] >= u'0' && Fmt[I] <= u'9')
				{
					++I;
				}
			}
			if (Fmt[I] == u'.')
			{
				++I;
				if (Fmt[I] == u'*')
				{
					if (!IsIntegerType(NextArg()))
					{
						FormatError_IntegerExpectedForThisConversion();
					}
					++I;
				}
				else
				{
					while (Fmt[I] >= u'0' && Fmt[I] <= u'9')
					{
						++I;
					}
				}
			}
			bool bShort = false;
			while (Fmt[I] == u'h' || Fmt[I] == u'l' || Fmt[I] == u'L' || Fmt[I] == u'z' || Fmt[I] == u'j' || Fmt[I] == u't' || Fmt[I] == u'q')
			{
				bShort = bShort || Fmt[I] == u'h';
				++I;
			}
			if (Fmt[I] == u'I' && Fmt[I + 1] == u'6' && Fmt[I + 2] == u'4')
			{
				I += 3;
			}
			const TCHAR Conv = Fmt[I];
			switch (Conv)
			{
			case u'd': case u'i': case u'u': case u'o': case u'x': case u'X': case u'c':
				if (!IsIntegerType(NextArg()))
				{
					FormatError_IntegerExpectedForThisConversion();
				}
				break;
			case u'f': case u'F': case u'e': case u'E': case u'g': case u'G': case u'a': case u'A':
				if (NextArg() != EFormatArgType::Float)
				{
					FormatError_FloatExpectedForThisConversion();
				}
				break;
			case u's': case u'S':
			{
				const EFormatArgType Type = NextArg();
				if (bShort)
				{
					if (Type != EFormatArgType::AnsiString && Type != EFormatArgType::Utf8String)
					{
						FormatError_AnsiPointerExpectedForPercentHs();
					}
				}
				else if (Type != EFormatArgType::TCharString)
				{
					FormatError_TCharPointerExpectedForPercentS_PassStarString();
				}
				break;
			}
			case u'p':
			{
				const EFormatArgType Type = NextArg();
				if (Type != EFormatArgType::Pointer && Type != EFormatArgType::TCharString && Type != EFormatArgType::AnsiString && Type != EFormatArgType::Utf8String)
				{
					FormatError_PointerExpectedForPercentP();
				}
				break;
			}
			default:
				FormatError_UnknownConversion();
			}
			++I;
		}
		if (ArgIndex != NumArgs)
		{
			FormatError_TooManyArguments();
		}
	}

	/** A format string literal checked against the argument types at compile time. */
	template <typename... ArgTypes>
	struct TCheckedFormat
	{
		const TCHAR* Str;

		template <SIZE_T N>
		consteval TCheckedFormat(const TCHAR (&InStr)[N])
			: Str(InStr)
		{
			constexpr EFormatArgType Types[] = { FormatArgTypeOf<ArgTypes>()..., EFormatArgType::Unsupported };
			ValidateFormat(InStr, N, Types, (int)sizeof...(ArgTypes));
		}

		const TCHAR* Get() const { return Str; }
	};

	template <typename... ArgTypes>
	using TFormatString = TCheckedFormat<std::type_identity_t<std::decay_t<ArgTypes>>...>;

	/** Appends the formatted text to Out. Mismatched arguments (possible only through this runtime entry) print as "<?>". */
	CORE_API void AppendFormatted(FString& Out, const TCHAR* Fmt, const FFormatArg* Args, int32 NumArgs);
}
