#include "Internationalization/Text.h"
#include "Misc/OutputDevice.h"

#include <cmath>
#include <cstdio>

struct FText::FData
{
	FString Display;
	TOptional<FString> Namespace;
	TOptional<FString> Key;
	bool bCultureInvariant = false;
	bool bTransient = false;
};

namespace
{
	std::shared_ptr<const FText::FData> MakeData(FString&& Display, bool bCultureInvariant, bool bTransient)
	{
		auto Data = std::make_shared<FText::FData>();
		Data->Display = MoveTemp(Display);
		Data->bCultureInvariant = bCultureInvariant;
		Data->bTransient = bTransient;
		return Data;
	}

	/** Inserts ',' every three digits of the integral part of an ASCII number. */
	FString GroupDigits(const FString& Digits, bool bUseGrouping)
	{
		if (!bUseGrouping)
		{
			return Digits;
		}
		int32 Start = 0;
		if (Digits.Len() > 0 && (Digits[0] == u'-' || Digits[0] == u'+'))
		{
			Start = 1;
		}
		int32 IntegralEnd = Start;
		while (IntegralEnd < Digits.Len() && FChar::IsDigit(Digits[IntegralEnd]))
		{
			++IntegralEnd;
		}
		FString Result(Digits.Left(Start));
		const int32 NumIntegral = IntegralEnd - Start;
		for (int32 I = 0; I < NumIntegral; ++I)
		{
			if (I > 0 && (NumIntegral - I) % 3 == 0)
			{
				Result.AppendChar(u',');
			}
			Result.AppendChar(Digits[Start + I]);
		}
		Result.Append(Digits.Mid(IntegralEnd));
		return Result;
	}

	FString FormatInteger(bool bNegative, uint64 Magnitude, const FNumberFormattingOptions& Options)
	{
		char Buffer[32];
		std::snprintf(Buffer, sizeof(Buffer), "%llu", (unsigned long long)Magnitude);
		FString Digits(Buffer);
		while (Digits.Len() < Options.MinimumIntegralDigits)
		{
			Digits.InsertAt(0, u'0');
		}
		FString Result = GroupDigits(Digits, Options.UseGrouping);
		if (Options.MinimumFractionalDigits > 0)
		{
			Result.AppendChar(u'.');
			Result.Append(FString::ChrN(Options.MinimumFractionalDigits, u'0'));
		}
		if (bNegative)
		{
			Result.InsertAt(0, u'-');
		}
		else if (Options.AlwaysSign)
		{
			Result.InsertAt(0, u'+');
		}
		return Result;
	}

	FString FormatDouble(double Value, const FNumberFormattingOptions& Options)
	{
		if (std::isnan(Value))
		{
			return FString(TEXT("NaN"));
		}
		if (std::isinf(Value))
		{
			return FString(Value < 0 ? TEXT("-Infinity") : TEXT("Infinity"));
		}
		const int32 MaxFrac = Options.MaximumFractionalDigits < 0 ? 0 : (Options.MaximumFractionalDigits > 20 ? 20 : Options.MaximumFractionalDigits);
		const int32 MinFrac = Options.MinimumFractionalDigits < 0 ? 0 : (Options.MinimumFractionalDigits > MaxFrac ? MaxFrac : Options.MinimumFractionalDigits);
		char Buffer[400];
		std::snprintf(Buffer, sizeof(Buffer), "%.*f", (int)MaxFrac, std::fabs(Value));
		FString Digits(Buffer);
		int32 Dot = INDEX_NONE;
		if (Digits.FindChar(u'.', Dot))
		{
			int32 End = Digits.Len();
			while (End > Dot + 1 + MinFrac && Digits[End - 1] == u'0')
			{
				--End;
			}
			if (End == Dot + 1)
			{
				--End;
			}
			Digits.LeftInline(End);
		}
		int32 IntegralLen = Digits.FindChar(u'.', Dot) ? Dot : Digits.Len();
		while (IntegralLen < Options.MinimumIntegralDigits)
		{
			Digits.InsertAt(0, u'0');
			++IntegralLen;
		}
		FString Result = GroupDigits(Digits, Options.UseGrouping);
		const bool bIsZero = Result.Replace(TEXT("0"), TEXT("")).Replace(TEXT("."), TEXT("")).Replace(TEXT(","), TEXT("")).IsEmpty();
		if (Value < 0 && !bIsZero)
		{
			Result.InsertAt(0, u'-');
		}
		else if (Options.AlwaysSign)
		{
			Result.InsertAt(0, u'+');
		}
		return Result;
	}

	template <typename IntType>
	FText IntegerText(IntType Val, const FNumberFormattingOptions* Options)
	{
		const FNumberFormattingOptions& Opts = Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping();
		const bool bNegative = std::is_signed_v<IntType> && Val < 0;
		const uint64 Magnitude = bNegative ? 0ull - (uint64)(int64)Val : (uint64)Val;
		return FText::AsCultureInvariant(FormatInteger(bNegative, Magnitude, Opts));
	}

