// Small text helpers of the property import/export code.
#include "ObjectSystemPrivate.h"
#include <cstdio>

const TCHAR* UE::CoreUObject::Private::SkipWhitespace(const TCHAR* Buffer)
{
	// A null Buffer is returned unchanged. Only space, tab, carriage return and line feed count as
	// whitespace.
	while (Buffer && (*Buffer == TEXT(' ') || *Buffer == TEXT('\t') || *Buffer == TEXT('\r') || *Buffer == TEXT('\n')))
	{
		++Buffer;
	}
	return Buffer;
}

const TCHAR* UE::CoreUObject::Private::ReadToken(const TCHAR* Buffer, FString& Out, bool bDottedNames)
{
	Out.Reset();
	Buffer = SkipWhitespace(Buffer);
	if (*Buffer == TEXT('"'))
	{
		++Buffer;
		while (*Buffer && *Buffer != TEXT('"'))
		{
			if (*Buffer == TEXT('\\') && Buffer[1])
			{
				++Buffer;
				switch (*Buffer)
				{
				case TEXT('n'): Out.AppendChar(TEXT('\n')); break;
				case TEXT('r'): Out.AppendChar(TEXT('\r')); break;
				case TEXT('t'): Out.AppendChar(TEXT('\t')); break;
				default: Out.AppendChar(*Buffer); break;
				}
				++Buffer;
				continue;
			}
			Out.AppendChar(*Buffer++);
		}
		if (*Buffer != TEXT('"'))
		{
			return nullptr;
		}
		// The returned pointer is just past the closing quote.
		return Buffer + 1;
	}
	// An unquoted token stops on a comma, parenthesis, whitespace or '=' and leaves Buffer on that
	// character. For example, "Foo=1" gives "Foo" with Buffer at '='.
	while (*Buffer && *Buffer != TEXT(',') && *Buffer != TEXT(')') && *Buffer != TEXT('(') && *Buffer != TEXT(' ') && *Buffer != TEXT('\t') && *Buffer != TEXT('\r') && *Buffer != TEXT('\n') && *Buffer != TEXT('='))
	{
		// When bDottedNames is false, a quote also ends an unquoted token.
		if (!bDottedNames && *Buffer == TEXT('"'))
		{
			break;
		}
		Out.AppendChar(*Buffer++);
	}
	return Buffer;
}

FString UE::CoreUObject::Private::EscapeString(const FString& In)
{
	return In.ReplaceCharWithEscapedChar();
}

void UE::CoreUObject::Private::AppendStringValue(FString& ValueStr, const FString& Value, bool bDelimited)
{
	// Delimited values are quoted and escaped, so ReadToken reads them back as one token even when
	// they hold commas or spaces.
	if (bDelimited)
	{
		ValueStr += TEXT("\"");
		ValueStr += EscapeString(Value);
		ValueStr += TEXT("\"");
	}
	else
	{
		ValueStr += Value;
	}
}

FString UE::CoreUObject::Private::FormatFloat(double Value)
{
	char Buffer[512];
	std::snprintf(Buffer, sizeof(Buffer), "%f", Value);
	return FString(Buffer);
}
