// Copyright Trelvik headless editor. The engine behind TJsonReader: JSON text to FJsonValue trees.
#include "Serialization/JsonReader.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "JsonGlobals.h"
#include "JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace UE::Json::Private
{
	namespace
	{
		constexpr double ExactPowersOfTen[] = {
			1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
			1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

		inline bool IsDigit(TCHAR C)
		{
			return C >= '0' && C <= '9';
		}

		inline int32 HexValue(TCHAR C)
		{
			if (C >= '0' && C <= '9')
			{
				return C - '0';
			}
			if (C >= 'a' && C <= 'f')
			{
				return C - 'a' + 10;
			}
			if (C >= 'A' && C <= 'F')
			{
				return C - 'A' + 10;
			}
			return -1;
		}

		/** One parse over a block of text; every container is built on an explicit stack. */
		class FParser
		{
		public:
			FParser(const TCHAR* InBegin, const TCHAR* InEnd)
				: Cur(InBegin), End(InEnd)
			{
			}

			bool Parse(TSharedPtr<FJsonValue>& OutRoot);

			const TCHAR* ErrorAt = nullptr;
			const TCHAR* ErrorText = nullptr;

		private:
			/** An open container: its members or elements wait on the shared stacks until it closes. */
			struct FFrame
			{
				size_t First = 0;
				bool bIsObject = false;
			};

			struct FMember
			{
				FString Key;
				TSharedPtr<FJsonValue> Value;
			};

			bool BeginMember()
			{
				FMember& Member = Members.emplace_back();
				return ParseKey(Member.Key);
			}

			bool Fail(const TCHAR* At, const TCHAR* Message)
			{
				ErrorAt = At;
				ErrorText = Message;
				return false;
			}

			void SkipWhitespace()
			{
				while (Cur < End)
				{
					const TCHAR C = *Cur;
					if (C == ' ' || C == '\n' || C == '\r' || C == '\t')
					{
						++Cur;
					}
					else
					{
						break;
					}
				}
			}

			bool ParseString(FString& OutString);
			bool ParseKey(FString& OutKey);
			bool ParseNumber(TSharedPtr<FJsonValue>& OutValue);
			bool ParseLiteral(const char* Word, int32 Length);

			const TCHAR* Cur;
			const TCHAR* End;
			std::vector<FFrame> Frames;
			std::vector<TSharedPtr<FJsonValue>> Elements;
			std::vector<FMember> Members;
			std::u16string Scratch;
		};

		bool FParser::ParseLiteral(const char* Word, int32 Length)
		{
			if (End - Cur < Length)
			{
				return Fail(Cur, TEXT("Invalid literal"));
			}
			for (int32 Index = 0; Index < Length; ++Index)
			{
				if (Cur[Index] != static_cast<TCHAR>(Word[Index]))
				{
					return Fail(Cur, TEXT("Invalid literal"));
				}
			}
			Cur += Length;
			return true;
		}

		bool FParser::ParseString(FString& OutString)
		{
			const TCHAR* const Opening = Cur;
			++Cur;
			const TCHAR* RunStart = Cur;
			const TCHAR* Stop = FindQuoteOrBackslash(Cur, End);
			if (Stop == End)
			{
				return Fail(Opening, TEXT("Unterminated string"));
			}
			if (*Stop == '"')
			{
				OutString = MakeString(RunStart, static_cast<int32>(Stop - RunStart));
				Cur = Stop + 1;
				return true;
			}

			// Escapes: assemble the text in the scratch buffer.
			Scratch.clear();
			for (;;)
			{
				Scratch.append(RunStart, static_cast<size_t>(Stop - RunStart));
				Cur = Stop;
				if (Cur == End)
				{
					return Fail(Opening, TEXT("Unterminated string"));
				}
				if (*Cur == '"')
				{
					++Cur;
					break;
				}
				// A backslash.
				if (End - Cur < 2)
				{
					return Fail(Opening, TEXT("Unterminated string"));
				}
				const TCHAR Escape = Cur[1];
				switch (Escape)
				{
				case '"': Scratch.push_back(u'"'); Cur += 2; break;
				case '\\': Scratch.push_back(u'\\'); Cur += 2; break;
				case '/': Scratch.push_back(u'/'); Cur += 2; break;
				case 'b': Scratch.push_back(u'\b'); Cur += 2; break;
				case 'f': Scratch.push_back(u'\f'); Cur += 2; break;
				case 'n': Scratch.push_back(u'\n'); Cur += 2; break;
				case 'r': Scratch.push_back(u'\r'); Cur += 2; break;
				case 't': Scratch.push_back(u'\t'); Cur += 2; break;
				case 'u':
				{
					if (End - Cur < 6)
					{
						return Fail(Cur, TEXT("Incomplete \\u escape"));
					}
					int32 Unit = 0;
					for (int32 Index = 2; Index < 6; ++Index)
					{
						const int32 Digit = HexValue(Cur[Index]);
						if (Digit < 0)
						{
							return Fail(Cur, TEXT("Invalid \\u escape"));
						}
						Unit = (Unit << 4) | Digit;
					}
					// UTF-16 text: an escaped surrogate pair is simply its two code units.
					Scratch.push_back(static_cast<char16_t>(Unit));
					Cur += 6;
					break;
				}
				default:
					return Fail(Cur, TEXT("Invalid escape sequence"));
				}
				RunStart = Cur;
				Stop = FindQuoteOrBackslash(Cur, End);
			}
			OutString = MakeString(reinterpret_cast<const TCHAR*>(Scratch.data()), static_cast<int32>(Scratch.size()));
			return true;
		}

		bool FParser::ParseKey(FString& OutKey)
		{
			if (Cur == End || *Cur != '"')
			{
				return Fail(Cur, TEXT("Expected a field name in double quotes"));
			}
			if (!ParseString(OutKey))
			{
				return false;
			}
			SkipWhitespace();
			if (Cur == End || *Cur != ':')
			{
				return Fail(Cur, TEXT("Expected ':' after the field name"));
			}
			++Cur;
			SkipWhitespace();
			return true;
		}

		bool FParser::ParseNumber(TSharedPtr<FJsonValue>& OutValue)
		{
			const TCHAR* const Start = Cur;
			bool bNegative = false;
			if (*Cur == '-')
			{
				bNegative = true;
				++Cur;
			}
			if (Cur == End || !IsDigit(*Cur))
			{
				return Fail(Start, TEXT("Invalid number"));
			}

			uint64 Mantissa = 0;
			int32 MantissaDigits = 0;
			bool bMantissaOverflow = false;
			const auto AddDigit = [&](TCHAR C)
			{
				if (MantissaDigits < 19)
				{
					Mantissa = Mantissa * 10 + static_cast<uint64>(C - '0');
					if (Mantissa != 0)
					{
						++MantissaDigits;
					}
				}
				else
				{
					bMantissaOverflow = true;
				}
			};

			if (*Cur == '0')
			{
				++Cur;
				if (Cur < End && IsDigit(*Cur))
				{
					return Fail(Start, TEXT("Leading zeros are not allowed in numbers"));
				}
			}
			else
			{
				while (Cur < End && IsDigit(*Cur))
				{
					AddDigit(*Cur++);
				}
			}

			int32 FractionDigits = 0;
			if (Cur < End && *Cur == '.')
			{
				++Cur;
				if (Cur == End || !IsDigit(*Cur))
				{
					return Fail(Start, TEXT("Invalid number: digits must follow the decimal point"));
				}
				while (Cur < End && IsDigit(*Cur))
				{
					AddDigit(*Cur++);
					++FractionDigits;
				}
			}

			int32 Exponent = 0;
			bool bExponentHuge = false;
			if (Cur < End && (*Cur == 'e' || *Cur == 'E'))
			{
				++Cur;
				bool bExponentNegative = false;
				if (Cur < End && (*Cur == '+' || *Cur == '-'))
				{
					bExponentNegative = *Cur == '-';
					++Cur;
				}
				if (Cur == End || !IsDigit(*Cur))
				{
					return Fail(Start, TEXT("Invalid number: digits must follow the exponent"));
				}
				while (Cur < End && IsDigit(*Cur))
				{
					if (Exponent < 100000)
					{
						Exponent = Exponent * 10 + (*Cur - '0');
					}
					else
					{
						bExponentHuge = true;
					}
					++Cur;
				}
				if (bExponentNegative)
				{
					Exponent = -Exponent;
				}
			}

			// Exact fast path: a mantissa below 2^53 scaled by an exact power of ten is one correctly
			// rounded operation.
			const int32 Scale = Exponent - FractionDigits;
			if (!bMantissaOverflow && !bExponentHuge && Mantissa <= (uint64(1) << 53) && Scale >= -22 && Scale <= 22)
			{
				double Value = static_cast<double>(Mantissa);
				if (Scale < 0)
				{
					Value /= ExactPowersOfTen[-Scale];
				}
				else
				{
					Value *= ExactPowersOfTen[Scale];
				}
				OutValue = MakeShared<FJsonValueNumber>(bNegative ? -Value : Value);
				return true;
			}

			const int32 Count = static_cast<int32>(Cur - Start);
			std::string Ascii;
			Ascii.resize(static_cast<size_t>(Count));
			for (int32 Index = 0; Index < Count; ++Index)
			{
				Ascii[static_cast<size_t>(Index)] = static_cast<char>(Start[Index]);
			}
			double Value = 0.0;
			const std::from_chars_result Result = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Value);
			if (Result.ec == std::errc::result_out_of_range)
			{
				Value = std::strtod(Ascii.c_str(), nullptr);
			}
			else if (Result.ec != std::errc())
			{
				return Fail(Start, TEXT("Invalid number"));
			}
			if (!std::isfinite(Value))
			{
				return Fail(Start, TEXT("Number out of range"));
			}
			OutValue = MakeShared<FJsonValueNumber>(Value);
			return true;
		}

		bool FParser::Parse(TSharedPtr<FJsonValue>& OutRoot)
		{
			if (Cur < End && *Cur == 0xFEFF)
			{
				++Cur;
			}
			SkipWhitespace();
			if (Cur == End)
			{
				return Fail(Cur, TEXT("No JSON value in the text"));
			}

			TSharedPtr<FJsonValue> Value;
			for (;;)
			{
				// A value starts at Cur (whitespace skipped).
				if (Cur == End)
				{
					return Fail(Cur, TEXT("Unexpected end of text, expected a value"));
				}
				switch (*Cur)
				{
				case '{':
				{
					if (static_cast<int32>(Frames.size()) >= JSON_MAX_NESTING_DEPTH)
					{
						return Fail(Cur, TEXT("Nesting too deep"));
					}
					++Cur;
					SkipWhitespace();
					if (Cur < End && *Cur == '}')
					{
						++Cur;
						Value = MakeShared<FJsonValueObject>(MakeShared<FJsonObject>());
						break;
					}
					FFrame& Frame = Frames.emplace_back();
					Frame.bIsObject = true;
					Frame.First = Members.size();
					if (!BeginMember())
					{
						return false;
					}
					continue;
				}
				case '[':
				{
					if (static_cast<int32>(Frames.size()) >= JSON_MAX_NESTING_DEPTH)
					{
						return Fail(Cur, TEXT("Nesting too deep"));
					}
					++Cur;
					SkipWhitespace();
					if (Cur < End && *Cur == ']')
					{
						++Cur;
						Value = MakeShared<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>());
						break;
					}
					FFrame& Frame = Frames.emplace_back();
					Frame.First = Elements.size();
					continue;
				}
				case '"':
				{
					FString Text;
					if (!ParseString(Text))
					{
						return false;
					}
					Value = MakeShared<FJsonValueString>(MoveTemp(Text));
					break;
				}
				case 't':
					if (!ParseLiteral("true", 4))
					{
						return false;
					}
					Value = MakeShared<FJsonValueBoolean>(true);
					break;
				case 'f':
					if (!ParseLiteral("false", 5))
					{
						return false;
					}
					Value = MakeShared<FJsonValueBoolean>(false);
					break;
				case 'n':
					if (!ParseLiteral("null", 4))
					{
						return false;
					}
					Value = MakeShared<FJsonValueNull>();
					break;
				default:
					if (*Cur == '-' || IsDigit(*Cur))
					{
						if (!ParseNumber(Value))
						{
							return false;
						}
						break;
					}
					return Fail(Cur, TEXT("Unexpected character, expected a value"));
				}

				// A complete value: hand it to its container, closing containers as they end.
				for (;;)
				{
					if (Frames.empty())
					{
						SkipWhitespace();
						if (Cur != End)
						{
							return Fail(Cur, TEXT("Unexpected text after the root value"));
						}
						OutRoot = MoveTemp(Value);
						return true;
					}
					FFrame& Frame = Frames.back();
					if (Frame.bIsObject)
					{
						Members.back().Value = MoveTemp(Value);
					}
					else
					{
						Elements.push_back(MoveTemp(Value));
					}
					SkipWhitespace();
					if (Cur == End)
					{
						return Fail(Cur, Frame.bIsObject ? TEXT("Unexpected end of text, expected ',' or '}'") : TEXT("Unexpected end of text, expected ',' or ']'"));
					}
					const TCHAR C = *Cur;
					if (C == ',')
					{
						++Cur;
						SkipWhitespace();
						if (Frame.bIsObject && !BeginMember())
						{
							return false;
						}
						break;
					}
					if (Frame.bIsObject && C == '}')
					{
						++Cur;
						// Fields in order; a repeated key replaces the earlier value in place.
						TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
						const size_t First = Frame.First;
						Object->Values.Reserve(static_cast<int32>(Members.size() - First));
						for (size_t Index = First; Index < Members.size(); ++Index)
						{
							Object->Values.FindOrAdd(MoveTemp(Members[Index].Key)) = MoveTemp(Members[Index].Value);
						}
						Members.resize(First);
						Value = MakeShared<FJsonValueObject>(MoveTemp(Object));
						Frames.pop_back();
						continue;
					}
					if (!Frame.bIsObject && C == ']')
					{
						++Cur;
						TArray<TSharedPtr<FJsonValue>> Array;
						const size_t First = Frame.First;
						Array.Reserve(static_cast<int32>(Elements.size() - First));
						for (size_t Index = First; Index < Elements.size(); ++Index)
						{
							Array.Add(MoveTemp(Elements[Index]));
						}
						Elements.resize(First);
						Value = MakeShared<FJsonValueArray>(MoveTemp(Array));
						Frames.pop_back();
						continue;
					}
					return Fail(Cur, Frame.bIsObject ? TEXT("Expected ',' or '}' after a field") : TEXT("Expected ',' or ']' after an element"));
				}
			}
		}
	}

	FReaderCore::FReaderCore(FString&& InText)
		: Text(MoveTemp(InText))
	{
	}

	FReaderCore::FReaderCore(const FString& InText)
		: Text(InText)
	{
	}

	FReaderCore::~FReaderCore() = default;

	void FReaderCore::SetError(const TCHAR* Position, const TCHAR* Message)
	{
		const TCHAR* const Begin = *Text;
		uint32 Line = 1;
		uint32 Column = 1;
		for (const TCHAR* P = Begin; P < Position; ++P)
		{
			if (*P == '\n')
			{
				++Line;
				Column = 1;
			}
			else
			{
				++Column;
			}
		}
		ErrorLine = Line;
		ErrorColumn = Column;
		ErrorMessage = FString::Printf(TEXT("%s (line %u, column %u)"), Message, Line, Column);
	}

	bool FReaderCore::ReadRoot(TSharedPtr<FJsonValue>& OutValue, EJson RootType)
	{
		ErrorMessage.Empty();
		ErrorLine = 0;
		ErrorColumn = 0;
		const TCHAR* const Begin = *Text;
		FParser Parser(Begin, Begin + Text.Len());
		TSharedPtr<FJsonValue> Root;
		if (!Parser.Parse(Root))
		{
			SetError(Parser.ErrorAt, Parser.ErrorText);
			return false;
		}
		if (RootType != EJson::None && Root->Type != RootType)
		{
			SetError(Begin, RootType == EJson::Object ? TEXT("The root value is not an object") : TEXT("The root value is not an array"));
			return false;
		}
		OutValue = MoveTemp(Root);
		return true;
	}
}
