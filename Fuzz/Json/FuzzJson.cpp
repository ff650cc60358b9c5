// Fuzz target: UTF-8 bytes -> FString -> JSON reader -> compact and pretty writers -> reader again.
// Besides crashes, leaks and hangs it checks that whatever the reader accepts is written as text
// that reads back to an equal tree, and that writing is stable (same text the second time).
#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Headless/StringConv.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace
{
	template <class Policy>
	FString Write(const TSharedPtr<FJsonValue>& Value)
	{
		FString Out;
		auto Writer = TJsonWriterFactory<TCHAR, Policy>::Create(&Out);
		if (!FJsonSerializer::Serialize(Value, FString(), Writer))
		{
			std::fprintf(stderr, "FuzzJson: the writer refused a tree the reader built\n");
			std::abort();
		}
		return Out;
	}

	TSharedPtr<FJsonValue> Read(const FString& Text)
	{
		TSharedPtr<FJsonValue> Value;
		if (!FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Value))
		{
			return nullptr;
		}
		return Value;
	}

	void Check(bool bCondition, const char* What)
	{
		if (!bCondition)
		{
			std::fprintf(stderr, "FuzzJson: %s\n", What);
			std::abort();
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const FString Text = FromUtf8Std(std::string_view(reinterpret_cast<const char*>(Data), Size));
	const TSharedPtr<FJsonValue> Value = Read(Text);

	// The object entry point must agree with the any-value one.
	TSharedPtr<FJsonObject> Object;
	const bool bObject = FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Object);
	Check(bObject == (Value.IsValid() && Value->Type == EJson::Object), "object and value entry points disagree");
	if (!Value.IsValid())
	{
		return 0;
	}

	const FString Compact = Write<TCondensedJsonPrintPolicy<TCHAR>>(Value);
	const TSharedPtr<FJsonValue> CompactBack = Read(Compact);
	Check(CompactBack.IsValid(), "compact text does not read back");
	Check(FJsonValue::CompareEqual(*Value, *CompactBack), "compact round trip changed the tree");
	Check(Write<TCondensedJsonPrintPolicy<TCHAR>>(CompactBack).Equals(Compact, ESearchCase::CaseSensitive), "compact text is not stable");

	const FString Pretty = Write<TPrettyJsonPrintPolicy<TCHAR>>(Value);
	const TSharedPtr<FJsonValue> PrettyBack = Read(Pretty);
	Check(PrettyBack.IsValid(), "pretty text does not read back");
	Check(FJsonValue::CompareEqual(*Value, *PrettyBack), "pretty round trip changed the tree");
	return 0;
}
