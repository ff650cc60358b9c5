// Copyright Trelvik headless editor. Streaming JSON writer.
#pragma once

#include "CoreMinimal.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonTypes.h"

#include <type_traits>

class FJsonValue;
class FJsonObject;
struct FJsonSerializer;

namespace UE::Json::Private
{
	/**
	 * The non-template engine behind TJsonWriter: an append buffer of UTF-16 text plus the stack of
	 * open containers. Numbers held as double are written as C "%.17g" would write them; strings are
	 * escaped as JSON requires (quote, backslash, \b \f \n \r \t, other controls as \u00xx), every
	 * other character unchanged. A misuse (a value without a name inside an object, an unbalanced
	 * end, a second root value) is not fatal: it is recorded and makes Close return false.
	 */
	/** How a value is written: as a scalar, as a container, or as null. */
	enum class EValueShape : uint8
	{
		Scalar,
		Container,
		Null,
	};

	class JSON_API FWriterCore
	{
	public:
		FWriterCore(bool bInPretty, int32 InInitialIndent);
		~FWriterCore();
		FWriterCore(const FWriterCore&) = delete;
		FWriterCore& operator=(const FWriterCore&) = delete;

		// Every call takes the field name, or null for an array element / the root value.
		void ObjectStart(const FString* Identifier);
		void ObjectEnd();
		void ArrayStart(const FString* Identifier);
		void ArrayEnd();
		void IdentifierPrefix(const FString& Identifier);
		void StringValue(const FString* Identifier, const TCHAR* Text, int32 Length);
		void DoubleValue(const FString* Identifier, double Value);
		void FloatValue(const FString* Identifier, float Value);
		void SignedValue(const FString* Identifier, int64 Value);
		void UnsignedValue(const FString* Identifier, uint64 Value);
		void BoolValue(const FString* Identifier, bool bValue);
		void NullValue(const FString* Identifier);
		void RawValue(const FString* Identifier, const TCHAR* Text, int32 Length);

		// Whole trees (iterative: depth is bounded by the tree, not by the native stack).
		void JsonValue(const FString* Identifier, const FJsonValue* Value);
		void JsonObject(const FString* Identifier, const FJsonObject& Object);
		void JsonArray(const FString* Identifier, const TArray<TSharedPtr<FJsonValue>>& Array);

		/** True at the root (before the root value) and inside an array. */
		bool CanWriteValueWithoutIdentifier() const;

		/** Ends writing: appends the text to *Target (when given). False when the text is incomplete or was misused. */
		bool Close(FString* Target);

	private:
		struct FFrame;

		bool BeginValue(const FString* Identifier, bool bIsContainer, bool bIsObject);
		static void PrefetchPayload(const FJsonValue* Value);
		void WriteTree(const FString* Identifier, const FJsonValue* Value, const FJsonObject* Object,
			const TArray<TSharedPtr<FJsonValue>>* Array);
		template <bool bPrettyLayout>
		void WriteTreeBody(const FJsonObject* Object, const TArray<TSharedPtr<FJsonValue>>* Array);
		template <bool bPrettyLayout>
		bool WriteMember(const FString* Key, const FJsonValue* Value, bool& bHasElement, int32 Tabs, const FJsonObject*& OutObject,
			const TArray<TSharedPtr<FJsonValue>>*& OutArray);
		static EValueShape Classify(const FJsonValue* Value, const FJsonObject*& OutObject, const TArray<TSharedPtr<FJsonValue>>*& OutArray);
		void WriteScalar(const FJsonValue* Value);
		/** Makes room for Extra more code units after Length. */
		void Reserve(int64 Extra)
		{
			if (Length + Extra > Capacity)
			{
				Grow(Extra);
			}
		}
		void Grow(int64 Extra);
		/** Gives the block back to the thread (or frees it). */
		void ReleaseBuffer();
		void Put(TCHAR C)
		{
			if (Length == Capacity)
			{
				Grow(1);
			}
			Data[Length++] = C;
		}
		void PutAscii(const char* Text, int32 Count);
		void PutLineAndTabs(int32 Tabs);
		/** The text quoted and escaped; with bColon a ':' after it (a field name). */
		void PutEscaped(const TCHAR* Text, int32 Count, bool bColon = false);
		void PutDouble(double Value);

		/**
		 * The text: a block that grows by doubling (taken from the thread's last writer when it has
		 * one, and left to the next); Close copies the text into the target once.
		 */
		TCHAR* Data = nullptr;
		int64 Length = 0;
		int64 Capacity = 0;

		// Open containers: bit 0 = object, bit 1 = has at least one element.
		uint8* Stack = nullptr;
		int32 Depth = 0;
		int32 StackCapacity = 0;

		int32 InitialIndent = 0;
		bool bPretty = false;
		bool bRootWritten = false;
		bool bPrefixPending = false;
		bool bMisused = false;
		bool bClosed = false;
		/** The text outgrew what a string can hold; it is dropped (later pieces overwrite each other) and Close gives nothing. */
		bool bTooLong = false;
	};
}

/**
 * Writes JSON text, one call per token, into the FString given to TJsonWriterFactory::Create.
 * The text is appended to that string when Close() is called (FJsonSerializer::Serialize closes
 * the writer unless told not to). Only TCHAR output is provided.
 */
