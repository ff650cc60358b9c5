// Copyright Trelvik headless editor. The engine behind TJsonWriter.
#include "Serialization/JsonWriter.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "JsonText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace UE::Json::Private
{
	namespace
	{
		constexpr uint8 FrameIsObject = 1;
		constexpr uint8 FrameHasElement = 2;

		/** Deepest tree that the tree writers descend into; deeper parts (or a cycle) are written as null. */
		constexpr int32 MaxTreeDepth = 4096;

		const char HexDigits[] = "0123456789abcdef";
	}

	FWriterCore::FWriterCore(bool bInPretty, int32 InInitialIndent)
		: InitialIndent(InInitialIndent > 0 ? InInitialIndent : 0)
		, bPretty(bInPretty)
	{
	}

	FWriterCore::~FWriterCore()
	{
		std::free(Data);
		std::free(Stack);
	}

	void FWriterCore::Grow(int64 Extra)
	{
		int64 NewCapacity = Capacity < 256 ? 256 : Capacity * 2;
		while (NewCapacity < Length + Extra)
		{
			NewCapacity *= 2;
		}
		TCHAR* NewData = static_cast<TCHAR*>(std::realloc(Data, static_cast<size_t>(NewCapacity) * sizeof(TCHAR)));
		if (!NewData)
		{
			throw std::bad_alloc();
		}
		Data = NewData;
		Capacity = NewCapacity;
	}

	void FWriterCore::PutAscii(const char* Text, int32 Count)
	{
		if (Length + Count > Capacity)
		{
			Grow(Count);
		}
		TCHAR* Out = Data + Length;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Out[Index] = static_cast<TCHAR>(static_cast<unsigned char>(Text[Index]));
		}
		Length += Count;
	}

	void FWriterCore::PutLineAndTabs(int32 Tabs)
	{
		if (Length + Tabs + 2 > Capacity)
		{
			Grow(Tabs + 2);
		}
		Data[Length++] = '\r';
		Data[Length++] = '\n';
		for (int32 Index = 0; Index < Tabs; ++Index)
		{
			Data[Length++] = '\t';
		}
	}

	void FWriterCore::PutEscaped(const TCHAR* Text, int32 Count)
	{
		if (Length + Count + 2 > Capacity)
		{
			Grow(Count + 2);
		}
		Data[Length++] = '"';
		while (Count > 0)
		{
			const int32 Run = FindEscapeNeeded(Text, Count);
			if (Run > 0)
			{
				if (Length + Run > Capacity)
				{
					Grow(Run);
				}
				std::memcpy(Data + Length, Text, static_cast<size_t>(Run) * sizeof(TCHAR));
				Length += Run;
			}
			if (Run == Count)
			{
				break;
			}
			const TCHAR C = Text[Run];
			if (Length + 6 > Capacity)
			{
				Grow(6);
			}
			Data[Length++] = '\\';
			switch (C)
			{
			case '"': Data[Length++] = '"'; break;
			case '\\': Data[Length++] = '\\'; break;
			case '\b': Data[Length++] = 'b'; break;
			case '\f': Data[Length++] = 'f'; break;
			case '\n': Data[Length++] = 'n'; break;
			case '\r': Data[Length++] = 'r'; break;
			case '\t': Data[Length++] = 't'; break;
			default:
				Data[Length++] = 'u';
				Data[Length++] = '0';
				Data[Length++] = '0';
				Data[Length++] = static_cast<TCHAR>(HexDigits[(C >> 4) & 0xF]);
				Data[Length++] = static_cast<TCHAR>(HexDigits[C & 0xF]);
				break;
			}
			Text += Run + 1;
			Count -= Run + 1;
		}
		if (Length == Capacity)
		{
			Grow(1);
		}
		Data[Length++] = '"';
	}

	void FWriterCore::PutDouble(double Value)
	{
		// JSON has no spelling for infinities and NaN; null keeps the text parseable.
		if (!std::isfinite(Value))
		{
			PutAscii("null", 4);
			return;
		}
		char Buffer[32];
		PutAscii(Buffer, FormatDouble17g(Value, Buffer));
	}

	bool FWriterCore::BeginValue(const FString* Identifier, bool bIsContainer, bool bIsObject)
	{
		if (bClosed)
		{
			bMisused = true;
			return false;
		}
		if (Depth == 0)
		{
			if (bRootWritten)
			{
				bMisused = true;
				return false;
			}
			bRootWritten = true;
			return true;
		}
		if (bPrefixPending)
		{
			bPrefixPending = false;
			if (bPretty)
			{
				if (bIsContainer && bIsObject)
				{
					PutLineAndTabs(Depth + InitialIndent);
				}
				else
				{
					Put(' ');
				}
			}
			return true;
		}
		uint8& Frame = Stack[Depth - 1];
		if (Frame & FrameHasElement)
		{
			Put(',');
		}
		Frame |= FrameHasElement;
		if (bPretty)
		{
			PutLineAndTabs(Depth + InitialIndent);
		}
		if (Frame & FrameIsObject)
		{
			if (Identifier)
			{
				PutEscaped(**Identifier, Identifier->Len());
			}
			else
			{
				bMisused = true;
				PutEscaped(nullptr, 0);
			}
			Put(':');
			if (bPretty)
			{
				if (bIsContainer && bIsObject)
				{
					PutLineAndTabs(Depth + InitialIndent);
				}
				else
				{
					Put(' ');
				}
			}
		}
		else if (Identifier)
		{
			bMisused = true;
		}
		return true;
	}

	void FWriterCore::IdentifierPrefix(const FString& Identifier)
	{
		if (bClosed || Depth == 0 || !(Stack[Depth - 1] & FrameIsObject) || bPrefixPending)
		{
			bMisused = true;
			return;
		}
		uint8& Frame = Stack[Depth - 1];
		if (Frame & FrameHasElement)
		{
			Put(',');
		}
		Frame |= FrameHasElement;
		if (bPretty)
		{
			PutLineAndTabs(Depth + InitialIndent);
		}
		PutEscaped(*Identifier, Identifier.Len());
		Put(':');
		bPrefixPending = true;
	}

	void FWriterCore::ObjectStart(const FString* Identifier)
	{
		if (!BeginValue(Identifier, true, true))
		{
			return;
		}
		if (Depth == StackCapacity)
		{
			const int32 NewCapacity = StackCapacity < 32 ? 32 : StackCapacity * 2;
			uint8* NewStack = static_cast<uint8*>(std::realloc(Stack, static_cast<size_t>(NewCapacity)));
			if (!NewStack)
			{
				throw std::bad_alloc();
			}
			Stack = NewStack;
			StackCapacity = NewCapacity;
		}
		Stack[Depth++] = FrameIsObject;
		Put('{');
	}

	void FWriterCore::ArrayStart(const FString* Identifier)
	{
		if (!BeginValue(Identifier, true, false))
		{
			return;
		}
		if (Depth == StackCapacity)
		{
			const int32 NewCapacity = StackCapacity < 32 ? 32 : StackCapacity * 2;
			uint8* NewStack = static_cast<uint8*>(std::realloc(Stack, static_cast<size_t>(NewCapacity)));
			if (!NewStack)
			{
				throw std::bad_alloc();
			}
			Stack = NewStack;
			StackCapacity = NewCapacity;
		}
		Stack[Depth++] = 0;
		Put('[');
	}

	void FWriterCore::ObjectEnd()
	{
		if (bClosed || Depth == 0 || !(Stack[Depth - 1] & FrameIsObject) || bPrefixPending)
		{
			bMisused = true;
			return;
		}
		const uint8 Frame = Stack[--Depth];
		if (bPretty && (Frame & FrameHasElement))
		{
			PutLineAndTabs(Depth + InitialIndent);
		}
		Put('}');
	}

	void FWriterCore::ArrayEnd()
	{
		if (bClosed || Depth == 0 || (Stack[Depth - 1] & FrameIsObject))
		{
			bMisused = true;
			return;
		}
		const uint8 Frame = Stack[--Depth];
		if (bPretty && (Frame & FrameHasElement))
		{
			PutLineAndTabs(Depth + InitialIndent);
		}
		Put(']');
	}

	void FWriterCore::StringValue(const FString* Identifier, const TCHAR* Text, int32 Count)
	{
		if (BeginValue(Identifier, false, false))
		{
			PutEscaped(Text, Count);
		}
	}

	void FWriterCore::DoubleValue(const FString* Identifier, double Value)
	{
		if (BeginValue(Identifier, false, false))
		{
			PutDouble(Value);
		}
	}

	void FWriterCore::FloatValue(const FString* Identifier, float Value)
	{
		if (BeginValue(Identifier, false, false))
		{
			if (!std::isfinite(Value))
			{
				PutAscii("null", 4);
				return;
			}
			char Buffer[32];
			PutAscii(Buffer, FormatFloatG(Value, Buffer));
		}
	}

	void FWriterCore::SignedValue(const FString* Identifier, int64 Value)
	{
		if (BeginValue(Identifier, false, false))
		{
			char Buffer[32];
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
			PutAscii(Buffer, static_cast<int32>(Result.ptr - Buffer));
		}
	}

	void FWriterCore::UnsignedValue(const FString* Identifier, uint64 Value)
	{
		if (BeginValue(Identifier, false, false))
		{
			char Buffer[32];
			const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
			PutAscii(Buffer, static_cast<int32>(Result.ptr - Buffer));
		}
	}

	void FWriterCore::BoolValue(const FString* Identifier, bool bValue)
	{
		if (BeginValue(Identifier, false, false))
		{
			if (bValue)
			{
				PutAscii("true", 4);
			}
			else
			{
				PutAscii("false", 5);
			}
		}
	}

	void FWriterCore::NullValue(const FString* Identifier)
	{
		if (BeginValue(Identifier, false, false))
		{
			PutAscii("null", 4);
		}
	}

	void FWriterCore::RawValue(const FString* Identifier, const TCHAR* Text, int32 Count)
	{
		if (BeginValue(Identifier, false, false) && Count > 0)
		{
			if (Length + Count > Capacity)
			{
				Grow(Count);
			}
			std::memcpy(Data + Length, Text, static_cast<size_t>(Count) * sizeof(TCHAR));
			Length += Count;
		}
	}

	bool FWriterCore::CanWriteValueWithoutIdentifier() const
	{
		if (Depth == 0)
		{
			return !bRootWritten;
		}
		return !(Stack[Depth - 1] & FrameIsObject) || bPrefixPending;
	}

	bool FWriterCore::Close(FString* Target)
	{
		if (!bClosed)
		{
			bClosed = true;
			if (Length > static_cast<int64>(INT32_MAX) - 1)
			{
				// An FString cannot hold it; give nothing rather than a cut text.
				bMisused = true;
			}
			else if (Target && Length > 0)
			{
				Target->Append(Data, static_cast<int32>(Length));
			}
		}
		return !bMisused && Depth == 0 && !bPrefixPending;
	}

	// Tree writing -----------------------------------------------------------------------------

	using FFieldMap = TMap<FString, TSharedPtr<FJsonValue>>;
	using FFieldIterator = decltype(std::declval<const FFieldMap&>().begin());

	struct FWriterCore::FFrame
	{
		const FJsonObject* Object = nullptr;
		const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
		FFieldIterator Field;
		FFieldIterator FieldEnd;
		int32 Index = 0;

		// The tree is a web of small heap blocks: start loading the children of a container as soon
		// as it is opened, so that their cache misses overlap instead of following one another.
		FFrame(const FJsonObject& InObject)
			: Object(&InObject), Field(InObject.Values.begin()), FieldEnd(InObject.Values.end())
		{
			for (const auto& Pair : InObject.Values)
			{
				__builtin_prefetch(Pair.Value.Get());
				__builtin_prefetch(*Pair.Key);
			}
		}
		FFrame(const TArray<TSharedPtr<FJsonValue>>& InArray)
			: Array(&InArray), Field(NoFields().begin()), FieldEnd(NoFields().end())
		{
			const int32 Count = InArray.Num() < PrefetchAhead ? InArray.Num() : PrefetchAhead;
			for (int32 Index = 0; Index < Count; ++Index)
			{
				__builtin_prefetch(InArray[Index].Get());
			}
		}

		static constexpr int32 PrefetchAhead = 8;

		static const FFieldMap& NoFields()
		{
			static const FFieldMap Empty;
			return Empty;
		}
	};

	void FWriterCore::PrefetchPayload(const FJsonValue* Value)
	{
		// Second step of the prefetching: the value object itself was requested earlier; now request
		// what it points at (the characters of a string, the fields of an object).
		if (!Value)
		{
			return;
		}
		switch (Value->Storage)
		{
		case FJsonValue::EStorage::String:
			__builtin_prefetch(*static_cast<const FJsonValueString*>(Value)->Value);
			break;
		case FJsonValue::EStorage::Object:
			__builtin_prefetch(static_cast<const FJsonValueObject*>(Value)->Value.Get());
			break;
		case FJsonValue::EStorage::Array:
			__builtin_prefetch(static_cast<const FJsonValueArray*>(Value)->Value.GetData());
			break;
		default:
			break;
		}
	}

	void FWriterCore::WriteTree(const FString* Identifier, const FJsonValue* Value, const FJsonObject* Object,
		const TArray<TSharedPtr<FJsonValue>>* Array)
	{
		std::vector<FFrame> Frames;
		bool bTooDeep = false;

		const auto Emit = [this, &Frames, &bTooDeep](const FString* Id, const FJsonValue* V)
		{
			if (!V)
			{
				NullValue(Id);
				return;
			}
			switch (V->Storage)
			{
			case FJsonValue::EStorage::String:
			{
				const FString& Text = static_cast<const FJsonValueString*>(V)->Value;
				StringValue(Id, *Text, Text.Len());
				return;
			}
			case FJsonValue::EStorage::Double:
				DoubleValue(Id, static_cast<const FJsonValueNumber*>(V)->Value);
				return;
			case FJsonValue::EStorage::NumberText:
			{
				const FString& Text = static_cast<const FJsonValueNumberString*>(V)->Value;
				RawValue(Id, *Text, Text.Len());
				return;
			}
			case FJsonValue::EStorage::Boolean:
				BoolValue(Id, static_cast<const FJsonValueBoolean*>(V)->Value);
				return;
			case FJsonValue::EStorage::Null:
				NullValue(Id);
				return;
			case FJsonValue::EStorage::Array:
			case FJsonValue::EStorage::Object:
			case FJsonValue::EStorage::Custom:
				break;
			}

			// Containers, and values of kinds defined elsewhere (read through the virtual getters).
			switch (V->Type)
			{
			case EJson::Object:
			{
				const TSharedPtr<FJsonObject>* Object = nullptr;
				if (!V->TryGetObject(Object) || !Object || !Object->IsValid())
				{
					NullValue(Id);
					return;
				}
				if (static_cast<int32>(Frames.size()) >= MaxTreeDepth)
				{
					bTooDeep = true;
					NullValue(Id);
					return;
				}
				ObjectStart(Id);
				Frames.emplace_back(**Object);
				return;
			}
			case EJson::Array:
			{
				const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
				if (!V->TryGetArray(Array) || !Array)
				{
					NullValue(Id);
					return;
				}
				if (static_cast<int32>(Frames.size()) >= MaxTreeDepth)
				{
					bTooDeep = true;
					NullValue(Id);
					return;
				}
				ArrayStart(Id);
				Frames.emplace_back(*Array);
				return;
			}
			case EJson::String:
			{
				FString Text;
				V->TryGetString(Text);
				StringValue(Id, *Text, Text.Len());
				return;
			}
			case EJson::Number:
			{
				double Number = 0.0;
				V->TryGetNumber(Number);
				DoubleValue(Id, Number);
				return;
			}
			case EJson::Boolean:
			{
				bool bFlag = false;
				V->TryGetBool(bFlag);
				BoolValue(Id, bFlag);
				return;
			}
			case EJson::None:
			case EJson::Null:
				NullValue(Id);
				return;
			}
		};

		if (Object)
		{
			ObjectStart(Identifier);
			Frames.emplace_back(*Object);
		}
		else if (Array)
		{
			ArrayStart(Identifier);
			Frames.emplace_back(*Array);
		}
		else
		{
			Emit(Identifier, Value);
		}
		while (!Frames.empty())
		{
			FFrame& Top = Frames.back();
			if (Top.Object)
			{
				if (!(Top.Field != Top.FieldEnd))
				{
					Frames.pop_back();
					ObjectEnd();
					continue;
				}
				const auto& Pair = *Top.Field;
				++Top.Field;
				if (Top.Field != Top.FieldEnd)
				{
					PrefetchPayload((*Top.Field).Value.Get());
				}
				Emit(&Pair.Key, Pair.Value.Get());
			}
			else
			{
				if (Top.Index >= Top.Array->Num())
				{
					Frames.pop_back();
					ArrayEnd();
					continue;
				}
				if (Top.Index + FFrame::PrefetchAhead < Top.Array->Num())
				{
					__builtin_prefetch((*Top.Array)[Top.Index + FFrame::PrefetchAhead].Get());
				}
				if (Top.Index + 1 < Top.Array->Num())
				{
					PrefetchPayload((*Top.Array)[Top.Index + 1].Get());
				}
				const FJsonValue* Element = (*Top.Array)[Top.Index++].Get();
				Emit(nullptr, Element);
			}
		}
		if (bTooDeep)
		{
			bMisused = true;
		}
	}

	void FWriterCore::JsonValue(const FString* Identifier, const FJsonValue* Value)
	{
		WriteTree(Identifier, Value, nullptr, nullptr);
	}

	void FWriterCore::JsonObject(const FString* Identifier, const FJsonObject& Object)
	{
		WriteTree(Identifier, nullptr, &Object, nullptr);
	}

	void FWriterCore::JsonArray(const FString* Identifier, const TArray<TSharedPtr<FJsonValue>>& Array)
	{
		WriteTree(Identifier, nullptr, nullptr, &Array);
	}
}
