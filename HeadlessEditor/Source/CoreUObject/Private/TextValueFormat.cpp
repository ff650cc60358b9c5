// The text form of FText values.
#include "Headless/TextValueFormat.h"
#include "ObjectSystemPrivate.h"

namespace
{
	// Writes the same quoted, escaped form that ReadToken's quoted branch reads back, so macro
	// arguments survive a round trip.
	void AppendQuoted(FString& Out, const FString& Value)
	{
		Out += TEXT("\"");
		Out += UE::CoreUObject::Private::EscapeString(Value);
		Out += TEXT("\"");
	}

	/** Reads `NAME(` quoted arguments separated by commas `)`; returns null when malformed. */
	const TCHAR* ReadMacroArguments(const TCHAR* Buffer, TArray<FString>& OutArgs)
	{
		using namespace UE::CoreUObject::Private;
		// Buffer points just past the macro name, and whitespace is allowed before the opening
		// parenthesis.
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer != TEXT('('))
		{
			return nullptr;
		}
		++Buffer;
		// Every argument must be a quoted string. "()" yields no arguments, and because ')' is
		// tested before each argument, a trailing comma as in ("A",) is accepted. For example,
		// ("Ns", "Key") adds two arguments and returns the pointer past ')'.
		for (;;)
		{
			Buffer = SkipWhitespace(Buffer);
			if (*Buffer == TEXT(')'))
			{
				return Buffer + 1;
			}
			if (*Buffer != TEXT('"'))
			{
				return nullptr;
			}
			FString Arg;
			Buffer = ReadToken(Buffer, Arg);
			if (!Buffer)
			{
				return nullptr;
			}
			OutArgs.Add(MoveTemp(Arg));
			Buffer = SkipWhitespace(Buffer);
			if (*Buffer == TEXT(','))
			{
				++Buffer;
			}
			else if (*Buffer != TEXT(')'))
			{
				return nullptr;
			}
		}
	}

	bool StartsWithWord(const TCHAR* Buffer, const TCHAR* Word)
	{
		const int32 Len = FCString::Strlen(Word);
		// The word must be followed directly by '(' or a space, so a longer identifier such as
		// "INVTEXTX" does not match.
		return FCString::Strncmp(Buffer, Word, Len) == 0 && (Buffer[Len] == TEXT('(') || Buffer[Len] == TEXT(' '));
	}
}

void UE::CoreUObject::WriteTextValue(FString& Out, const FText& Value, bool bRequiresQuotes)
{
	// Keyed text is written as NSLOCTEXT("namespace", "key", "source"). A missing namespace is
	// written as "", and when no source string is stored the displayed string stands in for it.
	const TOptional<FString> Namespace = FTextInspector::GetNamespace(Value);
	const TOptional<FString> Key = FTextInspector::GetKey(Value);
	if (Key.IsSet())
	{
		const FString* Source = FTextInspector::GetSourceString(Value);
		Out += TEXT("NSLOCTEXT(");
		AppendQuoted(Out, Namespace.IsSet() ? Namespace.GetValue() : FString());
		Out += TEXT(", ");
		AppendQuoted(Out, Key.GetValue());
		Out += TEXT(", ");
		AppendQuoted(Out, Source ? *Source : Value.ToString());
		Out += TEXT(")");
		return;
	}
	// Unkeyed culture-invariant text becomes INVTEXT("..."). Any other text is written as its
	// display string, quoted only when bRequiresQuotes is set.
	if (Value.IsCultureInvariant())
	{
		Out += TEXT("INVTEXT(");
		AppendQuoted(Out, Value.ToString());
		Out += TEXT(")");
		return;
	}
	if (bRequiresQuotes)
	{
		AppendQuoted(Out, Value.ToString());
	}
	else
	{
		Out += Value.ToString();
	}
}

const TCHAR* UE::CoreUObject::ReadTextValue(const TCHAR* Buffer, FText& OutValue, bool bDelimited)
{
	using namespace UE::CoreUObject::Private;
	// The macro forms are tried before plain strings, so a value written by WriteTextValue comes
	// back with its key and namespace.
	Buffer = SkipWhitespace(Buffer);
	TArray<FString> Args;
	if (StartsWithWord(Buffer, TEXT("NSLOCTEXT")))
	{
		// 9 is the length of "NSLOCTEXT", so the argument reader starts right after the name. The
		// 7 used below is the length of "LOCTEXT" and of "INVTEXT". Each form fails unless it has
		// exactly its expected argument count.
		const TCHAR* End = ReadMacroArguments(Buffer + 9, Args);
		if (!End || Args.Num() != 3)
		{
			return nullptr;
		}
		OutValue = FText::AsLocalizable_Advanced(*Args[0], *Args[1], *Args[2]);
		return End;
	}
	if (StartsWithWord(Buffer, TEXT("LOCTEXT")))
	{
		const TCHAR* End = ReadMacroArguments(Buffer + 7, Args);
		if (!End || Args.Num() != 2)
		{
			return nullptr;
		}
		// LOCTEXT carries only a key and a source, so the namespace is empty.
		OutValue = FText::AsLocalizable_Advanced(TEXT(""), *Args[0], *Args[1]);
		return End;
	}
	if (StartsWithWord(Buffer, TEXT("INVTEXT")))
	{
		const TCHAR* End = ReadMacroArguments(Buffer + 7, Args);
		if (!End || Args.Num() != 1)
		{
			return nullptr;
		}
		OutValue = FText::AsCultureInvariant(Args[0]);
		return End;
	}
	// A quoted string becomes plain text from its unescaped content.
	if (*Buffer == TEXT('"'))
	{
		FString Value;
		const TCHAR* End = ReadToken(Buffer, Value);
		if (!End)
		{
			return nullptr;
		}
		OutValue = FText::FromString(MoveTemp(Value));
		return End;
	}
	// Undelimited input takes the whole rest of the buffer, spaces and commas included, and
	// returns a pointer to its terminator.
	if (!bDelimited)
	{
		OutValue = FText::FromString(FString(Buffer));
		return Buffer + FCString::Strlen(Buffer);
	}
	FString Token;
	// Delimited unquoted text ends at the first comma, parenthesis, whitespace or '='. For
	// example, Hello World yields "Hello".
	const TCHAR* End = ReadToken(Buffer, Token);
	if (End)
	{
		OutValue = FText::FromString(MoveTemp(Token));
	}
	return End;
}

bool UE::CoreUObject::TextValuesIdentical(const FText& A, const FText& B)
{
	// Display strings are compared case-sensitively first. After that, both texts must be keyed or
	// both unkeyed. Keyed texts also need the same key and namespace, where a missing namespace
	// equals an empty one. Two unkeyed texts with the same string count as identical even if only
	// one is culture-invariant.
	if (!A.ToString().Equals(B.ToString(), ESearchCase::CaseSensitive))
	{
		return false;
	}
	const TOptional<FString> KeyA = FTextInspector::GetKey(A);
	const TOptional<FString> KeyB = FTextInspector::GetKey(B);
	if (KeyA.IsSet() != KeyB.IsSet())
	{
		return false;
	}
	if (KeyA.IsSet())
	{
		const TOptional<FString> NsA = FTextInspector::GetNamespace(A);
		const TOptional<FString> NsB = FTextInspector::GetNamespace(B);
		return KeyA.GetValue().Equals(KeyB.GetValue(), ESearchCase::CaseSensitive) && (NsA.IsSet() ? NsA.GetValue() : FString()).Equals(NsB.IsSet() ? NsB.GetValue() : FString(), ESearchCase::CaseSensitive);
	}
	return true;
}
