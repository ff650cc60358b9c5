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

		/** Pushes Frame onto the stack of open containers, making room (32 frames, then doubling) when it is full. */
		inline void PushFrame(uint8*& Stack, int32& Depth, int32& Capacity, uint8 Frame)
		{
			if (Depth == Capacity)
			{
				const int32 NewCapacity = Capacity < 32 ? 32 : Capacity * 2;
				uint8* NewStack = static_cast<uint8*>(std::realloc(Stack, static_cast<size_t>(NewCapacity)));
				if (!NewStack)
				{
					throw std::bad_alloc();
				}
				Stack = NewStack;
				Capacity = NewCapacity;
			}
			Stack[Depth++] = Frame;
		}
	}

	FWriterCore::FWriterCore(bool bInPretty, int32 InInitialIndent)
		: InitialIndent(InInitialIndent > 0 ? InInitialIndent : 0)
		, bPretty(bInPretty)
	{
	}

	FWriterCore::~FWriterCore()
	{
		std::free(Stack);
		FreeChunks();
		FMemory::Free(Overflow);
	}

	void FWriterCore::FreeChunks()
	{
		// The first block is Buffer's characters; the others came from FMemory.
		const TCHAR* const First = Buffer.GetCharArray().GetData();
		for (const FChunk& Chunk : Chunks)
		{
			if (Chunk.Data != First)
			{
				FMemory::Free(Chunk.Data);
			}
		}
		if (!Chunks.IsEmpty() && Data != First)
		{
			FMemory::Free(Data);
		}
		Chunks.Empty();
		ChunksLength = 0;
	}

	void FWriterCore::Grow(int64 Extra)
	{
		// What an FString can hold, with its terminator.
		constexpr int64 MaxUnits = INT32_MAX - 1;
		if (!bTooLong && ChunksLength + Length + Extra > MaxUnits)
		{
			// More than a string can hold: Close will refuse the text, so drop it and write what
			// follows into a scratch block that only needs to hold the current piece.
			bTooLong = true;
			FreeChunks();
			Buffer.Empty();
			Capacity = 0;
		}
		if (bTooLong)
		{
			Length = 0;
			if (Extra > Capacity)
			{
				Overflow = static_cast<TCHAR*>(FMemory::Realloc(Overflow, static_cast<SIZE_T>(Extra) * sizeof(TCHAR)));
				Capacity = Extra;
			}
			Data = Overflow;
			return;
		}
		if (Chunks.IsEmpty() && (Length + Extra <= ChunkUnits || Length == 0))
		{
			// The first block: Buffer's characters, doubled from 256 units up to ChunkUnits (or to
			// the size of a first piece that is bigger). Its count follows the text only when it is
			// resized here (and at Close), so that resizing keeps every character written so far.
			int64 NewCapacity = Capacity < 256 ? 256 : Capacity * 2;
			while (NewCapacity < Length + Extra)
			{
				NewCapacity *= 2;
			}
			if (NewCapacity > ChunkUnits)
			{
				NewCapacity = Length + Extra > ChunkUnits ? Length + Extra : ChunkUnits;
			}
			TArray<TCHAR>& Chars = Buffer.GetCharArray();
			Chars.SetNumUninitialized(static_cast<int32>(Length));
			Chars.Reserve(static_cast<int32>(NewCapacity));
			Data = Chars.GetData();
			Capacity = Chars.Max();
			return;
		}
		// A new block; what is written stays where it is.
		Chunks.Add(FChunk{Data, Length});
		ChunksLength += Length;
		Capacity = Extra > ChunkUnits ? Extra : ChunkUnits;
		Data = static_cast<TCHAR*>(FMemory::Malloc(static_cast<SIZE_T>(Capacity) * sizeof(TCHAR)));
		Length = 0;
	}

	void FWriterCore::PutAscii(const char* Text, int32 Count)
	{
		Reserve(Count);
		TCHAR* Out = Data + Length;
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Out[Index] = static_cast<TCHAR>(static_cast<unsigned char>(Text[Index]));
		}
		Length += Count;
	}

	void FWriterCore::PutLineAndTabs(int32 Tabs)
	{
		Reserve(Tabs + 2);
		TCHAR* Out = Data + Length;
		*Out++ = '\r';
		*Out++ = '\n';
		for (int32 Index = 0; Index < Tabs; ++Index)
		{
			*Out++ = '\t';
		}
		Length += Tabs + 2;
	}

	void FWriterCore::PutEscaped(const TCHAR* Text, int32 Count)
	{
		// One pass: blocks of characters are copied as they are checked. Room for the text and the
		// quotes is asked for first; a long text that does not fit goes on in the next block.
		constexpr int64 MaxEscape = 6;
		Reserve(static_cast<int64>(Count) + 2 <= ChunkUnits ? Count + 2 : MaxEscape + 2);
		Data[Length++] = '"';
		const TCHAR* const End = Text + Count;
		while (Text != End)
		{
			// Copy clean characters into the room there is (keeping room for one escape).
			int64 Room = Capacity - Length - MaxEscape;
			if (Room <= 0)
			{
				Grow(MaxEscape + 1 + (End - Text < ChunkUnits ? End - Text : 0));
				Room = Capacity - Length - MaxEscape;
			}
			const int32 Window = static_cast<int32>(End - Text < Room ? End - Text : Room);
			const int32 Clean = CopyUntilEscape(Data + Length, Text, Window);
			Length += Clean;
			Text += Clean;
			if (Clean == Window)
			{
				continue;
			}
			const TCHAR C = *Text++;
			TCHAR* Out = Data + Length;
			*Out++ = '\\';
			switch (C)
			{
			case '"': *Out++ = '"'; break;
			case '\\': *Out++ = '\\'; break;
			case '\b': *Out++ = 'b'; break;
			case '\f': *Out++ = 'f'; break;
			case '\n': *Out++ = 'n'; break;
			case '\r': *Out++ = 'r'; break;
			case '\t': *Out++ = 't'; break;
			default:
				*Out++ = 'u';
				*Out++ = '0';
				*Out++ = '0';
				*Out++ = static_cast<TCHAR>(HexDigits[(C >> 4) & 0xF]);
				*Out++ = static_cast<TCHAR>(HexDigits[C & 0xF]);
				break;
			}
			Length = Out - Data;
		}
		Put('"');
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
		PushFrame(Stack, Depth, StackCapacity, FrameIsObject);
		Put('{');
	}

	void FWriterCore::ArrayStart(const FString* Identifier)
	{
		if (!BeginValue(Identifier, true, false))
		{
			return;
		}
		PushFrame(Stack, Depth, StackCapacity, 0);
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
			const int64 Total = ChunksLength + Length;
			if (!bTooLong && Target && Total > 0)
			{
				if (!Target->IsEmpty())
				{
					for (const FChunk& Chunk : Chunks)
					{
						Target->Append(Chunk.Data, static_cast<int32>(Chunk.Length));
					}
					Target->Append(Data, static_cast<int32>(Length));
				}
				else if (Chunks.IsEmpty())
				{
					// Hand the characters over instead of copying them: end the text, trim the
					// spare room, and move the string into the target.
					TArray<TCHAR>& Chars = Buffer.GetCharArray();
					Chars.SetNumUninitialized(static_cast<int32>(Length));
					Chars.Reserve(static_cast<int32>(Length + 1));
					Chars.Add(0);
					if (Chars.Max() - Chars.Num() > 64)
					{
						Chars.Shrink();
					}
					*Target = MoveTemp(Buffer);
				}
				else
				{
					// The blocks put together in one step, in a string of exactly the text's size.
					TArray<TCHAR>& Out = Target->GetCharArray();
					Out.SetNumUninitialized(0, EAllowShrinking::No);
					Out.Reserve(static_cast<int32>(Total + 1));
					Out.SetNumUninitialized(static_cast<int32>(Total + 1));
					TCHAR* Write = Out.GetData();
					for (const FChunk& Chunk : Chunks)
					{
						std::memcpy(Write, Chunk.Data, static_cast<size_t>(Chunk.Length) * sizeof(TCHAR));
						Write += Chunk.Length;
					}
					std::memcpy(Write, Data, static_cast<size_t>(Length) * sizeof(TCHAR));
					Write[Length] = 0;
				}
				FreeChunks();
				Buffer.Empty();
				Data = nullptr;
				Length = 0;
				Capacity = 0;
			}
			if (bTooLong)
			{
				// A string cannot hold the text; give nothing rather than a cut text.
				bMisused = true;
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
		bool bHasElement = false;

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

	namespace
	{
		enum class EValueShape : uint8
		{
			Scalar,
			Container,
			Null,
		};

		/** Whether a value is written as a container (and which), as a scalar, or as null. */
		EValueShape Classify(const FJsonValue* Value, const FJsonObject*& OutObject, const TArray<TSharedPtr<FJsonValue>>*& OutArray)
		{
			OutObject = nullptr;
			OutArray = nullptr;
			if (!Value)
			{
				return EValueShape::Null;
			}
			switch (Value->Type)
			{
			case EJson::Object:
			{
				const TSharedPtr<FJsonObject>* Object = nullptr;
				if (!Value->TryGetObject(Object) || !Object || !Object->IsValid())
				{
					return EValueShape::Null;
				}
				OutObject = Object->Get();
				return EValueShape::Container;
			}
			case EJson::Array:
			{
				const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
				if (!Value->TryGetArray(Array) || !Array)
				{
					return EValueShape::Null;
				}
				OutArray = Array;
				return EValueShape::Container;
			}
			default:
				return EValueShape::Scalar;
			}
		}
	}

	void FWriterCore::WriteScalar(const FJsonValue* V)
	{
		switch (V->Storage)
		{
		case FJsonValue::EStorage::String:
		{
			const FString& Text = static_cast<const FJsonValueString*>(V)->Value;
			PutEscaped(*Text, Text.Len());
			return;
		}
		case FJsonValue::EStorage::Double:
			PutDouble(static_cast<const FJsonValueNumber*>(V)->Value);
			return;
		case FJsonValue::EStorage::NumberText:
		{
			const FString& Text = static_cast<const FJsonValueNumberString*>(V)->Value;
			const int32 Count = Text.Len();
			Reserve(Count);
			std::memcpy(Data + Length, *Text, static_cast<size_t>(Count) * sizeof(TCHAR));
			Length += Count;
			return;
		}
		case FJsonValue::EStorage::Boolean:
			if (static_cast<const FJsonValueBoolean*>(V)->Value)
			{
				PutAscii("true", 4);
			}
			else
			{
				PutAscii("false", 5);
			}
			return;
		default:
			break;
		}

		// Kinds defined elsewhere: read through the virtual getters.
		switch (V->Type)
		{
		case EJson::String:
		{
			FString Text;
			V->TryGetString(Text);
			PutEscaped(*Text, Text.Len());
			return;
		}
		case EJson::Number:
		{
			double Number = 0.0;
			V->TryGetNumber(Number);
			PutDouble(Number);
			return;
		}
		case EJson::Boolean:
		{
			bool bFlag = false;
			V->TryGetBool(bFlag);
			if (bFlag)
			{
				PutAscii("true", 4);
			}
			else
			{
				PutAscii("false", 5);
			}
			return;
		}
		default:
			PutAscii("null", 4);
			return;
		}
	}

	template <bool bPrettyLayout>
	void FWriterCore::WriteTreeBody(const FJsonObject* RootObject, const TArray<TSharedPtr<FJsonValue>>* RootArray)
	{
		// The root container is open (on the writer's stack); everything inside it is written here
		// directly: the layout is known, so none of the token calls' checks are needed.
		std::vector<FFrame> Frames;
		Frames.reserve(16);
		if (RootObject)
		{
			Frames.emplace_back(*RootObject);
		}
		else
		{
			Frames.emplace_back(*RootArray);
		}
		const int32 BaseTabs = Depth + InitialIndent;
		bool bTooDeep = false;
		for (;;)
		{
			FFrame& Top = Frames.back();
			const FString* Key = nullptr;
			const FJsonValue* Value = nullptr;
			bool bEnded = false;
			if (Top.Object)
			{
				if (Top.Field != Top.FieldEnd)
				{
					const auto& Pair = *Top.Field;
					++Top.Field;
					if (Top.Field != Top.FieldEnd)
					{
						PrefetchPayload((*Top.Field).Value.Get());
					}
					Key = &Pair.Key;
					Value = Pair.Value.Get();
				}
				else
				{
					bEnded = true;
				}
			}
			else
			{
				const int32 Num = Top.Array->Num();
				if (Top.Index < Num)
				{
					if (Top.Index + FFrame::PrefetchAhead < Num)
					{
						__builtin_prefetch((*Top.Array)[Top.Index + FFrame::PrefetchAhead].Get());
					}
					if (Top.Index + 1 < Num)
					{
						PrefetchPayload((*Top.Array)[Top.Index + 1].Get());
					}
					Value = (*Top.Array)[Top.Index++].Get();
				}
				else
				{
					bEnded = true;
				}
			}

			const int32 Tabs = BaseTabs + static_cast<int32>(Frames.size()) - 1;
			if (bEnded)
			{
				const bool bIsObject = Top.Object != nullptr;
				const bool bHadElement = Top.bHasElement;
				Frames.pop_back();
				if (Frames.empty())
				{
					// The root container: its end is written by the caller, which needs to know
					// whether it holds anything.
					if (bHadElement)
					{
						Stack[Depth - 1] |= FrameHasElement;
					}
					break;
				}
				if (bPrettyLayout && bHadElement)
				{
					PutLineAndTabs(Tabs - 1);
				}
				Put(bIsObject ? '}' : ']');
				continue;
			}

			// Separator and indentation of the element.
			if (Top.bHasElement)
			{
				Put(',');
			}
			Top.bHasElement = true;
			if (bPrettyLayout)
			{
				PutLineAndTabs(Tabs);
			}

			const FJsonObject* ChildObject = nullptr;
			const TArray<TSharedPtr<FJsonValue>>* ChildArray = nullptr;
			const EValueShape Shape = Classify(Value, ChildObject, ChildArray);
			if (Key)
			{
				PutEscaped(**Key, Key->Len());
				Put(':');
				if (bPrettyLayout)
				{
					if (ChildObject)
					{
						PutLineAndTabs(Tabs);
					}
					else
					{
						Put(' ');
					}
				}
			}
			switch (Shape)
			{
			case EValueShape::Container:
				if (static_cast<int32>(Frames.size()) >= MaxTreeDepth)
				{
					bTooDeep = true;
					PutAscii("null", 4);
				}
				else if (ChildObject)
				{
					Put('{');
					Frames.emplace_back(*ChildObject);
				}
				else
				{
					Put('[');
					Frames.emplace_back(*ChildArray);
				}
				break;
			case EValueShape::Null:
				PutAscii("null", 4);
				break;
			case EValueShape::Scalar:
				WriteScalar(Value);
				break;
			}
		}
		if (bTooDeep)
		{
			bMisused = true;
		}
	}

	void FWriterCore::WriteTree(const FString* Identifier, const FJsonValue* Value, const FJsonObject* Object,
		const TArray<TSharedPtr<FJsonValue>>* Array)
	{
		if (!Object && !Array)
		{
			switch (Classify(Value, Object, Array))
			{
			case EValueShape::Null:
				NullValue(Identifier);
				return;
			case EValueShape::Scalar:
				if (BeginValue(Identifier, false, false))
				{
					WriteScalar(Value);
				}
				return;
			case EValueShape::Container:
				break;
			}
		}
		const int32 OuterDepth = Depth;
		if (Object)
		{
			ObjectStart(Identifier);
		}
		else
		{
			ArrayStart(Identifier);
		}
		if (Depth != OuterDepth + 1)
		{
			// Refused (the misuse is recorded): nothing of the tree is written.
			return;
		}
		if (bPretty)
		{
			WriteTreeBody<true>(Object, Array);
		}
		else
		{
			WriteTreeBody<false>(Object, Array);
		}
		if (Object)
		{
			ObjectEnd();
		}
		else
		{
			ArrayEnd();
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
