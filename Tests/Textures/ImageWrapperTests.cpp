// The image codecs: TGA (both origins, RLE, 8/16/24/32 bit, bad files), PNG (8 and 16 bit) and JPEG.
#include "IImageWrapper.h"
#include "IImageWrapperModule.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
	TSharedPtr<IImageWrapper> Make(EImageFormat Format)
	{
		return FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper"))).CreateImageWrapper(Format);
	}

	std::vector<uint8> TgaHeader(uint8 ImageType, uint16 Width, uint16 Height, uint8 Depth, uint8 Descriptor)
	{
		std::vector<uint8> Bytes(18, 0);
		Bytes[2] = ImageType;
		Bytes[12] = uint8(Width & 0xFF);
		Bytes[13] = uint8(Width >> 8);
		Bytes[14] = uint8(Height & 0xFF);
		Bytes[15] = uint8(Height >> 8);
		Bytes[16] = Depth;
		Bytes[17] = Descriptor;
		return Bytes;
	}

	std::vector<uint8> ReadBgra(IImageWrapper& Wrapper)
	{
		TArray64<uint8> Raw;
		EXPECT_TRUE(Wrapper.GetRaw(ERGBFormat::BGRA, 8, Raw));
		return std::vector<uint8>(Raw.GetData(), Raw.GetData() + Raw.Num());
	}
}

TEST(TgaImage, WritesAndReadsBackBothEncodings)
{
	// A 3x2 image with runs and single pixels, so the RLE writer makes both packet kinds.
	const std::vector<uint8> Pixels = {
		1, 2, 3, 255, 1, 2, 3, 255, 9, 8, 7, 128,
		0, 0, 0, 0, 50, 60, 70, 80, 50, 60, 70, 80,
	};
	for (const int32 Quality : { int32(EImageCompressionQuality::Default), int32(EImageCompressionQuality::Uncompressed) })
	{
		const TSharedPtr<IImageWrapper> Writer = Make(EImageFormat::TGA);
		ASSERT_TRUE(Writer->SetRaw(Pixels.data(), int64(Pixels.size()), 3, 2, ERGBFormat::BGRA, 8));
		const TArray64<uint8> File = Writer->GetCompressed(Quality);
		ASSERT_GT(File.Num(), 18);
		EXPECT_EQ(File[2], Quality == 0 ? 10 : 2);

		const TSharedPtr<IImageWrapper> Reader = Make(EImageFormat::TGA);
		ASSERT_TRUE(Reader->SetCompressed(File.GetData(), File.Num()));
		EXPECT_EQ(Reader->GetWidth(), 3);
		EXPECT_EQ(Reader->GetHeight(), 2);
		EXPECT_EQ(ReadBgra(*Reader), Pixels);
	}
}

TEST(TgaImage, ReadsBottomUpAndRightToLeftOrigins)
{
	// 2x2, 24-bit, stored bottom row first: the top-left pixel of the image is the file's third.
	std::vector<uint8> File = TgaHeader(2, 2, 2, 24, 0x00);
	const uint8 Stored[] = { 10, 10, 10, 20, 20, 20, 30, 30, 30, 40, 40, 40 };
	File.insert(File.end(), std::begin(Stored), std::end(Stored));
	const TSharedPtr<IImageWrapper> Reader = Make(EImageFormat::TGA);
	ASSERT_TRUE(Reader->SetCompressed(File.data(), int64(File.size())));
	EXPECT_EQ(ReadBgra(*Reader), (std::vector<uint8>{ 30, 30, 30, 255, 40, 40, 40, 255, 10, 10, 10, 255, 20, 20, 20, 255 }));

	// Top-down and right-to-left: each row is mirrored.
	File[17] = 0x30;
	ASSERT_TRUE(Reader->SetCompressed(File.data(), int64(File.size())));
	EXPECT_EQ(ReadBgra(*Reader), (std::vector<uint8>{ 20, 20, 20, 255, 10, 10, 10, 255, 40, 40, 40, 255, 30, 30, 30, 255 }));
}

