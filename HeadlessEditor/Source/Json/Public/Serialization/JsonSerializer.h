// Copyright Trelvik headless editor. JSON text <-> FJsonValue trees.
#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonWriter.h"

struct FJsonSerializer
{
	enum class EFlags
	{
		None = 0,
		StoreNumbersAsStrings = 1,
	};

	/** Parses an object. Fails when the text does not parse or its root value is not an object. */
	template <class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonObject>& OutObject, EFlags Flags = EFlags::None)
	{
		return Deserialize(*Reader, OutObject, Flags);
	}
	template <class CharType>
	static bool Deserialize(TJsonReader<CharType>& Reader, TSharedPtr<FJsonObject>& OutObject, EFlags = EFlags::None)
	{
		TSharedPtr<FJsonValue> Root;
		if (!Reader.GetReaderCore().ReadRoot(Root, EJson::Object))
		{
			return false;
		}
		OutObject = Root->AsObject();
		return true;
	}

	/** Parses an array. Fails when the text does not parse or its root value is not an array. */
	template <class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray, EFlags Flags = EFlags::None)
	{
		return Deserialize(*Reader, OutArray, Flags);
	}
	template <class CharType>
	static bool Deserialize(TJsonReader<CharType>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray, EFlags = EFlags::None)
	{
		TSharedPtr<FJsonValue> Root;
		if (!Reader.GetReaderCore().ReadRoot(Root, EJson::Array))
		{
			return false;
		}
		TArray<TSharedPtr<FJsonValue>>* Elements = nullptr;
		if (Root->TryGetArray(Elements))
		{
			OutArray = MoveTemp(*Elements);
		}
		return true;
	}

	/** Parses any value (an object, an array or a bare value). */
	template <class CharType>
	static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonValue>& OutValue, EFlags Flags = EFlags::None)
	{
		return Deserialize(*Reader, OutValue, Flags);
	}
	template <class CharType>
	static bool Deserialize(TJsonReader<CharType>& Reader, TSharedPtr<FJsonValue>& OutValue, EFlags = EFlags::None)
	{
		return Reader.GetReaderCore().ReadRoot(OutValue, EJson::None);
	}

	/** Writes an object (as the root, or as an array element when the writer is inside an array). */
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedRef<FJsonObject>& Object, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		return Serialize(Object, *Writer, bCloseWriter);
	}
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedRef<FJsonObject>& Object, TJsonWriter<CharType, PrintPolicy>& Writer, bool bCloseWriter = true)
	{
		Writer.GetWriterCore().JsonObject(nullptr, *Object);
		return bCloseWriter ? Writer.Close() : true;
	}
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonObject>& Object, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		if (!Object.IsValid())
		{
			return false;
		}
		return Serialize(Object.ToSharedRef(), *Writer, bCloseWriter);
	}

	/** Writes an array. */
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TArray<TSharedPtr<FJsonValue>>& Array, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		return Serialize(Array, *Writer, bCloseWriter);
	}
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TArray<TSharedPtr<FJsonValue>>& Array, TJsonWriter<CharType, PrintPolicy>& Writer, bool bCloseWriter = true)
	{
		Writer.GetWriterCore().JsonArray(nullptr, Array);
		return bCloseWriter ? Writer.Close() : true;
	}

	/** Writes one value; an empty Identifier writes it unnamed (as the root or an array element). */
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonValue>& Value, const FString& Identifier, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
	{
		return Serialize(Value, Identifier, *Writer, bCloseWriter);
	}
	template <class CharType, class PrintPolicy>
	static bool Serialize(const TSharedPtr<FJsonValue>& Value, const FString& Identifier, TJsonWriter<CharType, PrintPolicy>& Writer, bool bCloseWriter = true)
	{
		const bool bNamed = !Identifier.IsEmpty() && !Writer.CanWriteValueWithoutIdentifier();
		Writer.GetWriterCore().JsonValue(bNamed ? &Identifier : nullptr, Value.Get());
		return bCloseWriter ? Writer.Close() : true;
	}
};