template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter
{
	static_assert(std::is_same_v<CharType, TCHAR>, "Only TCHAR JSON writers are provided");

public:
	TJsonWriter(FString* const InTarget, int32 InitialIndentLevel)
		: Core(PrintPolicy::bPrettyPrint, InitialIndentLevel)
		, Target(InTarget)
	{
	}
	virtual ~TJsonWriter() = default;

	bool CanWriteValueWithoutIdentifier() const { return Core.CanWriteValueWithoutIdentifier(); }
	bool CanWriteObjectWithoutIdentifier() const { return Core.CanWriteValueWithoutIdentifier(); }

	void WriteObjectStart() { Core.ObjectStart(nullptr); }
	void WriteObjectStart(const FString& Identifier) { Core.ObjectStart(&Identifier); }
	void WriteObjectEnd() { Core.ObjectEnd(); }
	void WriteArrayStart() { Core.ArrayStart(nullptr); }
	void WriteArrayStart(const FString& Identifier) { Core.ArrayStart(&Identifier); }
	void WriteArrayEnd() { Core.ArrayEnd(); }

	/** Writes a field name; the next value or container start (without a name) is its value. */
	void WriteIdentifierPrefix(const FString& Identifier) { Core.IdentifierPrefix(Identifier); }

	// Named values (inside an object).
	void WriteValue(const FString& Identifier, bool bValue) { Core.BoolValue(&Identifier, bValue); }
	void WriteValue(const FString& Identifier, double Value) { Core.DoubleValue(&Identifier, Value); }
	void WriteValue(const FString& Identifier, float Value) { Core.FloatValue(&Identifier, Value); }
	template <typename IntType, std::enable_if_t<std::is_integral_v<IntType> && !std::is_same_v<IntType, bool> && !std::is_same_v<IntType, TCHAR>, int> = 0>
	void WriteValue(const FString& Identifier, IntType Value)
	{
		if constexpr (std::is_signed_v<IntType>)
		{
			Core.SignedValue(&Identifier, static_cast<int64>(Value));
		}
		else
		{
			Core.UnsignedValue(&Identifier, static_cast<uint64>(Value));
		}
	}
	void WriteValue(const FString& Identifier, const FString& Value) { Core.StringValue(&Identifier, *Value, Value.Len()); }
	void WriteValue(const FString& Identifier, const TCHAR* Value) { WriteValue(Identifier, FString(Value)); }
	template <typename ElementType>
	void WriteValue(const FString& Identifier, const TArray<ElementType>& Array)
	{
		Core.ArrayStart(&Identifier);
		for (const ElementType& Element : Array)
		{
			WriteValue(Element);
		}
		Core.ArrayEnd();
	}
	void WriteNull(const FString& Identifier) { Core.NullValue(&Identifier); }
	/** Writes Value as it is: it must be valid JSON text. */
	void WriteRawJSONValue(const FString& Identifier, const FString& Value) { Core.RawValue(&Identifier, *Value, Value.Len()); }

	// Unnamed values (array elements or the root value).
	void WriteValue(bool bValue) { Core.BoolValue(nullptr, bValue); }
	void WriteValue(double Value) { Core.DoubleValue(nullptr, Value); }
	void WriteValue(float Value) { Core.FloatValue(nullptr, Value); }
	template <typename IntType, std::enable_if_t<std::is_integral_v<IntType> && !std::is_same_v<IntType, bool> && !std::is_same_v<IntType, TCHAR>, int> = 0>
	void WriteValue(IntType Value)
	{
		if constexpr (std::is_signed_v<IntType>)
		{
			Core.SignedValue(nullptr, static_cast<int64>(Value));
		}
		else
		{
			Core.UnsignedValue(nullptr, static_cast<uint64>(Value));
		}
	}
	void WriteValue(const FString& Value) { Core.StringValue(nullptr, *Value, Value.Len()); }
	void WriteValue(const TCHAR* Value) { WriteValue(FString(Value)); }
	template <typename ElementType>
	void WriteValue(const TArray<ElementType>& Array)
	{
		Core.ArrayStart(nullptr);
		for (const ElementType& Element : Array)
		{
			WriteValue(Element);
		}
		Core.ArrayEnd();
	}
	void WriteNull() { Core.NullValue(nullptr); }
	void WriteRawJSONValue(const FString& Value) { Core.RawValue(nullptr, *Value, Value.Len()); }

	/** Appends the text to the target string. False when containers are left open or the writer was misused. */
	virtual bool Close() { return Core.Close(Target); }

	/** The internal engine (used by FJsonSerializer to write whole trees). */
	UE::Json::Private::FWriterCore& GetWriterCore() { return Core; }

protected:
	UE::Json::Private::FWriterCore Core;
	FString* Target;
};

/** The string writer is the writer itself here: it always writes into an FString. */
template <class PrintPolicy = TPrettyJsonPrintPolicy<TCHAR>>
using TJsonStringWriter = TJsonWriter<TCHAR, PrintPolicy>;

template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory
{
public:
	/** A writer that appends its text to *Stream when closed. */
	static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* const Stream, int32 InitialIndentLevel = 0)
	{
		return MakeShared<TJsonWriter<CharType, PrintPolicy>>(Stream, InitialIndentLevel);
	}
};

/** Alias kept for code that names the condensed string writer factory this way. */
template <class CharType = TCHAR>
using TCondensedJsonWriterFactory = TJsonWriterFactory<CharType, TCondensedJsonPrintPolicy<CharType>>;