TEST(TgaImage, ReadsGreyRleAnd16BitPixels)
{
	// Grey RLE: a run of three 7s, then a literal 9 (top-left origin).
	std::vector<uint8> Grey = TgaHeader(11, 4, 1, 8, 0x20);
	const uint8 Packets[] = { 0x82, 7, 0x00, 9 };
	Grey.insert(Grey.end(), std::begin(Packets), std::end(Packets));
	const TSharedPtr<IImageWrapper> Reader = Make(EImageFormat::TGA);
	ASSERT_TRUE(Reader->SetCompressed(Grey.data(), int64(Grey.size())));
	EXPECT_EQ(Reader->GetFormat(), ERGBFormat::Gray);
	TArray64<uint8> Raw;
	ASSERT_TRUE(Reader->GetRaw(ERGBFormat::Gray, 8, Raw));
	EXPECT_EQ(std::vector<uint8>(Raw.GetData(), Raw.GetData() + Raw.Num()), (std::vector<uint8>{ 7, 7, 7, 9 }));

	// 16-bit A1R5G5B5: pure red with the alpha bit set, one attribute bit announced.
	std::vector<uint8> Color16 = TgaHeader(2, 1, 1, 16, 0x21);
	Color16.push_back(0x00);
	Color16.push_back(0xFC);
	ASSERT_TRUE(Reader->SetCompressed(Color16.data(), int64(Color16.size())));
	EXPECT_EQ(ReadBgra(*Reader), (std::vector<uint8>{ 0, 0, 255, 255 }));
}

TEST(TgaImage, RefusesBadFiles)
{
	std::vector<uint8> Good = TgaHeader(2, 2, 2, 32, 0x28);
	Good.resize(18 + 16, 100);
	struct FCase
	{
		const char* Name;
		std::vector<uint8> Bytes;
	};
	std::vector<FCase> Cases;
	Cases.push_back({ "header only part", std::vector<uint8>(Good.begin(), Good.begin() + 10) });
	Cases.push_back({ "pixels cut short", std::vector<uint8>(Good.begin(), Good.end() - 1) });
	FCase ZeroWidth{ "zero width", Good };
	ZeroWidth.Bytes[12] = 0;
	Cases.push_back(ZeroWidth);
	FCase ColorMapped{ "colour-mapped", Good };
	ColorMapped.Bytes[2] = 1;
	Cases.push_back(ColorMapped);
	FCase BadDepth{ "12-bit pixels", Good };
	BadDepth.Bytes[16] = 12;
	Cases.push_back(BadDepth);
	FCase IdPastEnd{ "image id longer than the file", Good };
	IdPastEnd.Bytes[0] = 200;
	Cases.push_back(IdPastEnd);
	std::vector<uint8> Overrun = TgaHeader(10, 2, 1, 32, 0x20);
	const uint8 LongRun[] = { 0x85, 1, 2, 3, 4 }; // six pixels into an image of two
	Overrun.insert(Overrun.end(), std::begin(LongRun), std::end(LongRun));
	Cases.push_back({ "run past the image", Overrun });
	std::vector<uint8> CutRle = TgaHeader(10, 4, 1, 32, 0x20);
	const uint8 OneRun[] = { 0x81, 1, 2, 3, 4 }; // two of four pixels, then the file ends
	CutRle.insert(CutRle.end(), std::begin(OneRun), std::end(OneRun));
	Cases.push_back({ "packets cut short", CutRle });
	// Sides past the largest image, run-length encoded in a few bytes: refused before any pixel is
	// made (the pixel count once overflowed the array size).
	std::vector<uint8> HugeRle = TgaHeader(10, 0xA5FC, 0x5D06, 24, 0);
	HugeRle[5] = 0x5D; // a colour map length, although the file has no colour map
	const uint8 FewRuns[] = { 0xD6, 0xD6, 0xD6, 0xD6, 0x32, 0xD6, 0xD6, 0x83, 0x09, 0x08, 0x07 };
	HugeRle.insert(HugeRle.end(), std::begin(FewRuns), std::end(FewRuns));
	Cases.push_back({ "sides past the limit", HugeRle });
	// Sides within the limit, but far fewer run-length packets than the pixels need.
	std::vector<uint8> ShortRle = TgaHeader(10, 32768, 8192, 32, 0x28);
	ShortRle.insert(ShortRle.end(), std::begin(OneRun), std::end(OneRun));
	Cases.push_back({ "run-length body too short for its size", ShortRle });

	const TSharedPtr<IImageWrapper> Reader = Make(EImageFormat::TGA);
	for (const FCase& Case : Cases)
	{
		EXPECT_FALSE(Reader->SetCompressed(Case.Bytes.data(), int64(Case.Bytes.size()))) << Case.Name;
		EXPECT_EQ(Reader->GetWidth(), 0) << Case.Name;
		TArray64<uint8> Raw;
		EXPECT_FALSE(Reader->GetRaw(ERGBFormat::BGRA, 8, Raw)) << Case.Name;
	}
}

