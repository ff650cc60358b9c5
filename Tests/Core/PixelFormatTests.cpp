// The pixel-format table: one entry per format value, named as the engine names its formats, and
// the block layouts that the memory sizes of textures are computed from.
#include "CoreTestUtils.h"

#include "PixelFormat.h"

TEST(PixelFormatTable, EveryEntrySitsAtItsOwnValue)
{
	EXPECT_EQ(int32(PF_MAX), 94);
	for (int32 Value = 0; Value < PF_MAX; ++Value)
	{
		EXPECT_EQ(int32(GPixelFormats[Value].UnrealFormat), Value) << ToUtf8Std(FString(GPixelFormats[Value].Name));
		ASSERT_NE(GPixelFormats[Value].Name, nullptr) << Value;
	}
	// Names are unique, so a name read back finds one format.
	for (int32 Value = 0; Value < PF_MAX; ++Value)
	{
		for (int32 Other = Value + 1; Other < PF_MAX; ++Other)
		{
			EXPECT_STRNE(ToUtf8Std(FString(GPixelFormats[Value].Name)).c_str(), ToUtf8Std(FString(GPixelFormats[Other].Name)).c_str()) << Value << " and " << Other;
		}
	}
}

TEST(PixelFormatTable, LateFormatsByValue)
{
	// The values the engine's enumeration gives the formats added after B5G5R5A1_UNORM (72).
	struct FCase
	{
		int32 Value;
		const char* Name;
		int32 BlockSize;
		int32 BlockBytes;
	};
	const FCase Cases[] = {
		{ 0, "unknown", 0, 0 },
		{ 2, "B8G8R8A8", 1, 4 },
		{ 72, "B5G5R5A1_UNORM", 1, 2 },
		{ 73, "ASTC_4x4_HDR", 4, 16 },
		{ 74, "ASTC_6x6_HDR", 6, 16 },
		{ 75, "ASTC_8x8_HDR", 8, 16 },
		{ 76, "ASTC_10x10_HDR", 10, 16 },
		{ 77, "ASTC_12x12_HDR", 12, 16 },
		{ 78, "G16R16_SNORM", 1, 4 },
		{ 79, "R8G8_UINT", 1, 2 },
		{ 80, "R32G32B32_UINT", 1, 12 },
		{ 81, "R32G32B32_SINT", 1, 12 },
		{ 82, "R32G32B32F", 1, 12 },
		{ 83, "R8_SINT", 1, 1 },
		{ 84, "R64_UINT", 1, 8 },
		{ 85, "R9G9B9EXP5", 1, 4 },
		{ 86, "P010", 1, 2 },
		{ 87, "ASTC_4x4_NORM_RG", 4, 16 },
		{ 88, "ASTC_6x6_NORM_RG", 6, 16 },
		{ 89, "ASTC_8x8_NORM_RG", 8, 16 },
		{ 90, "ASTC_10x10_NORM_RG", 10, 16 },
		{ 91, "ASTC_12x12_NORM_RG", 12, 16 },
		{ 92, "R16G16_SNORM", 1, 4 },
		{ 93, "R8G8_SNORM", 1, 2 },
	};
	for (const FCase& Case : Cases)
	{
		const FPixelFormatInfo& Info = GPixelFormats[Case.Value];
		EXPECT_EQ(ToUtf8Std(FString(Info.Name)), Case.Name) << Case.Value;
		EXPECT_EQ(Info.BlockSizeX, Case.BlockSize) << Case.Name;
		EXPECT_EQ(Info.BlockSizeY, Case.BlockSize) << Case.Name;
		EXPECT_EQ(Info.BlockBytes, Case.BlockBytes) << Case.Name;
	}
	// Whole blocks: a 13 x 13 image of 6x6 blocks takes 3 x 3 blocks.
	EXPECT_EQ(GPixelFormats[PF_ASTC_6x6_HDR].Get2DImageSizeInBytes(13, 13), 9u * 16u);
	EXPECT_EQ(GPixelFormats[PF_R32G32B32F].Get2DImageSizeInBytes(3, 2), 6u * 12u);
}
