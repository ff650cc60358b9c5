// Value forms of node text.
#include "Headless/GraphText.h"
#include "Headless/TextValueFormat.h"
#include "UObject/UnrealType.h"
#include "UObject/Class.h"

namespace UE::GraphText
{
	const TCHAR* SkipSpaces(const TCHAR* Buffer)
	{
		// Only space, tab, carriage return and line feed are skipped. The terminating null stops
		// the loop, so it never moves past the end.
		while (*Buffer == TEXT(' ') || *Buffer == TEXT('\t') || *Buffer == TEXT('\r') || *Buffer == TEXT('\n'))
		{
			++Buffer;
		}
		return Buffer;
	}

	// This reads one value up to a top-level comma, or up to the ')' that closes the enclosing
	// list, and does not consume that delimiter. Nested parentheses and double-quoted text belong
	// to the value. For "(A=1,B=2),C=3)" it reads "(A=1,B=2)" and returns at the comma.
	const TCHAR* ReadRawValue(const TCHAR* Buffer, FString& OutRaw)
	{
		OutRaw.Reset();
		const TCHAR* Start = Buffer;
		int32 Depth = 0;
		bool bInQuotes = false;
		const TCHAR* P = Buffer;
		for (; *P; ++P)
		{
			const TCHAR C = *P;
			if (bInQuotes)
			{
				// Inside quotes, a backslash skips the next character so an escaped quote does not
				// end the string. A backslash right before the terminator is kept as it is.
				if (C == TEXT('\\') && P[1])
				{
					++P;
				}
				else if (C == TEXT('"'))
				{
					bInQuotes = false;
				}
				continue;
			}
			if (C == TEXT('"'))
			{
				bInQuotes = true;
			}
			else if (C == TEXT('('))
			{
				++Depth;
			}
			else if (C == TEXT(')'))
			{
				// A ')' with no matching '(' belongs to the enclosing list, so it ends the value.
				if (Depth == 0)
				{
					break;
				}
				--Depth;
			}
			else if (C == TEXT(',') && Depth == 0)
			{
				break;
			}
		}
		// Only the copied value is trimmed. The returned pointer sits on the delimiter or the
		// terminator.
		OutRaw.AppendChars(Start, (int32)(P - Start));
		OutRaw.TrimStartAndEndInline();
		return P;
	}

