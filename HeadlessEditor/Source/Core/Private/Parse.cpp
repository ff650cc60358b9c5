/*
 * Reads command-line and config-style text. FParse::Value finds a key anywhere in a stream and
 * reads the text after it as a string, name or number, and Param tests for "-Flag" switches.
 * Command, Token and Line consume input by advancing the caller's pointer. Quoted values go
 * through QuotedString, which handles backslash escapes.
 */
#include "Misc/Parse.h"

namespace
{
	/** The text right after Match in Stream (first occurrence, ignoring case), or null. */
	const TCHAR* FindValueStart(const TCHAR* Stream, const TCHAR* Match)
	{
		// The first occurrence wins, even one inside a longer key.
		if (!Stream || !Match || !*Match)
		{
			return nullptr;
		}
		const TCHAR* Found = FCString::Stristr(Stream, Match);
		return Found ? Found + FCString::Strlen(Match) : nullptr;
	}

	bool IsValueEnd(TCHAR C, bool bStopOnSeparator)
	{
		// Line ends always stop a value; spaces, tabs, commas and ')' stop it only when
		// bStopOnSeparator is set.
		return C == 0 || C == u'\r' || C == u'\n' || (bStopOnSeparator && (C == u' ' || C == u'\t' || C == u',' || C == u')'));
	}
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
	const TCHAR* Start = FindValueStart(Stream, Match);
	if (!Start)
	{
		return false;
	}
	// A quoted value keeps its spaces and commas, whatever the separator flag says.
	if (*Start == u'"')
	{
		int32 NumRead = 0;
		if (QuotedString(Start, Value, &NumRead))
		{
			return true;
		}
		// Unterminated quote: take the rest of the line.
		const TCHAR* End = Start + 1;
		while (*End && *End != u'\r' && *End != u'\n')
		{
			++End;
		}
		// Taken raw from after the opening quote, with any escapes left as written.
		Value = FString((int32)(End - Start - 1), Start + 1);
		return true;
	}
	const TCHAR* End = Start;
	while (!IsValueEnd(*End, bShouldStopOnSeparator))
	{
		++End;
	}
	Value = FString((int32)(End - Start), Start);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, TCHAR* Value, int32 MaxLen, bool bShouldStopOnSeparator)
{
	FString Result;
	if (!FParse::Value(Stream, Match, Result, bShouldStopOnSeparator))
	{
		return false;
	}
	FCString::Strncpy(Value, *Result, MaxLen);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	Name = FName(*Text);
	return true;
}

// Conversion starts right after Match with no check that digits follow, and narrower types cast
// the converted value, so uint8 given "300" stores 44.
#define HE_PARSE_NUMBER(Type, Conversion) \
	bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, Type& Value) \
	{ \
		const TCHAR* Start = FindValueStart(Stream, Match); \
		if (!Start) \
		{ \
			return false; \
		} \
		Value = (Type)(Conversion); \
		return true; \
	}

HE_PARSE_NUMBER(int32, FCString::Atoi(Start))
HE_PARSE_NUMBER(uint32, FCString::Strtoui64(Start, nullptr, 10))
HE_PARSE_NUMBER(int64, FCString::Atoi64(Start))
HE_PARSE_NUMBER(uint64, FCString::Strtoui64(Start, nullptr, 10))
HE_PARSE_NUMBER(int8, FCString::Atoi(Start))
HE_PARSE_NUMBER(uint8, FCString::Atoi(Start))
HE_PARSE_NUMBER(int16, FCString::Atoi(Start))
HE_PARSE_NUMBER(uint16, FCString::Atoi(Start))
HE_PARSE_NUMBER(float, FCString::Atof(Start))
HE_PARSE_NUMBER(double, FCString::Atod(Start))
#undef HE_PARSE_NUMBER

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
	FString Text;
	if (!FParse::Value(Stream, Match, Text))
	{
		return false;
	}
	OnOff = FCString::ToBool(*Text);
	return true;
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (!Stream || !Param || !*Param)
	{
		return false;
	}
	const int32 ParamLen = FCString::Strlen(Param);
	for (const TCHAR* S = Stream; *S; ++S)
	{
		// A switch counts only at the stream start or after whitespace, and only when the end or
		// whitespace follows the name. The match ignores case: "-log" matches "-Log" but not
		// "-LogFile" or "-Log=1".
		if ((*S == u'-' || *S == u'/') && (S == Stream || FChar::IsWhitespace(S[-1])))
		{
			if (FCString::Strnicmp(S + 1, Param, ParamLen) == 0)
			{
				const TCHAR After = S[1 + ParamLen];
				if (After == 0 || FChar::IsWhitespace(After))
				{
					return true;
				}
			}
		}
	}
	return false;
}

