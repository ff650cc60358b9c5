// Copyright Trelvik headless editor. JSON reader.
#pragma once

#include "CoreMinimal.h"
#include "JsonGlobals.h"
#include "Serialization/JsonTypes.h"

#include <type_traits>

class FJsonValue;
class FJsonObject;

namespace UE::Json::Private
{
	/**
	 * Parses RFC 8259 JSON text held as UTF-16 into FJsonValue trees. Strict: one root value and
	 * only whitespace around it; no comments, trailing commas, single quotes, unquoted keys,
	 * leading zeros, '+' signs, bare points, NaN or Infinity; numbers that overflow a double are
	 * refused. Accepted leniencies: a leading U+FEFF byte order mark, raw control characters
	 * inside strings. \uXXXX escapes become the UTF-16 code unit they name, so escaped surrogate
	 * pairs become the character they encode (a lone escaped surrogate is kept as that unit).
	 * Nesting deeper than JSON_MAX_NESTING_DEPTH is a parse error; parsing never recurses.
	 * Duplicate keys: the later value replaces the earlier one in place.
	 *
	 * The text is parsed when the reader is made (so the caller's string may go away at once and
	 * is never copied); ReadRoot then hands the value out. Like a stream, a reader gives its value
	 * once: after a successful ReadRoot a second one fails. A root of the wrong kind is not taken,
	 * so ReadRoot may be asked again for another kind.
	 */
	class JSON_API FReaderCore
	{
	public:
		explicit FReaderCore(FString&& InText);
		explicit FReaderCore(const FString& InText);
		~FReaderCore();
		FReaderCore(const FReaderCore&) = delete;
		FReaderCore& operator=(const FReaderCore&) = delete;

		/** Hands out the parsed value. RootType EJson::None accepts any root; otherwise the root must be of that kind. */
		bool ReadRoot(TSharedPtr<FJsonValue>& OutValue, EJson RootType);

		const FString& GetErrorMessage() const { return ErrorMessage; }
		uint32 GetLineNumber() const { return ErrorLine; }
		uint32 GetCharacterNumber() const { return ErrorColumn; }

	private:
		void Parse(const FString& Text);
		void SetError(const FString& Message, uint32 Line, uint32 Column);

		/** The parsed root until ReadRoot takes it. */
		TSharedPtr<FJsonValue> Root;
		/** Why the text did not parse (empty when it did), with where. */
		FString ParseError;
		uint32 ParseErrorLine = 0;
		uint32 ParseErrorColumn = 0;
		bool bRootTaken = false;

		FString ErrorMessage;
		uint32 ErrorLine = 0;
		uint32 ErrorColumn = 0;
	};
}

/** Reads JSON text; hand it to FJsonSerializer::Deserialize. Only TCHAR text is provided. */
template <class CharType = TCHAR>
class TJsonReader
{
	static_assert(std::is_same_v<CharType, TCHAR>, "Only TCHAR JSON readers are provided");

public:
	explicit TJsonReader(FString&& InText) : Core(MoveTemp(InText)) {}
	explicit TJsonReader(const FString& InText) : Core(InText) {}
	virtual ~TJsonReader() = default;

	/** Why the last Deserialize failed (empty after success), with line and column. */
	const FString& GetErrorMessage() const { return Core.GetErrorMessage(); }
	uint32 GetLineNumber() const { return Core.GetLineNumber(); }
	uint32 GetCharacterNumber() const { return Core.GetCharacterNumber(); }

	UE::Json::Private::FReaderCore& GetReaderCore() { return Core; }

protected:
	UE::Json::Private::FReaderCore Core;
};

template <class CharType = TCHAR>
using TJsonStringReader = TJsonReader<CharType>;

template <class CharType = TCHAR>
class TJsonReaderFactory
{
public:
	/** A reader of the text (parsed at once: the string may go away afterwards). */
	static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString)
	{
		return MakeShared<TJsonReader<CharType>>(JsonString);
	}
	static TSharedRef<TJsonReader<CharType>> Create(FString&& JsonString)
	{
		return MakeShared<TJsonReader<CharType>>(MoveTemp(JsonString));
	}
};
