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

	namespace
	{
		/**
		 * Each thread keeps the block its last writer wrote into, so that the next writer starts
		 * with room that is already there (a large reply is written into memory that needs no
		 * fresh pages, and only its exact-size copy is allocated). Blocks above ScratchKeepMax
		 * units are not kept: such a block becomes the target string itself. A writer takes the
		 * block while it writes; a second writer on the same thread meanwhile makes its own.
		 */
		struct FScratch
		{
			TCHAR* Data = nullptr;
			int64 Capacity = 0;
			/** Length of the last text that became its string's block (0: none since the block was kept): the next writer starts with room for as much. */
			int64 LastAdopted = 0;

			~FScratch()
			{
				FMemory::Free(Data);
			}
		};
		thread_local FScratch Scratch;
		constexpr int64 ScratchKeepMax = int64(32) << 20;
		/**
		 * A text of at least this many units becomes the target string in the block it was written
		 * in, trimmed in place (FMemory maps blocks of 2 MiB and more, and trims them without
		 * copying), instead of being copied into a string of its own; the block of such a string
		 * is kept by FMemory once the string is freed, so the next large text is written into
		 * pages that are already there.
		 */
		constexpr int64 AdoptMin = int64(1) << 20;

		/** The array layout of an FString's characters (pointer, count, capacity), as FScriptArray has it too. */
		struct FCharArrayLayout
		{
			TCHAR* Data;
			int32 Num;
			int32 Max;
		};
		static_assert(sizeof(TArray<TCHAR>) == sizeof(FCharArrayLayout), "FString's characters are expected in the array layout");
	}

	FWriterCore::~FWriterCore()
	{
		std::free(Stack);
		ReleaseBuffer();
	}

	void FWriterCore::ReleaseBuffer()
	{
		if (Data && Capacity <= ScratchKeepMax && Capacity > Scratch.Capacity)
		{
			FMemory::Free(Scratch.Data);
			Scratch.Data = Data;
			Scratch.Capacity = Capacity;
		}
		else
		{
			FMemory::Free(Data);
		}
		Data = nullptr;
		Length = 0;
		Capacity = 0;
	}

	void FWriterCore::Grow(int64 Extra)
	{
		// What an FString can hold, with its terminator.
		constexpr int64 MaxUnits = INT32_MAX - 1;
		if (!Data && Scratch.Data)
		{
			Data = Scratch.Data;
			Capacity = Scratch.Capacity;
			Scratch.Data = nullptr;
			Scratch.Capacity = 0;
			if (Length + Extra <= Capacity)
			{
				return;
			}
		}
		if (!bTooLong && Length + Extra > MaxUnits)
		{
			// More than a string can hold: Close will refuse the text, so it is dropped, and what
			// follows only needs room for the current piece.
			bTooLong = true;
		}
		if (bTooLong)
		{
			Length = 0;
			if (Extra <= Capacity)
			{
				return;
			}
		}
		int64 NewCapacity = Capacity < 256 ? 256 : Capacity * 2;
		if (!Data && Scratch.LastAdopted > NewCapacity)
		{
			// The thread's last large text took its block with it: start with room for one as
			// large (FMemory hands out that block again), rather than growing through every size.
			NewCapacity = Scratch.LastAdopted;
		}
		while (NewCapacity < Length + Extra)
		{
			NewCapacity *= 2;
		}
		Data = static_cast<TCHAR*>(FMemory::Realloc(Data, static_cast<SIZE_T>(NewCapacity) * sizeof(TCHAR)));
		// The whole block is ours: a large block handed out again (the text of an earlier reply)
		// usually holds the rest of the text already, so that it grows no more.
		const int64 Usable = static_cast<int64>(FMemory::GetAllocSize(Data) / sizeof(TCHAR));
		Capacity = Usable > NewCapacity && Usable <= MaxUnits + 1 ? Usable : NewCapacity;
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

	namespace
	{
		/** Longest escape of one code unit (\u00xx). */
		constexpr int64 MaxEscape = 6;

		FORCEINLINE bool NeedsEscape(TCHAR C)
		{
			return C == '"' || C == '\\' || C < 0x20;
		}

		/** Writes the escape of C (a unit that NeedsEscape) at Out; returns where it ends. */
		FORCEINLINE TCHAR* WriteEscape(TCHAR* Out, TCHAR C)
		{
			Out[0] = '\\';
			switch (C)
			{
			case '"': Out[1] = '"'; return Out + 2;
			case '\\': Out[1] = '\\'; return Out + 2;
			case '\b': Out[1] = 'b'; return Out + 2;
			case '\f': Out[1] = 'f'; return Out + 2;
			case '\n': Out[1] = 'n'; return Out + 2;
			case '\r': Out[1] = 'r'; return Out + 2;
			case '\t': Out[1] = 't'; return Out + 2;
			default:
				Out[1] = 'u';
				Out[2] = '0';
				Out[3] = '0';
				Out[4] = static_cast<TCHAR>(HexDigits[(C >> 4) & 0xF]);
				Out[5] = static_cast<TCHAR>(HexDigits[C & 0xF]);
				return Out + 6;
			}
		}

		/**
		 * Escapes [Text, End) into Out, which has room for MaxEscape units per unit; returns where the
		 * text ends. Runs of plain units go in blocks of eight (stored before they are checked: the
		 * room covers that), each escape is written where the block found it.
		 */
		FORCEINLINE TCHAR* EscapeInto(TCHAR* Out, const TCHAR* Text, const TCHAR* End)
		{
#if defined(__SSE2__)
			const __m128i Quote = _mm_set1_epi16('"');
			const __m128i Backslash = _mm_set1_epi16('\\');
			const __m128i ControlMax = _mm_set1_epi16(0x1F);
			const __m128i Zero = _mm_setzero_si128();
			while (End - Text >= 8)
			{
				const __m128i Chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Text));
				_mm_storeu_si128(reinterpret_cast<__m128i*>(Out), Chunk);
				const __m128i IsControl = _mm_cmpeq_epi16(_mm_subs_epu16(Chunk, ControlMax), Zero);
				const __m128i Hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(Chunk, Quote), _mm_cmpeq_epi16(Chunk, Backslash)), IsControl);
				const int Mask = _mm_movemask_epi8(Hits);
				if (Mask == 0)
				{
					Text += 8;
					Out += 8;
					continue;
				}
				const int32 Clean = __builtin_ctz(static_cast<unsigned>(Mask)) >> 1;
				Text += Clean;
				Out = WriteEscape(Out + Clean, *Text++);
			}