TEST(ImageWrapperRaw, RefusesAConversionPastThePixelLimit)
{
	// 256 MiB of grey asked for as 16-bit BGRA (2 GiB): refused, not wrapped into a bad array size.
	constexpr int32 Side = 16384;
	std::vector<uint8> Grey(size_t(Side) * Side, 7);
	const TSharedPtr<IImageWrapper> Wrapper = Make(EImageFormat::TGA);
	ASSERT_TRUE(Wrapper->SetRaw(Grey.data(), int64(Grey.size()), Side, Side, ERGBFormat::Gray, 8));
	Grey = std::vector<uint8>();
	TArray64<uint8> Raw;
	EXPECT_FALSE(Wrapper->GetRaw(ERGBFormat::BGRA, 16, Raw));
	EXPECT_EQ(Raw.Num(), 0);
}

TEST(PngImage, KeepsEightAndSixteenBitPixels)
{
	const TSharedPtr<IImageWrapper> Png = Make(EImageFormat::PNG);
	const uint16 Grey16[] = { 0, 1, 65535, 40000 };
	ASSERT_TRUE(Png->SetRaw(Grey16, sizeof(Grey16), 2, 2, ERGBFormat::Gray, 16));
	const TArray64<uint8> File = Png->GetCompressed();
	ASSERT_TRUE(Png->SetCompressed(File.GetData(), File.Num()));
	EXPECT_EQ(Png->GetBitDepth(), 16);
	EXPECT_EQ(Png->GetFormat(), ERGBFormat::Gray);
	TArray64<uint8> Raw;
	ASSERT_TRUE(Png->GetRaw(ERGBFormat::Gray, 16, Raw));
	ASSERT_EQ(Raw.Num(), 8);
	EXPECT_EQ(0, std::memcmp(Raw.GetData(), Grey16, 8));

	const uint8 Bgra[] = { 1, 2, 3, 4, 250, 251, 252, 253 };
	ASSERT_TRUE(Png->SetRaw(Bgra, sizeof(Bgra), 2, 1, ERGBFormat::BGRA, 8));
	const TArray64<uint8> File8 = Png->GetCompressed();
	ASSERT_TRUE(Png->SetCompressed(File8.GetData(), File8.Num()));
	EXPECT_EQ(ReadBgra(*Png), std::vector<uint8>(std::begin(Bgra), std::end(Bgra)));

	const uint8 NotPng[] = { 'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g' };
	EXPECT_FALSE(Png->SetCompressed(NotPng, sizeof(NotPng)));
	EXPECT_FALSE(Png->SetCompressed(File8.GetData(), File8.Num() / 2));
}

TEST(JpegImage, EncodesRawBgraAndDecodesItsSize)
{
	std::vector<uint8> Pixels(37 * 21 * 4);
	for (size_t Index = 0; Index < Pixels.size(); ++Index)
	{
		Pixels[Index] = uint8(Index * 7);
	}
	const TSharedPtr<IImageWrapper> Jpeg = Make(EImageFormat::JPEG);
	ASSERT_TRUE(Jpeg->SetRaw(Pixels.data(), int64(Pixels.size()), 37, 21, ERGBFormat::BGRA, 8));
	EXPECT_FALSE(Jpeg->SetRaw(Pixels.data(), int64(Pixels.size()) - 1, 37, 21, ERGBFormat::BGRA, 8)) << "too few bytes";
	ASSERT_TRUE(Jpeg->SetRaw(Pixels.data(), int64(Pixels.size()), 37, 21, ERGBFormat::BGRA, 8));
	const TArray64<uint8> File = Jpeg->GetCompressed(85);
	ASSERT_GT(File.Num(), 2);
	EXPECT_EQ(File[0], 0xFF);
	EXPECT_EQ(File[1], 0xD8);
	ASSERT_TRUE(Jpeg->SetCompressed(File.GetData(), File.Num()));
	EXPECT_EQ(Jpeg->GetWidth(), 37);
	EXPECT_EQ(Jpeg->GetHeight(), 21);
}
