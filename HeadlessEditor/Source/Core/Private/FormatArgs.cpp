// The printf engine behind FString::Printf, Appendf, UE_LOG and checkf.
#include "Containers/UnrealString.h"
#include "Misc/CoreFormatArgs.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace UE::Core::Private
{
	namespace
	{
		// Widens each byte through uint8 so bytes above 0x7F become U+0080..U+00FF, using a
		// 256-unit stack buffer per chunk.
		void AppendAscii(FString& Out, const char* Text, int32 Len)
		{
			TCHAR Buffer[256];
			while (Len > 0)
			{
				const int32 Chunk = Len < 256 ? Len : 256;
				for (int32 I = 0; I < Chunk; ++I)
				{
					Buffer[I] = (TCHAR)(uint8)Text[I];
				}
				Out.AppendChars(Buffer, Chunk);
				Text += Chunk;
				Len -= Chunk;
			}
		}

		// A Count of zero or less appends nothing.
		void AppendPadding(FString& Out, int32 Count, TCHAR Pad)
		{
			TCHAR Buffer[64];
			for (int32 I = 0; I < 64; ++I)
			{
				Buffer[I] = Pad;
			}
			while (Count > 0)
			{
				const int32 Chunk = Count < 64 ? Count : 64;
				Out.AppendChars(Buffer, Chunk);
				Count -= Chunk;
			}
		}

		/** Appends text padded to Width (left-justified when bLeft). */
		void AppendPadded(FString& Out, const TCHAR* Text, int32 Len, int32 Width, bool bLeft)
		{
			// Text longer than Width is never truncated.
			const int32 Pad = Width > Len ? Width - Len : 0;
			if (!bLeft)
			{
				AppendPadding(Out, Pad, u' ');
			}
			Out.AppendChars(Text, Len);
			if (bLeft)
			{
				AppendPadding(Out, Pad, u' ');
			}
		}

		/** Runs snprintf with a narrow conversion spec, growing the buffer when needed. */
		template <typename T>
		void AppendSnprintf(FString& Out, const char* Spec, T Value)
		{
			char Buffer[128];
			// snprintf returns the full length needed, so a result of 128 or more is redone in a
			// heap buffer of that size plus one; a negative result appends nothing.
			const int Needed = std::snprintf(Buffer, sizeof(Buffer), Spec, Value);
			if (Needed < 0)
			{
				return;
			}
			if (Needed < (int)sizeof(Buffer))
			{
				AppendAscii(Out, Buffer, Needed);
				return;
			}
			TArray<char> Big;
			Big.SetNumUninitialized(Needed + 1);
			std::snprintf(Big.GetData(), (size_t)Needed + 1, Spec, Value);
			AppendAscii(Out, Big.GetData(), Needed);
		}

		// Arguments narrower than int are promoted to int (keeping their value), as through C varargs;
		// an int-sized or 64-bit argument is reinterpreted in the signedness the conversion asks for.
		int64 AsSigned(const FFormatArg& Arg, int32 LengthBits)
		{
			int64 Value;
			// E.g. an unsigned 32-bit 0xFFFFFFFF printed with %d gives -1, and 200 printed with
			// %hhd gives -56.
			if (Arg.Type == EFormatArgType::Signed || Arg.Size < 4)
			{
				Value = Arg.I;
			}
			else if (Arg.Size == 4)
			{
				Value = (int32)(uint32)Arg.U;
			}
			else
			{
				Value = (int64)Arg.U;
			}
			if (LengthBits == 8)
			{
				Value = (int8)Value;
			}
			else if (LengthBits == 16)
			{
				Value = (int16)Value;
			}
			return Value;
		}

		uint64 AsUnsigned(const FFormatArg& Arg, int32 LengthBits)
		{
			uint64 Value = Arg.U;
			// A signed int32 -1 printed with %x gives ffffffff, not sixteen f's.
			if (Arg.Type == EFormatArgType::Signed && Arg.Size <= 4)
			{
				Value = (uint32)(int32)Arg.I;
			}
			if (LengthBits == 8)
			{
				Value = (uint8)Value;
			}
			else if (LengthBits == 16)
			{
				Value = (uint16)Value;
			}
			return Value;
		}

		bool IsInteger(const FFormatArg* Arg)
		{
			return Arg && (Arg->Type == EFormatArgType::Signed || Arg->Type == EFormatArgType::Unsigned);
		}
	}

	// Walks Fmt, copies literal runs and consumes Args in order, one per conversion plus one per
	// '*'. A missing or wrong-typed argument prints "<?>", and extra arguments are ignored.
	// Numbers go through a rebuilt narrow snprintf spec; characters and strings are padded here.
	void AppendFormatted(FString& Out, const TCHAR* Fmt, const FFormatArg* Args, int32 NumArgs)
	{
		if (!Fmt)
		{
			return;
		}
		int32 ArgIndex = 0;
		// After the last argument this returns null, so conversions print "<?>" instead of reading
		// past Args.
		auto NextArg = [&]() -> const FFormatArg*
		{
			return ArgIndex < NumArgs ? &Args[ArgIndex++] : nullptr;
		};
		auto AppendBad = [&Out]()
		{
			Out.Append(TEXT("<?>"), 3);
		};

		const TCHAR* P = Fmt;
		while (*P)
		{
			const TCHAR* Run = P;
			while (*P && *P != u'%')
			{
				++P;
			}
			if (P > Run)
			{
				Out.AppendChars(Run, (int32)(P - Run));
			}
			if (!*P)
			{
				break;
			}
			++P;
			if (*P == u'%')
			{
				Out.AppendChar(u'%');
				++P;
				continue;
			}

			// Flags, width, precision, length.
			char Flags[8];
			int32 NumFlags = 0;
			bool bLeft = false;
			// At most 7 flags are kept for the spec, but bLeft still records any '-'.
			while (*P == u'-' || *P == u'+' || *P == u' ' || *P == u'#' || *P == u'0')
			{
				bLeft = bLeft || *P == u'-';
				if (NumFlags < 7)
				{
					Flags[NumFlags++] = (char)*P;
				}
				++P;
			}
			Flags[NumFlags] = 0;
			int32 Width = -1;
			if (*P == u'*')
			{
				const FFormatArg* WidthArg = NextArg();
				Width = IsInteger(WidthArg) ? (int32)AsSigned(*WidthArg, 0) : 0;
				// As in C, a negative '*' width means left-justify.
				if (Width < 0)
				{
					bLeft = true;
					Width = -Width;
					if (NumFlags < 7)
					{
						Flags[NumFlags++] = '-';
						Flags[NumFlags] = 0;
					}
				}
				++P;
			}
			else if (FChar::IsDigit(*P))
			{
				Width = 0;
				while (FChar::IsDigit(*P))
				{
					Width = Width * 10 + (*P - u'0');
					// Width is capped at 100000.
					if (Width > 100000)
					{
						Width = 100000;
					}
					++P;
				}
			}
			int32 Precision = -1;
			if (*P == u'.')
			{
				++P;
				Precision = 0;
				if (*P == u'*')
				{
					const FFormatArg* PrecisionArg = NextArg();
					Precision = IsInteger(PrecisionArg) ? (int32)AsSigned(*PrecisionArg, 0) : 0;
					// A negative '*' precision counts as no precision.
					if (Precision < 0)
					{
						Precision = -1;
					}
					++P;
				}
				else
				{
					while (FChar::IsDigit(*P))
					{
						Precision = Precision * 10 + (*P - u'0');
						if (Precision > 100000)
						{
							Precision = 100000;
						}
						++P;
					}
				}
			}
			int32 LengthBits = 0;
			bool bShortString = false;
			// Only h matters, since arguments carry their own size: h means 16 bits, hh means 8,
			// and either makes %s accept only narrow strings; l, ll, z and the rest are skipped.
			while (*P == u'h' || *P == u'l' || *P == u'L' || *P == u'z' || *P == u'j' || *P == u't' || *P == u'q')
			{
				if (*P == u'h')
				{
					LengthBits = LengthBits == 16 ? 8 : 16;
					bShortString = true;
				}
				++P;
			}
			// The I64 length prefix is skipped the same way.
			if (P[0] == u'I' && P[1] == u'6' && P[2] == u'4')
			{
				P += 3;
			}
			const TCHAR Conv = *P;
			// A spec cut off by the end of the format appends nothing for that spec.
			if (!Conv)
			{
				break;
			}
			++P;

			// Narrow spec for snprintf: "%" flags width precision [ll] conv.
			char Spec[64];
			// Rebuilds the spec with every integer widened to 64-bit, e.g. "%-5.2d" becomes
			// "%-5.2lld".
			auto BuildSpec = [&](const char* Length, char ConvChar)
			{
				int Pos = std::snprintf(Spec, sizeof(Spec), "%%%s", Flags);
				if (Width >= 0)
				{
					Pos += std::snprintf(Spec + Pos, sizeof(Spec) - Pos, "%d", Width);
				}
				if (Precision >= 0)
				{
					Pos += std::snprintf(Spec + Pos, sizeof(Spec) - Pos, ".%d", Precision);
				}
				std::snprintf(Spec + Pos, sizeof(Spec) - Pos, "%s%c", Length, ConvChar);
			};

			switch (Conv)
			{
			case u'd':
			case u'i':
			{
				const FFormatArg* Arg = NextArg();
				if (!IsInteger(Arg))
				{
					AppendBad();
					break;
				}
				const int64 Value = AsSigned(*Arg, LengthBits);
				// A plain %d skips snprintf; 24 chars hold any int64 including its sign.
				if (NumFlags == 0 && Width < 0 && Precision < 0)
				{
					char Buffer[24];
					const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
					AppendAscii(Out, Buffer, (int32)(Result.ptr - Buffer));
				}
				else
				{
					BuildSpec("ll", 'd');
					AppendSnprintf(Out, Spec, (long long)Value);
				}
				break;
			}
			case u'u':
			case u'o':
			case u'x':
			case u'X':
			{
				const FFormatArg* Arg = NextArg();
				if (!IsInteger(Arg))
				{
					AppendBad();
					break;
				}
				BuildSpec("ll", (char)Conv);
				AppendSnprintf(Out, Spec, (unsigned long long)AsUnsigned(*Arg, LengthBits));
				break;
			}
			case u'c':
			{
				const FFormatArg* Arg = NextArg();
				if (!IsInteger(Arg))
				{
					AppendBad();
					break;
				}
				const uint32 Code = (uint32)AsUnsigned(*Arg, 0);
				TCHAR Chars[2];
				int32 NumChars = 1;
				// Code points above the BMP become surrogate pairs: U+1F600 gives D83D DE00.
				// Values past 0x10FFFF become U+FFFD.
				if (Code >= 0x10000 && Code <= 0x10FFFF)
				{
					Chars[0] = (TCHAR)(0xD800 + ((Code - 0x10000) >> 10));
					Chars[1] = (TCHAR)(0xDC00 + ((Code - 0x10000) & 0x3FF));
					NumChars = 2;
				}
				else
				{
					Chars[0] = (TCHAR)(Code > 0xFFFF ? 0xFFFD : Code);
				}
				AppendPadded(Out, Chars, NumChars, Width, bLeft);
				break;
			}
			case u'f':
			case u'F':
			case u'e':
			case u'E':
			case u'g':
			case u'G':
			case u'a':
			case u'A':
			{
				const FFormatArg* Arg = NextArg();
				// Only Float arguments are accepted, so an integer passed to %f prints "<?>" and
				// is not reinterpreted.
				if (!Arg || Arg->Type != EFormatArgType::Float)
				{
					AppendBad();
					break;
				}
				BuildSpec("", (char)Conv);
				AppendSnprintf(Out, Spec, Arg->D);
				break;
			}
			case u's':
			case u'S':
			{
				const FFormatArg* Arg = NextArg();
				if (!Arg)
				{
					AppendBad();
					break;
				}
				if (Arg->Type == EFormatArgType::TCharString && !bShortString)
				{
					const TCHAR* Str = (const TCHAR*)Arg->P;
					if (!Str)
					{
						Str = TEXT("(null)");
					}
					// Precision caps the number of characters taken; a null string prints
					// "(null)".
					const int32 Len = Precision >= 0 ? FCString::Strnlen(Str, (SIZE_T)Precision) : FCString::Strlen(Str);
					AppendPadded(Out, Str, Len, Width, bLeft);
				}
				else if (Arg->Type == EFormatArgType::AnsiString || Arg->Type == EFormatArgType::Utf8String)
				{
					const char* Str = (const char*)Arg->P;
					if (!Str)
					{
						Str = "(null)";
					}
					FString Converted;
					Converted.Append(Str, Precision >= 0 ? FCStringAnsi::Strnlen(Str, (SIZE_T)Precision) : FCStringAnsi::Strlen(Str));
					AppendPadded(Out, *Converted, Converted.Len(), Width, bLeft);
				}
				else if (Arg->Type == EFormatArgType::Pointer && Arg->P == nullptr)
				{
					AppendPadded(Out, TEXT("(null)"), 6, Width, bLeft);
				}
				else
				{
					AppendBad();
				}
				break;
			}
			case u'p':
			{
				const FFormatArg* Arg = NextArg();
				// %p accepts a pointer or any string argument, formatted by the C library.
				if (!Arg || (Arg->Type != EFormatArgType::Pointer && Arg->Type != EFormatArgType::TCharString && Arg->Type != EFormatArgType::AnsiString && Arg->Type != EFormatArgType::Utf8String))
				{
					AppendBad();
					break;
				}
				BuildSpec("", 'p');
				AppendSnprintf(Out, Spec, Arg->P);
				break;
			}
			// No argument is consumed and flags and width are dropped, so "%5k" prints "%k".
			default:
				// Unknown conversion: keep it as written.
				Out.AppendChar(u'%');
				Out.AppendChar(Conv);
				break;
			}
		}
	}
}
