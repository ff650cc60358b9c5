#include "ImageWrapperBase.h"

#include <cstring>

int32 FImageWrapperBase::ChannelsOf(ERGBFormat InFormat)
{
	switch (InFormat)
	{
	case ERGBFormat::RGBA:
	case ERGBFormat::BGRA:
	case ERGBFormat::RGBAF:
	case ERGBFormat::BGRE:
		return 4;
	case ERGBFormat::Gray:
	case ERGBFormat::GrayF:
		return 1;
	default:
		return 0;
	}
}

void FImageWrapperBase::ResetImage()
{
	Raw.Empty();
	Width = 0;
	Height = 0;
	BitDepth = 0;
	Format = ERGBFormat::Invalid;
}

bool FImageWrapperBase::SetCompressed(const void* InCompressedData, int64 InCompressedSize)
{
	ResetImage();
	CompressedData.Empty();
	if (!InCompressedData || InCompressedSize <= 0 || InCompressedSize > MaxRawBytes)
	{
		return false;
	}
	CompressedData = TArray64<uint8>(static_cast<const uint8*>(InCompressedData), int32(InCompressedSize));
	if (!Uncompress())
	{
		ResetImage();
		return false;
	}
	return true;
}

bool FImageWrapperBase::SetRaw(const void* InRawData, int64 InRawSize, const int32 InWidth, const int32 InHeight, const ERGBFormat InFormat, const int32 InBitDepth, const int32 InBytesPerRow)
{
	ResetImage();
	CompressedData.Empty();
	const int32 Channels = ChannelsOf(InFormat);
	if (!InRawData || InWidth <= 0 || InHeight <= 0 || InWidth > MaxDimension || InHeight > MaxDimension || Channels == 0 || !CanWrite(InFormat, InBitDepth))
	{
		return false;
	}
	const int64 PackedRow = int64(InWidth) * Channels * (InBitDepth / 8);
	const int64 Stride = InBytesPerRow > 0 ? InBytesPerRow : PackedRow;
	if (Stride < PackedRow || PackedRow * InHeight > MaxRawBytes || InRawSize < Stride * (InHeight - 1) + PackedRow)
	{
		return false;
	}
	Raw.SetNumUninitialized(int32(PackedRow * InHeight));
	const uint8* Source = static_cast<const uint8*>(InRawData);
	if (Stride == PackedRow)
	{
		std::memcpy(Raw.GetData(), Source, size_t(PackedRow * InHeight));
	}
	else
	{
		for (int64 Row = 0; Row < InHeight; ++Row)
		{
			std::memcpy(Raw.GetData() + Row * PackedRow, Source + Row * Stride, size_t(PackedRow));
		}
	}
	Width = InWidth;
	Height = InHeight;
	Format = InFormat;
	BitDepth = InBitDepth;
	return true;
}

TArray64<uint8> FImageWrapperBase::GetCompressed(int32 Quality)
{
	if (Raw.Num() == 0)
	{
		return TArray64<uint8>();
	}
	return Compress(Quality);
}

bool FImageWrapperBase::GetRaw(const ERGBFormat InFormat, int32 InBitDepth, TArray64<uint8>& OutRawData)
{
	OutRawData.Empty();
	if (Raw.Num() == 0)
	{
		return false;
	}
	if (InFormat == Format && InBitDepth == BitDepth)
	{
		OutRawData = Raw;
		return true;
	}
	const int64 NumPixels = Width * Height;
	const uint8* Source = Raw.GetData();
	const bool bSource8 = BitDepth == 8 && (Format == ERGBFormat::BGRA || Format == ERGBFormat::RGBA || Format == ERGBFormat::Gray);
	const bool bSource16 = BitDepth == 16 && (Format == ERGBFormat::BGRA || Format == ERGBFormat::RGBA || Format == ERGBFormat::Gray);
	if (!bSource8 && !bSource16)
	{
		return false;
	}
	const int32 SourceChannels = ChannelsOf(Format);
	const int64 OutBytes = NumPixels * ChannelsOf(InFormat) * (InBitDepth / 8);
	if (OutBytes > MaxRawBytes)
	{
		return false; // the converted pixels would pass the limit that decoding keeps to
	}
	// Reads channel C (0 = R, 1 = G, 2 = B, 3 = A) of pixel P as a 16-bit value.
	const auto Read16 = [&](int64 P, int32 C) -> uint32
	{
		int32 Index = C;
		if (Format == ERGBFormat::Gray)
		{
			if (C == 3)
			{
				return 0xFFFF;
			}
			Index = 0;
		}
		else if (Format == ERGBFormat::BGRA && C < 3)
		{
			Index = 2 - C;
		}
		if (bSource8)
		{
			return uint32(Source[P * SourceChannels + Index]) * 257u;
		}
		const uint8* At = Source + (P * SourceChannels + Index) * 2;
		return uint32(At[0]) | (uint32(At[1]) << 8);
	};
	if ((InFormat == ERGBFormat::BGRA || InFormat == ERGBFormat::RGBA) && (InBitDepth == 8 || InBitDepth == 16))
	{
		const int32 Bytes = InBitDepth / 8;
		OutRawData.SetNumUninitialized(int32(NumPixels * 4 * Bytes));
		uint8* Dest = OutRawData.GetData();
		for (int64 P = 0; P < NumPixels; ++P)
		{
			for (int32 C = 0; C < 4; ++C)
			{
				const int32 DestIndex = (InFormat == ERGBFormat::BGRA && C < 3) ? 2 - C : C;
				const uint32 Value = Read16(P, C);
				if (Bytes == 1)
				{
					Dest[P * 4 + DestIndex] = uint8((Value + 128) / 257);
				}
				else
				{
					Dest[(P * 4 + DestIndex) * 2] = uint8(Value & 0xFF);
					Dest[(P * 4 + DestIndex) * 2 + 1] = uint8(Value >> 8);
				}
			}
		}
		return true;
	}
	if (InFormat == ERGBFormat::Gray && (InBitDepth == 8 || InBitDepth == 16))
	{
		const int32 Bytes = InBitDepth / 8;
		OutRawData.SetNumUninitialized(int32(NumPixels * Bytes));
		uint8* Dest = OutRawData.GetData();
		for (int64 P = 0; P < NumPixels; ++P)
		{
			// Colour sources become grey by their luma (integer weights of Rec. 601).
			const uint32 Value = Format == ERGBFormat::Gray ? Read16(P, 0) : (Read16(P, 0) * 299 + Read16(P, 1) * 587 + Read16(P, 2) * 114 + 500) / 1000;
			if (Bytes == 1)
			{
				Dest[P] = uint8((Value + 128) / 257);
			}
			else
			{
				Dest[P * 2] = uint8(Value & 0xFF);
				Dest[P * 2 + 1] = uint8(Value >> 8);
			}
		}
		return true;
	}
	return false;
}