#endif
			for (; Text < End; ++Text)
			{
				const TCHAR C = *Text;
				if (NeedsEscape(C))
				{
					Out = WriteEscape(Out, C);
				}
				else
				{
					*Out++ = C;
				}
			}
			return Out;
		}
	}

	void FWriterCore::PutEscaped(const TCHAR* Text, int32 Count, bool bColon)
	{
		// Room for the worst case (every unit escaped) is made first, so that escaping needs no
		// checks; a text too long for that goes in pieces that fit the room of the current block.
		const int64 Tail = bColon ? 2 : 1;
		constexpr int64 LongText = 65536;
		Reserve(Count <= LongText ? Count * MaxEscape + 1 + Tail : 1 + Tail + 8 * MaxEscape);
		Data[Length++] = '"';
		const TCHAR* const End = Text + Count;
		while (Text != End)
		{
			int64 Fits = (Capacity - Length - Tail) / MaxEscape;
			if (Fits <= 0)
			{
				const int64 Rest = End - Text;
				Grow((Rest <= LongText ? Rest : LongText) * MaxEscape + Tail);
				Fits = (Capacity - Length - Tail) / MaxEscape;
			}
			const TCHAR* const PieceEnd = End - Text <= Fits ? End : Text + Fits;
			Length = EscapeInto(Data + Length, Text, PieceEnd) - Data;
			Text = PieceEnd;
		}
		Data[Length++] = '"';
		if (bColon)
		{
			Data[Length++] = ':';
		}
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
				PutEscaped(**Identifier, Identifier->Len(), true);
			}
			else
			{
				bMisused = true;
				PutEscaped(nullptr, 0, true);
			}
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
		PutEscaped(*Identifier, Identifier.Len(), true);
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
			if (!bTooLong && Target && Length > 0)
			{
				TArray<TCHAR>& Out = Target->GetCharArray();
				if (Target->IsEmpty() && (Capacity > ScratchKeepMax || Length + 1 >= AdoptMin))
				{
					// A large text (or a block too big to keep for the thread): the block becomes
					// the string itself, trimmed to the text in place, instead of being copied.
					Scratch.LastAdopted = Length + 1;
					Data = static_cast<TCHAR*>(FMemory::Realloc(Data, static_cast<SIZE_T>(Length + 1) * sizeof(TCHAR)));
					Data[Length] = 0;
					Out.Empty();
					const FCharArrayLayout Layout{Data, static_cast<int32>(Length + 1), static_cast<int32>(Length + 1)};
					std::memcpy(static_cast<void*>(&Out), &Layout, sizeof(Layout));
					Data = nullptr;
					Capacity = 0;
				}
				else if (Target->IsEmpty())
				{
					// One string of exactly the text's size; the block stays with the thread (and
					// with it the room a large text left).
					Scratch.LastAdopted = 0;
					Out.SetNumUninitialized(0, EAllowShrinking::No);
					if (Out.Max() < Length + 1)
					{
						Out.Empty(static_cast<int32>(Length + 1));
					}
					Out.SetNumUninitialized(static_cast<int32>(Length + 1));
					std::memcpy(Out.GetData(), Data, static_cast<size_t>(Length) * sizeof(TCHAR));
					Out[static_cast<int32>(Length)] = 0;
				}
				else
				{
					Target->Append(Data, static_cast<int32>(Length));
				}
			}
			if (bTooLong)
			{
				// A string cannot hold the text; give nothing rather than a cut text.
				bMisused = true;
			}
			ReleaseBuffer();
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
		/** Whether a value of a kind defined elsewhere is written as a container (and which), as a scalar, or as null. */
		EValueShape ClassifyCustom(const FJsonValue* Value, const FJsonObject*& OutObject, const TArray<TSharedPtr<FJsonValue>>*& OutArray)
		{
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

	FORCEINLINE EValueShape FWriterCore::Classify(const FJsonValue* Value, const FJsonObject*& OutObject, const TArray<TSharedPtr<FJsonValue>>*& OutArray)
	{
		// The built-in kinds are told by how they store their data (no virtual calls).
		OutObject = nullptr;
		OutArray = nullptr;
		if (!Value)
		{
			return EValueShape::Null;
		}
		switch (Value->Storage)
		{
		case FJsonValue::EStorage::Object:
			OutObject = static_cast<const FJsonValueObject*>(Value)->Value.Get();
			return OutObject ? EValueShape::Container : EValueShape::Null;
		case FJsonValue::EStorage::Array:
			OutArray = &static_cast<const FJsonValueArray*>(Value)->Value;
			return EValueShape::Container;
		case FJsonValue::EStorage::Null:
			return EValueShape::Null;
		case FJsonValue::EStorage::Custom:
			return ClassifyCustom(Value, OutObject, OutArray);
		default:
			return EValueShape::Scalar;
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
	FORCEINLINE bool FWriterCore::WriteMember(const FString* Key, const FJsonValue* Value, bool& bHasElement, int32 Tabs,
		const FJsonObject*& OutObject, const TArray<TSharedPtr<FJsonValue>>*& OutArray)
	{
		// Separator, indentation and name of the member, then the value itself when it is no
		// container; true (with the container) when it is one, which the caller opens.
		if (bHasElement)
		{
			Put(',');
		}
		bHasElement = true;
		if (bPrettyLayout)
		{
			PutLineAndTabs(Tabs);
		}
		const EValueShape Shape = Classify(Value, OutObject, OutArray);
		if (Key)
		{
			PutEscaped(**Key, Key->Len(), true);
			if (bPrettyLayout)
			{
				if (OutObject)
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
			return true;
		case EValueShape::Null:
			PutAscii("null", 4);
			return false;
		case EValueShape::Scalar:
			WriteScalar(Value);
			return false;
		}
		return false;
	}

	template <bool bPrettyLayout>
	void FWriterCore::WriteTreeBody(const FJsonObject* RootObject, const TArray<TSharedPtr<FJsonValue>>* RootArray)
	{
		// The root container is open (on the writer's stack); everything inside it is written here
		// directly: the layout is known, so none of the token calls' checks are needed. Each
		// container's members are written in a loop of its own; a member that is a container
		// pushes a frame and is continued with at once.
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
		while (!Frames.empty())
		{
			FFrame& Top = Frames.back();
			const int32 Tabs = BaseTabs + static_cast<int32>(Frames.size()) - 1;
			const FJsonObject* ChildObject = nullptr;
			const TArray<TSharedPtr<FJsonValue>>* ChildArray = nullptr;
			bool bChild = false;
			if (Top.Object)
			{
				while (Top.Field != Top.FieldEnd)
				{
					const auto& Pair = *Top.Field;
					++Top.Field;
					if (Top.Field != Top.FieldEnd)
					{
						PrefetchPayload((*Top.Field).Value.Get());
					}
					if (WriteMember<bPrettyLayout>(&Pair.Key, Pair.Value.Get(), Top.bHasElement, Tabs, ChildObject, ChildArray))
					{
						bChild = true;
						break;
					}
				}
			}
			else
			{
				const TSharedPtr<FJsonValue>* const Elements = Top.Array->GetData();
				const int32 Num = Top.Array->Num();
				while (Top.Index < Num)
				{
					if (Top.Index + FFrame::PrefetchAhead < Num)
					{
						__builtin_prefetch(Elements[Top.Index + FFrame::PrefetchAhead].Get());
					}
					if (Top.Index + 1 < Num)
					{
						PrefetchPayload(Elements[Top.Index + 1].Get());
					}
					const FJsonValue* Value = Elements[Top.Index++].Get();
					if (WriteMember<bPrettyLayout>(nullptr, Value, Top.bHasElement, Tabs, ChildObject, ChildArray))
					{
						bChild = true;
						break;
					}
				}
			}

			if (bChild)
			{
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
				continue;
			}

			// The container has ended.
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