	// This returns a pointer just past ')', or nullptr on any malformed input: no '(', no closing
	// ')', a key without '=', an empty key, or a value followed by something other than ',' or
	// ')'. Stray commas are skipped, so "(,A=1,,)" gives one pair.
	const TCHAR* ReadKeyValueList(const TCHAR* Buffer, TArray<TPair<FString, FString>>& OutPairs)
	{
		Buffer = SkipSpaces(Buffer);
		if (*Buffer != TEXT('('))
		{
			return nullptr;
		}
		++Buffer;
		for (;;)
		{
			Buffer = SkipSpaces(Buffer);
			if (*Buffer == TEXT(')'))
			{
				return Buffer + 1;
			}
			if (!*Buffer)
			{
				return nullptr;
			}
			if (*Buffer == TEXT(','))
			{
				++Buffer;
				continue;
			}
			// Key: up to '=' (may be quoted).
			FString Key;
			// A quoted key is read up to the next quote, with no escape handling. If that quote is
			// missing, parsing fails.
			if (*Buffer == TEXT('"'))
			{
				++Buffer;
				while (*Buffer && *Buffer != TEXT('"'))
				{
					Key.AppendChar(*Buffer++);
				}
				if (*Buffer != TEXT('"'))
				{
					return nullptr;
				}
				++Buffer;
			}
			else
			{
				while (*Buffer && *Buffer != TEXT('=') && *Buffer != TEXT(',') && *Buffer != TEXT(')'))
				{
					Key.AppendChar(*Buffer++);
				}
			}
			Key.TrimStartAndEndInline();
			Buffer = SkipSpaces(Buffer);
			if (*Buffer != TEXT('='))
			{
				return nullptr;
			}
			++Buffer;
			FString Value;
			Buffer = ReadRawValue(Buffer, Value);
			// The empty-key check comes after the value is read, but the result is the same: the
			// whole list fails.
			if (Key.IsEmpty())
			{
				return nullptr;
			}
			OutPairs.Add(TPair<FString, FString>(MoveTemp(Key), MoveTemp(Value)));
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

	// This works like ReadKeyValueList but for bare items, and it returns only success. Empty
	// items are dropped, so "(a,,b)" gives two items. Text after the closing ')' is not examined.
	bool ReadList(const FString& Raw, TArray<FString>& OutItems)
	{
		const TCHAR* P = SkipSpaces(*Raw);
		if (*P != TEXT('('))
		{
			return false;
		}
		++P;
		for (;;)
		{
			P = SkipSpaces(P);
			if (*P == TEXT(')'))
			{
				return true;
			}
			if (!*P)
			{
				return false;
			}
			FString Item;
			P = ReadRawValue(P, Item);
			if (!Item.IsEmpty())
			{
				OutItems.Add(MoveTemp(Item));
			}
			if (*P == TEXT(','))
			{
				++P;
			}
			else if (*P != TEXT(')'))
			{
				return false;
			}
		}
	}

	static int32 HexValue(TCHAR C)
	{
		if (C >= TEXT('0') && C <= TEXT('9'))
		{
			return C - TEXT('0');
		}
		if (C >= TEXT('a') && C <= TEXT('f'))
		{
			return C - TEXT('a') + 10;
		}
		if (C >= TEXT('A') && C <= TEXT('F'))
		{
			return C - TEXT('A') + 10;
		}
		return -1;
	}

	FString Unquote(const FString& Raw)
	{
		const int32 Len = Raw.Len();
		// The string is unescaped only when both its first and last characters are double quotes.
		// Otherwise the input comes back unchanged, backslashes included.
		if (Len < 2 || Raw[0] != TEXT('"') || Raw[Len - 1] != TEXT('"'))
		{
			return Raw;
		}
		FString Result;
		Result.Reserve(Len);
		for (int32 Index = 1; Index < Len - 1; ++Index)
		{
			const TCHAR C = Raw[Index];
			// A backslash that is the last character before the closing quote is kept literally.
			if (C != TEXT('\\') || Index + 1 >= Len - 1)
			{
				Result.AppendChar(C);
				continue;
			}
			const TCHAR E = Raw[++Index];
			switch (E)
			{
			case TEXT('n'): Result.AppendChar(TEXT('\n')); break;
			case TEXT('r'): Result.AppendChar(TEXT('\r')); break;
			case TEXT('t'): Result.AppendChar(TEXT('\t')); break;
			case TEXT('u'):
			{
				int32 Code = 0;
				int32 Digits = 0;
				while (Digits < 4 && Index + 1 < Len - 1 && HexValue(Raw[Index + 1]) >= 0)
				{
					Code = Code * 16 + HexValue(Raw[++Index]);
					++Digits;
				}
				Result.AppendChar(Digits ? (TCHAR)Code : TEXT('u'));
				break;
			}
			default: Result.AppendChar(E); break;
			}
		}
		return Result;
	}

	FString Quote(const FString& Value)
	{
		// As the engine writes a delimited string or name: \\, \n, \r, \t, \' and \" escaped.
		return TEXT("\"") + Value.ReplaceCharWithEscapedChar() + TEXT("\"");
	}

	// This accepts True, Yes or 1 and False, No or 0 after unquoting, with the words matched in
	// any case. On anything else it returns false and leaves OutValue untouched, and the importers
	// rely on that to keep defaults.
	bool ParseBool(const FString& Raw, bool& OutValue)
	{
		const FString Value = Unquote(Raw);
		if (Value.Equals(TEXT("True"), ESearchCase::IgnoreCase) || Value == TEXT("1") || Value.Equals(TEXT("Yes"), ESearchCase::IgnoreCase))
		{
			OutValue = true;
			return true;
		}
		if (Value.Equals(TEXT("False"), ESearchCase::IgnoreCase) || Value == TEXT("0") || Value.Equals(TEXT("No"), ESearchCase::IgnoreCase))
		{
			OutValue = false;
			return true;
		}
		return false;
	}

	bool ParseGuid(const FString& Raw, FGuid& OutGuid)
	{
		return FGuid::Parse(Unquote(Raw), OutGuid);
	}

	FName ParseName(const FString& Raw)
	{
		const FString Value = Unquote(Raw);
		// Both empty text and "None" in any case give the none name, matching how NameText writes
		// one.
		return (Value.IsEmpty() || Value.Equals(TEXT("None"), ESearchCase::IgnoreCase)) ? FName() : FName(*Value);
	}

	bool IsNoneReference(const FString& Raw)
	{
		// Unlike ReferencePath, this trims before unquoting, so "  None  " also counts as none.
		const FString Value = Unquote(Raw.TrimStartAndEnd());
		return Value.IsEmpty() || Value.Equals(TEXT("None"), ESearchCase::IgnoreCase);
	}

	// Outer double quotes are unescaped first. Then only the text between the first and last
	// single quote is kept, and any double quotes inside it are stripped without unescaping. Both
	// "Class'/Game/A.B'" and Class'"/Game/A.B"' give /Game/A.B.
	FString ReferencePath(const FString& Raw)
	{
		FString Text = Raw.TrimStartAndEnd();
		if (Text.Len() >= 2 && Text[0] == TEXT('"') && Text[Text.Len() - 1] == TEXT('"'))
		{
			Text = Unquote(Text);
		}
		int32 First = INDEX_NONE;
		int32 Last = INDEX_NONE;
		if (Text.FindChar(TEXT('\''), First) && Text.FindLastChar(TEXT('\''), Last) && Last > First)
		{
			Text = Text.Mid(First + 1, Last - First - 1);
			if (Text.Len() >= 2 && Text[0] == TEXT('"') && Text[Text.Len() - 1] == TEXT('"'))
			{
				Text = Text.Mid(1, Text.Len() - 2);
			}
		}
		Text.TrimStartAndEndInline();
		if (Text.Equals(TEXT("None"), ESearchCase::IgnoreCase))
		{
			return FString();
		}
		return Text;
	}

	FString ObjectNameOfPath(const FString& Path)
	{
		int32 Cut = INDEX_NONE;
		// The cut is at the last '.', ':' or '/': "/Game/A.B:C" gives "C". A path with none of
		// these comes back whole.
		for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
		{
			const TCHAR C = Path[Index];
			if (C == TEXT('.') || C == TEXT(':') || C == TEXT('/'))
			{
				Cut = Index;
				break;
			}
		}
		return Cut == INDEX_NONE ? Path : Path.Mid(Cut + 1);
	}

	UObject* ResolveObjectReference(const FString& Raw, UClass* RequiredClass)
	{
		const FString Path = ReferencePath(Raw);
		// An empty or "None" path returns null without a lookup. A null RequiredClass lets any
		// UObject class match.
		if (Path.IsEmpty())
		{
			return nullptr;
		}
		return FObjectPropertyBase::FindImportedObject(nullptr, nullptr, RequiredClass ? RequiredClass : UObject::StaticClass(), nullptr, *Path, 0);
	}

	FString WriteObjectReference(const UObject* Object, const FString& Unresolved)
	{
		if (Object)
		{
			return FObjectPropertyBase::GetExportPath(Object, nullptr, nullptr, PPF_Delimited);
		}
		// Unresolved text is written exactly as it was read, so a reference that could not be
		// found survives a save unchanged.
		return Unresolved.IsEmpty() ? FString(TEXT("None")) : Unresolved;
	}

	// Text values -------------------------------------------------------------------------------
	static bool StartsWithMacro(const FString& Raw, const TCHAR* Name)
	{
		// The name must match case-sensitively and be followed, after optional whitespace, by '('.
		// So "LOCTABLEX(" and "loctable(" are not matched.
		return Raw.StartsWith(Name, ESearchCase::CaseSensitive) && Raw.Len() > FCString::Strlen(Name) && SkipSpaces(*Raw + FCString::Strlen(Name))[0] == TEXT('(');
	}

	/** How deep text forms may nest in one another; deeper ones are shown as they are written. */
	static constexpr int32 MaxTextFormNesting = 16;

	static bool ParseTextValueNested(const FString& InRaw, int32 Nesting, FText& OutText, FString& OutSourceForm);

	/**
	 * The formatted string of a LOCGEN_FORMAT_NAMED/ORDERED form (best effort; arguments substituted).
	 * False (the form is shown as written) when it nests too deep or would grow out of proportion to
	 * its text.
	 */
	static bool EvaluateFormat(const FString& Raw, bool bNamed, int32 Nesting, FString& OutString)
	{
		// The first argument is the format. It is followed by name/value pairs in the named form,
		// or by positional values in the ordered form. LOCGEN_FORMAT_NAMED("Hi {N}!", "N", "Bob")
		// gives "Hi Bob!", and LOCGEN_FORMAT_ORDERED("{0}-{1}", "a", "b") gives "a-b".
		const int32 Open = Raw.Find(TEXT("("));
		if (Open == INDEX_NONE || Nesting >= MaxTextFormNesting)
		{
			return false;
		}
		const TCHAR* P = *Raw + Open + 1;
		TArray<FString> Args;
		for (;;)
		{
			P = SkipSpaces(P);
			// A missing closing parenthesis simply ends the argument list.
			if (*P == TEXT(')') || !*P)
			{
				break;
			}
			FString Item;
			P = ReadRawValue(P, Item);
			Args.Add(Item);
			if (*P == TEXT(','))
			{
				++P;
			}
		}
		if (Args.Num() == 0)
		{
			return false;
		}
		auto TextOf = [Nesting](const FString& Item) -> FString
		{
			FText Text;
			FString Source;
			// Each argument is read as a text form one level deeper, so the nesting limit also
			// bounds recursion. If an argument cannot be read that way, its unquoted text is used.
			return ParseTextValueNested(Item, Nesting + 1, Text, Source) ? Text.ToString() : Unquote(Item);
		};
		// The arguments by name ("0", "1", ... in an ordered form); the first of a name counts.
		TMap<FString, FString> Values;
		// In the named form, a trailing name with no value after it is ignored.
		for (int32 Index = 1; bNamed ? Index + 1 < Args.Num() : Index < Args.Num(); Index += bNamed ? 2 : 1)
		{
			const FString Name = bNamed ? Unquote(Args[Index]) : FString::FromInt(Index - 1);
			if (!Values.Contains(Name))
			{
				Values.Add(Name, TextOf(Args[bNamed ? Index + 1 : Index]));
			}
		}
		// One pass over the format: an argument's text goes in as it is (nothing in it is replaced again).
		const FString Format = TextOf(Args[0]);
		// The output may grow to sixteen times the raw length plus 4096. For 100 raw characters
		// that is 5,700, and it is checked after each substitution.
		const int64 Limit = (int64)Raw.Len() * 16 + 4096;
		FString Out;
		for (int32 Index = 0; Index < Format.Len(); ++Index)
		{
			if (Format[Index] == TEXT('{'))
			{
				int32 Close = Index + 1;
				// An unclosed '{' or an unknown name is copied literally. "{X}" with no X stays
				// "{X}". In "{{0}" the first '{' is copied and "{0}" is substituted.
				while (Close < Format.Len() && Format[Close] != TEXT('}') && Format[Close] != TEXT('{'))
				{
					++Close;
				}
				const FString* Value = Close < Format.Len() && Format[Close] == TEXT('}') ? Values.Find(Format.Mid(Index + 1, Close - Index - 1)) : nullptr;
				if (Value)
				{
					Out += *Value;
					Index = Close;
					if (Out.Len() > Limit)
					{
						return false;
					}
					continue;
				}
			}
			Out.AppendChar(Format[Index]);
		}
		OutString = MoveTemp(Out);
		return true;
	}

	static bool ParseTextValueNested(const FString& InRaw, int32 Nesting, FText& OutText, FString& OutSourceForm)
	{
		OutSourceForm.Reset();
		const FString Raw = InRaw.TrimStartAndEnd();
		// Every listed macro form is evaluated by EvaluateFormat, and the named layout is chosen
		// only when the text starts with LOCGEN_FORMAT_NAMED. Whatever the result, the raw form is
		// kept as the source, so WriteTextValue can write it back unchanged.
		if (StartsWithMacro(Raw, TEXT("LOCGEN_FORMAT_NAMED")) || StartsWithMacro(Raw, TEXT("LOCGEN_FORMAT_ORDERED")) || StartsWithMacro(Raw, TEXT("LOCTABLE")) || StartsWithMacro(Raw, TEXT("LOCGEN_NUMBER")) || StartsWithMacro(Raw, TEXT("LOCGEN_TOUPPER")) || StartsWithMacro(Raw, TEXT("LOCGEN_TOLOWER")))
		{
			FString Shown;
			if (!EvaluateFormat(Raw, Raw.StartsWith(TEXT("LOCGEN_FORMAT_NAMED")), Nesting, Shown))
			{
				Shown = Raw;
			}
			OutText = FText::FromString(Shown);
			OutSourceForm = Raw;
			return true;
		}
		const TCHAR* End = UE::CoreUObject::ReadTextValue(*Raw, OutText, true);
		// This covers a null result or non-space text left after the value. Such text is shown
		// unquoted and kept as the source form, and it fails only when the trimmed input is empty.
		if (!End || *SkipSpaces(End))
		{
			// Not a form the reader knows (or more text follows): keep it as it came.
			OutText = FText::FromString(Unquote(Raw));
			OutSourceForm = Raw;
			return !Raw.IsEmpty();
		}
		// For other recognised forms the source form stays empty, so writing rebuilds the text
		// from the FText.
		if (StartsWithMacro(Raw, TEXT("INVTEXT")))
		{
			// Invariant texts and plain strings read alike; the form they came in is kept.
			OutSourceForm = Raw;
		}
		return true;
	}

	bool ParseTextValue(const FString& Raw, FText& OutText, FString& OutSourceForm)
	{
		return ParseTextValueNested(Raw, 0, OutText, OutSourceForm);
	}

	FString WriteTextValue(const FText& Text, const FString& SourceForm)
	{
		// The stored form is reused only if parsing it again gives exactly the current string,
		// compared case-sensitively. An edited text falls through, so it is written from the FText
		// itself.
		if (!SourceForm.IsEmpty())
		{
			// The form the text was read in, unless the text was changed since.
			FText Parsed;
			FString Ignored;
			if (ParseTextValue(SourceForm, Parsed, Ignored) && Parsed.ToString().Equals(Text.ToString(), ESearchCase::CaseSensitive))
			{
				return SourceForm;
			}
		}
		// A text with a key is written by the core text writer. One without a key is written as a
		// quoted plain string.
		if (FTextInspector::GetKey(Text).IsSet())
		{
			FString Out;
			UE::CoreUObject::WriteTextValue(Out, Text, true);
			return Out;
		}
		return Quote(Text.ToString());
	}
}