	/** Finds an argument by name: ordered arguments by index, named ones by (case-insensitive) name. */
	template <typename LookupType>
	FString FormatPattern(const FString& Pattern, LookupType Lookup)
	{
		FString Result;
		Result.Reserve(Pattern.Len());
		const TCHAR* P = *Pattern;
		const int32 N = Pattern.Len();
		for (int32 I = 0; I < N; ++I)
		{
			const TCHAR C = P[I];
			if (C == u'`' && I + 1 < N && (P[I + 1] == u'{' || P[I + 1] == u'}' || P[I + 1] == u'`'))
			{
				Result.AppendChar(P[I + 1]);
				++I;
				continue;
			}
			if (C == u'{')
			{
				int32 Close = I + 1;
				while (Close < N && P[Close] != u'}' && P[Close] != u'{')
				{
					++Close;
				}
				if (Close < N && P[Close] == u'}')
				{
					FString Name(Close - I - 1, P + I + 1);
					int32 Bar = INDEX_NONE;
					if (Name.FindChar(u'|', Bar))
					{
						Name.LeftInline(Bar); // argument modifiers are not supported: use the plain value
					}
					const FFormatArgumentValue* Value = Lookup(Name.TrimStartAndEnd());
					if (Value)
					{
						Result.Append(Value->ToFormattedString());
						I = Close;
						continue;
					}
					// Unknown argument: keep "{Name}" as written.
					Result.Append(P + I, Close - I + 1);
					I = Close;
					continue;
				}
			}
			Result.AppendChar(C);
		}
		return Result;
	}
}

FText::FText()
	: Data(GetEmpty().Data)
{
}

const FText& FText::GetEmpty()
{
	static const FText* Empty = new FText(MakeData(FString(), true, false));
	return *Empty;
}

FText FText::FromString(const FString& String)
{
	return FText(MakeData(FString(String), true, false));
}

FText FText::FromString(FString&& String)
{
	return FText(MakeData(MoveTemp(String), true, false));
}

FText FText::FromStringView(FStringView String)
{
	return FText(MakeData(FString(String), true, false));
}

FText FText::FromName(const FName& Val)
{
	return FText(MakeData(Val.ToString(), true, false));
}

FText FText::AsCultureInvariant(const FString& String)
{
	return FText(MakeData(FString(String), true, false));
}

FText FText::AsCultureInvariant(FString&& String)
{
	return FText(MakeData(MoveTemp(String), true, false));
}

FText FText::AsCultureInvariant(FText Text)
{
	return FText(MakeData(FString(Text.ToString()), true, false));
}

FText FText::AsLocalizable_Advanced(const TCHAR* Namespace, const TCHAR* Key, const TCHAR* String)
{
	auto NewData = std::make_shared<FData>();
	NewData->Display = FString(String);
	NewData->Namespace = FString(Namespace);
	NewData->Key = FString(Key);
	return FText(MoveTemp(NewData));
}

FText FInternationalization::ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral, const TCHAR* InNamespace, const TCHAR* InKey)
{
	return FText::AsLocalizable_Advanced(InNamespace, InKey, InTextLiteral);
}

FText FText::AsNumber(double Val, const FNumberFormattingOptions* const Options)
{
	return AsCultureInvariant(FormatDouble(Val, Options ? *Options : FNumberFormattingOptions::DefaultWithGrouping()));
}
FText FText::AsNumber(float Val, const FNumberFormattingOptions* const Options) { return AsNumber((double)Val, Options); }
FText FText::AsNumber(int8 Val, const FNumberFormattingOptions* const Options) { return IntegerText(Val, Options); }
FText FText::AsNumber(int16 Val, const FNumberFormattingOptions* const Options) { return IntegerText(Val, Options); }
FText FText::AsNumber(int32 Val, const FNumberFormattingOptions* const Options) { return IntegerText(Val, Options); }
FText FText::AsNumber(int64 Val, const FNumberFormattingOptions* const Options) { return IntegerText(Val, Options); }
FText FText::AsNumber(uint8 Val, const FNumberFormattingOptions* const Options) { return IntegerText(Val, Options); }
FText FText::AsNumber(uint16 Val, const FNumberFormattingOptions* const Options) { return IntegerText(Val, Options); }
FText FText::AsNumber(uint32 Val, const FNumberFormattingOptions* const Options) { return IntegerText(Val, Options); }
FText FText::AsNumber(uint64 Val, const FNumberFormattingOptions* const Options) { return IntegerText(Val, Options); }
FText FText::AsNumber(long long Val, const FNumberFormattingOptions* const Options) { return IntegerText((int64)Val, Options); }