// On success *Stream moves past the command and any blanks after it; on failure it is left
// untouched. A letter, digit or underscore after the match refuses it, so "set" matches "SET x"
// but not "SETTINGS".
bool FParse::Command(const TCHAR** Stream, const TCHAR* Match, bool bParseMightTriggerExecution)
{
	const TCHAR* S = *Stream;
	while (*S == u' ' || *S == u'\t')
	{
		++S;
	}
	const int32 MatchLen = FCString::Strlen(Match);
	if (FCString::Strnicmp(S, Match, MatchLen) != 0)
	{
		return false;
	}
	const TCHAR After = S[MatchLen];
	if (FChar::IsAlnum(After) || After == u'_')
	{
		return false;
	}
	S += MatchLen;
	while (*S == u' ' || *S == u'\t')
	{
		++S;
	}
	*Stream = S;
	return true;
}

bool FParse::Token(const TCHAR*& Str, FString& Arg, bool bUseEscape)
{
	Arg.Reset();
	while (*Str && FChar::IsWhitespace(*Str))
	{
		++Str;
	}
	// A quoted token returns true even when empty, and it may hold whitespace. With bUseEscape a
	// backslash makes the next character literal. A missing closing quote takes the rest of the
	// string.
	if (*Str == u'"')
	{
		++Str;
		while (*Str && *Str != u'"')
		{
			if (bUseEscape && *Str == u'\\' && Str[1])
			{
				++Str;
			}
			Arg.AppendChar(*Str++);
		}
		if (*Str == u'"')
		{
			++Str;
		}
		return true;
	}
	while (*Str && !FChar::IsWhitespace(*Str))
	{
		Arg.AppendChar(*Str++);
	}
	// An unquoted token fails only when nothing but whitespace remained.
	return !Arg.IsEmpty();
}

FString FParse::Token(const TCHAR*& Str, bool bUseEscape)
{
	FString Result;
	Token(Str, Result, bUseEscape);
	return Result;
}

bool FParse::Line(const TCHAR** Stream, FString& Result, bool bExact)
{
	Result.Reset();
	const TCHAR* S = *Stream;
	// Fails only at the end of input; an empty line still succeeds with an empty Result.
	if (!*S)
	{
		return false;
	}
	while (*S && *S != u'\n' && *S != u'\r')
	{
		Result.AppendChar(*S++);
	}
	// "\r\n", "\r" or "\n" each count as one line end.
	if (*S == u'\r')
	{
		++S;
	}
	if (*S == u'\n')
	{
		++S;
	}
	*Stream = S;
	return true;
}

bool FParse::QuotedString(const TCHAR* Stream, FString& Value, int32* OutNumCharsRead)
{
	Value.Reset();
	if (!Stream || *Stream != u'"')
	{
		return false;
	}
	const TCHAR* S = Stream + 1;
	while (*S && *S != u'"')
	{
		if (*S == u'\\' && S[1])
		{
			++S;
			// Only n, r and t are translated; any other escaped character, such as a quote or
			// backslash, is kept as itself.
			switch (*S)
			{
			case u'n': Value.AppendChar(u'\n'); break;
			case u'r': Value.AppendChar(u'\r'); break;
			case u't': Value.AppendChar(u'\t'); break;
			default: Value.AppendChar(*S); break;
			}
			++S;
			continue;
		}
		Value.AppendChar(*S++);
	}
	// Without a closing quote the call fails, but Value keeps what was read.
	if (*S != u'"')
	{
		return false;
	}
	// The count covers both quotes and escapes as written, so "\"ab\"" reports 4.
	if (OutNumCharsRead)
	{
		*OutNumCharsRead = (int32)(S + 1 - Stream);
	}
	return true;
}

int32 FParse::HexDigit(TCHAR c)
{
	if (c >= u'0' && c <= u'9')
	{
		return c - u'0';
	}
	if (c >= u'a' && c <= u'f')
	{
		return c + 10 - u'a';
	}
	if (c >= u'A' && c <= u'F')
	{
		return c + 10 - u'A';
	}
	// Characters that are not hex digits read as 0.
	return 0;
}

uint32 FParse::HexNumber(const TCHAR* HexString)
{
	// Keeps only the low 32 bits.
	return (uint32)HexNumber64(HexString);
}

uint64 FParse::HexNumber64(const TCHAR* HexString)
{
	uint64 Ret = 0;
	if (HexString[0] == u'0' && (HexString[1] == u'x' || HexString[1] == u'X'))
	{
		HexString += 2;
	}
	while (*HexString && FChar::IsHexDigit(*HexString))
	{
		// Stops at the first non-hex character; past 16 digits the oldest digits shift out.
		Ret = Ret * 16 + (uint64)HexDigit(*HexString++);
	}
	return Ret;
}
