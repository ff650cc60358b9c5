// The text of the benchmark's Blueprint-shaped document stays byte for byte what the writers gave
// when these checksums were taken, and the reader gives that document back.
#include "JsonTestUtils.h"

#include "BlueprintDocument.h"

#include <gtest/gtest.h>

using namespace JsonTest;

namespace
{
	/** FNV-1a over the code units (low byte first). */
	uint64 Checksum(const FString& Text)
	{
		uint64 Hash = 0xcbf29ce484222325ull;
		for (int32 Index = 0; Index < Text.Len(); ++Index)
		{
			const uint16 Unit = static_cast<uint16>((*Text)[Index]);
			for (const uint8 Byte : {static_cast<uint8>(Unit & 0xFF), static_cast<uint8>(Unit >> 8)})
			{
				Hash = (Hash ^ Byte) * 0x100000001b3ull;
			}
		}
		return Hash;
	}

	FString Write(const TSharedPtr<FJsonObject>& Object, bool bPretty, int32 InitialIndent)
	{
		FString Text;
		if (bPretty)
		{
			EXPECT_TRUE(FJsonSerializer::Serialize(Object.ToSharedRef(), TJsonWriterFactory<>::Create(&Text, InitialIndent)));
		}
		else
		{
			EXPECT_TRUE(FJsonSerializer::Serialize(Object.ToSharedRef(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text, InitialIndent)));
		}
		return Text;
	}
}

TEST(JsonReferenceText, BenchmarkDocumentIsWrittenAsBefore)
{
	// 1000 nodes: the benchmark's shapes (10 node texts of 20-40k characters, escapes throughout)
	// at a size that a sanitizer build writes quickly.
	const TSharedPtr<FJsonObject> Document = BlueprintDocument::Build(1000);
	struct FCase
	{
		const char* Name;
		bool bPretty;
		int32 InitialIndent;
		int32 Length;
		uint64 Checksum;
	};
	const FCase Cases[] = {
		{"compact", false, 0, 1277490, 3233578333374363804ull},
		{"pretty", true, 0, 1870979, 18105806635141273021ull},
		{"pretty, indented twice", true, 2, 2000519, 7707018215096335549ull},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FString Text = Write(Document, Case.bPretty, Case.InitialIndent);
		EXPECT_EQ(Text.Len(), Case.Length);
		EXPECT_EQ(Checksum(Text), Case.Checksum);

		// The reader gives the same document back: written again, it is the same text.
		TSharedPtr<FJsonObject> Read;
		ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<TCHAR>::Create(Text), Read));
		EXPECT_TRUE(Write(Read, Case.bPretty, Case.InitialIndent) == Text);
	}
}
