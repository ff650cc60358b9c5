// Copyright Trelvik headless editor. The engine behind TJsonReader: JSON text to FJsonValue trees.
#include "Serialization/JsonReader.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "JsonGlobals.h"
#include "JsonText.h"
#include "HAL/UnrealMemory.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace UE::Json::Private
{
	namespace
	{
		constexpr double ExactPowersOfTen[] = {
			1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11,
			1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

		/** Objects with at most this many fields are checked for repeated keys pair by pair. */
		constexpr size_t PairwiseKeyCheckLimit = 32;

		/**
		 * A new value of kind T as a shared pointer to the base. Built from the standard shared
		 * pointer underneath, so that no reference count is raised and lowered again on the way
		 * (MakeShared gives a TSharedRef<T>, which would be copied into the base pointer).
		 */
		template <typename T, typename... ArgTypes>
		FORCEINLINE TSharedPtr<FJsonValue> NewValue(ArgTypes&&... Args)
		{
			return TSharedPtr<FJsonValue>(std::shared_ptr<FJsonValue>(std::make_shared<T>(Forward<ArgTypes>(Args)...)));
		}

		/**
		 * A string value whose characters live in the same heap block as the value (one block
		 * instead of two: the reader makes a great many of them). Its FString views those characters;
		 * the value is never changed after it is made (FJsonValueString only reads it), and before
		 * the FString is destroyed it is emptied, so it never frees them. The view is made in the
		 * FString's documented array layout (pointer, count, capacity), which FScriptArray relies on
		 * too.
		 */
		class FInlineStringValue final : public FJsonValueString
		{
		public:
			/** Where the characters go: filled in by the allocator before the value is constructed. */
			struct FRequest
			{
				SIZE_T Bytes = 0;
				TCHAR* Chars = nullptr;
			};

			/** Over-allocates the block of the shared pointer for the characters after it. */
			template <typename T>
			struct TAllocator
			{
				using value_type = T;

				FRequest* Request;

				explicit TAllocator(FRequest* InRequest) : Request(InRequest) {}
				template <typename U>
				TAllocator(const TAllocator<U>& Other) : Request(Other.Request) {}

				T* allocate(std::size_t Count)
				{
					static_assert(alignof(T) >= alignof(TCHAR));
					const SIZE_T Head = sizeof(T) * Count;
					char* Block = static_cast<char*>(FMemory::Malloc(Head + Request->Bytes));
					Request->Chars = reinterpret_cast<TCHAR*>(Block + Head);
					return reinterpret_cast<T*>(Block);
				}
				void deallocate(T* Ptr, std::size_t)
				{
					FMemory::Free(Ptr);
				}
				template <typename U>
				bool operator==(const TAllocator<U>&) const { return true; }
			};

			FInlineStringValue(const TCHAR* Text, int32 Count, const FRequest& Request)
				: FJsonValueString(FString())
			{
				std::memcpy(Request.Chars, Text, static_cast<size_t>(Count) * sizeof(TCHAR));
				Request.Chars[Count] = 0;
				SetArray(Request.Chars, Count + 1);
			}

			virtual ~FInlineStringValue() override
			{
				SetArray(nullptr, 0);
			}

			static TSharedPtr<FJsonValue> Make(const TCHAR* Text, int32 Count)
			{
				FRequest Request;
				Request.Bytes = (static_cast<SIZE_T>(Count) + 1) * sizeof(TCHAR);
				return TSharedPtr<FJsonValue>(std::shared_ptr<FJsonValue>(
					std::allocate_shared<FInlineStringValue>(TAllocator<FInlineStringValue>(&Request), Text, Count, Request)));
			}

		private:
			struct FArrayLayout
			{
				TCHAR* Data;
				int32 Num;
				int32 Max;
			};
			static_assert(sizeof(FString) == sizeof(FArrayLayout) && sizeof(TArray<TCHAR>) == sizeof(FArrayLayout),
				"FString is expected to be exactly a TArray<TCHAR> in the array layout");

			/** Points the string at Count code units (terminator included), or empties it without freeing. */
			void SetArray(TCHAR* Chars, int32 Count)
			{
				const FArrayLayout Layout{Chars, Count, Count};
				std::memcpy(static_cast<void*>(&Value.GetCharArray()), &Layout, sizeof(Layout));
			}
		};

		/** A string value of the text (empty strings own nothing, so they need no room of their own). */
		FORCEINLINE TSharedPtr<FJsonValue> NewStringValue(const TCHAR* Text, int32 Count)
		{
			if (Count == 0)
			{
				return NewValue<FJsonValueString>(FString());
			}
			return FInlineStringValue::Make(Text, Count);
		}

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
			~FParser()
			{
				FMemory::Free(Scratch);
			}
			FParser(const FParser&) = delete;
			FParser& operator=(const FParser&) = delete;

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

			/** Room for Count code units in the scratch buffer. */
			void ReserveScratch(size_t Count)
			{
				if (Count > ScratchCapacity)
				{
					size_t NewCapacity = ScratchCapacity < 256 ? 256 : ScratchCapacity * 2;
					while (NewCapacity < Count)
					{
						NewCapacity *= 2;
					}
					Scratch = static_cast<TCHAR*>(FMemory::Realloc(Scratch, NewCapacity * sizeof(TCHAR)));
					ScratchCapacity = NewCapacity;
				}
			}

			bool ParseString(const TCHAR*& OutText, int32& OutCount);
			bool ParseKey(FString& OutKey);
			bool ParseNumber(TSharedPtr<FJsonValue>& OutValue);
			bool ParseLiteral(const char* Word, int32 Length);
			TSharedPtr<FJsonValue> CloseObject(size_t First);
			TSharedPtr<FJsonValue> CloseArray(size_t First);

			const TCHAR* Cur;
			const TCHAR* End;
			std::vector<FFrame> Frames;
			std::vector<TSharedPtr<FJsonValue>> Elements;
			std::vector<FMember> Members;
			TCHAR* Scratch = nullptr;
			size_t ScratchCapacity = 0;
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

		bool FParser::ParseString(const TCHAR*& OutText, int32& OutCount)
		{
			const TCHAR* const Opening = Cur;
			const TCHAR* RunStart = Cur + 1;
			const TCHAR* Stop = FindQuoteOrBackslash(RunStart, End);
			if (Stop == End)
			{
				return Fail(Opening, TEXT("Unterminated string"));
			}
			if (*Stop == '"')
			{
				// No escapes: the string is the text itself.
				OutText = RunStart;
				OutCount = static_cast<int32>(Stop - RunStart);
				Cur = Stop + 1;
				return true;
			}

			// Escapes: decode into the scratch buffer (valid until the next string). An escape never
			// gives more code units than it takes, so each run and escape needs at most its own length.
			size_t Length = 0;
			for (;;)
			{
				const size_t Run = static_cast<size_t>(Stop - RunStart);
				ReserveScratch(Length + Run + 1);
				std::memcpy(Scratch + Length, RunStart, Run * sizeof(TCHAR));
				Length += Run;
				if (Stop == End)
				{
					return Fail(Opening, TEXT("Unterminated string"));
				}
				if (*Stop == '"')
				{
					Cur = Stop + 1;
					break;
				}
				// A backslash.
				if (End - Stop < 2)
				{
					return Fail(Opening, TEXT("Unterminated string"));
				}
				const TCHAR* Next = Stop + 2;
				switch (Stop[1])
				{
				case '"': Scratch[Length++] = u'"'; break;
				case '\\': Scratch[Length++] = u'\\'; break;
				case '/': Scratch[Length++] = u'/'; break;
				case 'b': Scratch[Length++] = u'\b'; break;
				case 'f': Scratch[Length++] = u'\f'; break;
				case 'n': Scratch[Length++] = u'\n'; break;
				case 'r': Scratch[Length++] = u'\r'; break;
				case 't': Scratch[Length++] = u'\t'; break;
				case 'u':
				{
					if (End - Stop < 6)
					{
						return Fail(Stop, TEXT("Incomplete \\u escape"));
					}
					int32 Unit = 0;
					for (int32 Index = 2; Index < 6; ++Index)
					{
						const int32 Digit = HexValue(Stop[Index]);
						if (Digit < 0)
						{
							return Fail(Stop, TEXT("Invalid \\u escape"));
						}
						Unit = (Unit << 4) | Digit;
					}
					// UTF-16 text: an escaped surrogate pair is simply its two code units.
					Scratch[Length++] = static_cast<TCHAR>(Unit);
					Next = Stop + 6;
					break;
				}
				default:
					return Fail(Stop, TEXT("Invalid escape sequence"));
				}
				RunStart = Next;
				Stop = FindQuoteOrBackslash(RunStart, End);
			}
			OutText = Scratch;
			OutCount = static_cast<int32>(Length);
			return true;
		}

		bool FParser::ParseKey(FString& OutKey)
		{
			if (Cur == End || *Cur != '"')
			{
				return Fail(Cur, TEXT("Expected a field name in double quotes"));
			}
			const TCHAR* Text = nullptr;
			int32 Count = 0;
			if (!ParseString(Text, Count))
			{
				return false;
			}
			OutKey = FString(Count, Text);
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
				OutValue = NewValue<FJsonValueNumber>(bNegative ? -Value : Value);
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
			OutValue = NewValue<FJsonValueNumber>(Value);
			return true;
		}

		TSharedPtr<FJsonValue> FParser::CloseObject(size_t First)
		{
			std::shared_ptr<FJsonObject> Object = std::make_shared<FJsonObject>();
			const size_t Count = Members.size() - First;
			FMember* const Fields = Members.data() + First;
			Object->Values.Reserve(static_cast<int32>(Count));

			// Keys that match ignoring case have the same length, so only equal lengths are compared.
			bool bRepeated = Count > PairwiseKeyCheckLimit;
			for (size_t Index = 1; Index < Count && !bRepeated; ++Index)
			{
				const int32 Length = Fields[Index].Key.Len();
				for (size_t Earlier = 0; Earlier < Index; ++Earlier)
				{
					if (Fields[Earlier].Key.Len() == Length && Fields[Earlier].Key == Fields[Index].Key)
					{
						bRepeated = true;
						break;
					}
				}
			}
			if (!bRepeated)
			{
				// Every key is new: one hash and one lookup per field.
				for (size_t Index = 0; Index < Count; ++Index)
				{
					Object->Values.Emplace(MoveTemp(Fields[Index].Key), MoveTemp(Fields[Index].Value));
				}
			}
			else
			{
				// Fields in order; a repeated key replaces the earlier value in place and keeps the
				// first spelling of the key.
				for (size_t Index = 0; Index < Count; ++Index)
				{
					Object->Values.FindOrAdd(MoveTemp(Fields[Index].Key)) = MoveTemp(Fields[Index].Value);
				}
			}
			Members.resize(First);
			return NewValue<FJsonValueObject>(TSharedPtr<FJsonObject>(MoveTemp(Object)));
		}

		TSharedPtr<FJsonValue> FParser::CloseArray(size_t First)
		{
			TArray<TSharedPtr<FJsonValue>> Array;
			Array.Reserve(static_cast<int32>(Elements.size() - First));
			for (size_t Index = First; Index < Elements.size(); ++Index)
			{
				Array.Add(MoveTemp(Elements[Index]));
			}
			Elements.resize(First);
			return NewValue<FJsonValueArray>(MoveTemp(Array));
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
						Value = NewValue<FJsonValueObject>(TSharedPtr<FJsonObject>(std::make_shared<FJsonObject>()));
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
						Value = NewValue<FJsonValueArray>(TArray<TSharedPtr<FJsonValue>>());
						break;
					}
					FFrame& Frame = Frames.emplace_back();
					Frame.First = Elements.size();
					continue;
				}
				case '"':
				{
					const TCHAR* Text = nullptr;
					int32 Count = 0;
					if (!ParseString(Text, Count))
					{
						return false;
					}
					Value = NewStringValue(Text, Count);
					break;
				}
				case 't':
					if (!ParseLiteral("true", 4))
					{
						return false;
					}
					Value = NewValue<FJsonValueBoolean>(true);
					break;
				case 'f':
					if (!ParseLiteral("false", 5))
					{
						return false;
					}
					Value = NewValue<FJsonValueBoolean>(false);
					break;
				case 'n':
					if (!ParseLiteral("null", 4))
					{
						return false;
					}
					Value = NewValue<FJsonValueNull>();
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
						Value = CloseObject(Frame.First);
						Frames.pop_back();
						continue;
					}
					if (!Frame.bIsObject && C == ']')
					{
						++Cur;
						Value = CloseArray(Frame.First);
						Frames.pop_back();
						continue;
					}
					return Fail(Cur, Frame.bIsObject ? TEXT("Expected ',' or '}' after a field") : TEXT("Expected ',' or ']' after an element"));
				}
			}
		}
	}

	FReaderCore::FReaderCore(FString&& InText)
	{
		Parse(InText);
		// The text is not needed any more.
		InText.Empty();
	}

	FReaderCore::FReaderCore(const FString& InText)
	{
		Parse(InText);
	}

	FReaderCore::~FReaderCore() = default;

	void FReaderCore::Parse(const FString& Text)
	{
		const TCHAR* const Begin = *Text;
		FParser Parser(Begin, Begin + Text.Len());
		bool bParsed;
		{
			// The tree's keys, values and strings are cut from chunks one after another.
			UE::Core::Private::FScopedBlockRegion Region;
			bParsed = Parser.Parse(Root);
		}
		if (bParsed)
		{
			return;
		}
		Root.Reset();
		uint32 Line = 1;
		uint32 Column = 1;
		for (const TCHAR* P = Begin; P < Parser.ErrorAt; ++P)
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
		ParseError = Parser.ErrorText;
		ParseErrorLine = Line;
		ParseErrorColumn = Column;
	}

	void FReaderCore::SetError(const FString& Message, uint32 Line, uint32 Column)
	{
		ErrorLine = Line;
		ErrorColumn = Column;
		ErrorMessage = FString::Printf(TEXT("%s (line %u, column %u)"), *Message, Line, Column);
	}

	bool FReaderCore::ReadRoot(TSharedPtr<FJsonValue>& OutValue, EJson RootType)
	{
		ErrorMessage.Empty();
		ErrorLine = 0;
		ErrorColumn = 0;
		if (!ParseError.IsEmpty())
		{
			SetError(ParseError, ParseErrorLine, ParseErrorColumn);
			return false;
		}
		if (bRootTaken)
		{
			ErrorMessage = TEXT("The JSON text was read already");
			return false;
		}
		if (RootType != EJson::None && Root->Type != RootType)
		{
			SetError(RootType == EJson::Object ? TEXT("The root value is not an object") : TEXT("The root value is not an array"), 1, 1);
			return false;
		}
		OutValue = MoveTemp(Root);
		bRootTaken = true;
		return true;
	}
}