FText FText::AsPercent(double Val, const FNumberFormattingOptions* const Options)
{
	FNumberFormattingOptions Opts = Options ? *Options : FNumberFormattingOptions();
	if (!Options)
	{
		Opts.MaximumFractionalDigits = 0;
	}
	FString Text = FormatDouble(Val * 100.0, Opts);
	Text.AppendChar(u'%');
	return AsCultureInvariant(MoveTemp(Text));
}

FText FText::Format(FTextFormat Fmt, const FFormatNamedArguments& InArguments)
{
	FString Result = FormatPattern(Fmt.GetSourceText().ToString(), [&InArguments](const FString& Name) -> const FFormatArgumentValue* { return InArguments.Find(Name); });
	return FText(MakeData(MoveTemp(Result), false, true));
}

FText FText::Format(FTextFormat Fmt, const FFormatOrderedArguments& InArguments)
{
	FString Result = FormatPattern(Fmt.GetSourceText().ToString(), [&InArguments](const FString& Name) -> const FFormatArgumentValue*
	{
		int32 Index = 0;
		if (!LexTryParseString(Index, *Name) || !InArguments.IsValidIndex(Index) || !FChar::IsDigit(Name[0]))
		{
			return nullptr;
		}
		return &InArguments[Index];
	});
	return FText(MakeData(MoveTemp(Result), false, true));
}

FText FText::Join(const FText& Delimiter, const TArray<FText>& Args)
{
	FString Result;
	for (int32 I = 0; I < Args.Num(); ++I)
	{
		if (I > 0)
		{
			Result.Append(Delimiter.ToString());
		}
		Result.Append(Args[I].ToString());
	}
	return FText(MakeData(MoveTemp(Result), false, true));
}

FText FText::TrimPrecedingAndTrailing(const FText& Text)
{
	return FText(MakeData(Text.ToString().TrimStartAndEnd(), Text.IsCultureInvariant(), true));
}

FText FText::TrimPreceding(const FText& Text)
{
	return FText(MakeData(Text.ToString().TrimStart(), Text.IsCultureInvariant(), true));
}

FText FText::TrimTrailing(const FText& Text)
{
	return FText(MakeData(Text.ToString().TrimEnd(), Text.IsCultureInvariant(), true));
}

const FString& FText::ToString() const
{
	return Data->Display;
}

const FString& FText::BuildSourceString() const
{
	return Data->Display;
}

bool FText::IsEmpty() const
{
	return Data->Display.IsEmpty();
}

bool FText::IsEmptyOrWhitespace() const
{
	for (TCHAR C : Data->Display)
	{
		if (!FChar::IsWhitespace(C))
		{
			return false;
		}
	}
	return true;
}

bool FText::IsNumeric() const
{
	return Data->Display.IsNumeric();
}

bool FText::IsCultureInvariant() const
{
	return Data->bCultureInvariant;
}

bool FText::IsTransient() const
{
	return Data->bTransient;
}

bool FText::ShouldGatherForLocalization() const
{
	return Data->Key.IsSet();
}

FText FText::ToLower() const
{
	return FText(MakeData(Data->Display.ToLower(), Data->bCultureInvariant, true));
}

FText FText::ToUpper() const
{
	return FText(MakeData(Data->Display.ToUpper(), Data->bCultureInvariant, true));
}

bool FText::EqualTo(const FText& Other, const ETextComparisonLevel ComparisonLevel) const
{
	return Data->Display.Equals(Other.Data->Display, ESearchCase::CaseSensitive);
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return Data->Display.Equals(Other.Data->Display, ESearchCase::IgnoreCase);
}

int32 FText::CompareTo(const FText& Other, const ETextComparisonLevel ComparisonLevel) const
{
	return Data->Display.Compare(Other.Data->Display, ESearchCase::CaseSensitive);
}

int32 FText::CompareToCaseIgnored(const FText& Other) const
{
	return Data->Display.Compare(Other.Data->Display, ESearchCase::IgnoreCase);
}

TOptional<FString> FTextInspector::GetNamespace(const FText& Text)
{
	return Text.Data->Namespace;
}

TOptional<FString> FTextInspector::GetKey(const FText& Text)
{
	return Text.Data->Key;
}

const FString* FTextInspector::GetSourceString(const FText& Text)
{
	return &Text.Data->Display;
}

const FString& FTextInspector::GetDisplayString(const FText& Text)
{
	return Text.Data->Display;
}

FString FFormatArgumentValue::ToFormattedString() const
{
	switch (Type)
	{
	case EType::Int: return FText::AsNumber(IntValue).ToString();
	case EType::UInt: return FText::AsNumber(UIntValue).ToString();
	case EType::Float:
	case EType::Double: return FText::AsNumber(DoubleValue).ToString();
	case EType::Text:
	default: return TextValue.ToString();
	}
}

void FOutputDevice::Log(const FText& S)
{
	Serialize(*S.ToString(), ELogVerbosity::Log, NAME_None);
}
