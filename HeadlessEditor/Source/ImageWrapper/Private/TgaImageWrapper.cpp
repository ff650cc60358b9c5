#include "ImageWrappers.h"

#include <cstring>

namespace
{
	constexpr int64 TgaHeaderSize = 18;

	uint32 ReadLE16(const uint8* At)
	{
		return uint32(At[0]) | (uint32(At[1]) << 8);
	}

	void WriteLE16(uint8* At, uint32 Value)
	{
		At[0] = uint8(Value & 0xFF);
		At[1] = uint8((Value >> 8) & 0xFF);
	}
}

bool FTgaImageWrapper::CanWrite(ERGBFormat InFormat, int32 InBitDepth) const
{
	return InBitDepth == 8 && (InFormat == ERGBFormat::BGRA || InFormat == ERGBFormat::RGBA || InFormat == ERGBFormat::Gray);
}

bool FTgaImageWrapper::Uncompress()
{
	const uint8* Bytes = CompressedData.GetData();
	const int64 Size = CompressedData.Num();
	if (Size < TgaHeaderSize)
	{
		return false;
	}
	const uint32 IdLength = Bytes[0];
	const uint32 ColorMapType = Bytes[1];
	const uint32 ImageType = Bytes[2];
	const uint32 ColorMapLength = ReadLE16(Bytes + 5);
	const uint32 ColorMapDepth = Bytes[7];
	const int64 TgaWidth = ReadLE16(Bytes + 12);
	const int64 TgaHeight = ReadLE16(Bytes + 14);
	const uint32 PixelDepth = Bytes[16];
	const uint32 Descriptor = Bytes[17];

	const bool bRle = ImageType == 10 || ImageType == 11;
	const bool bGray = ImageType == 3 || ImageType == 11;
	const bool bTrueColor = ImageType == 2 || ImageType == 10;
	if (!bGray && !bTrueColor)
	{
		return false; // colour-mapped and unknown image types
	}
	if (ColorMapType > 1 || (bGray && PixelDepth != 8) || (bTrueColor && PixelDepth != 16 && PixelDepth != 24 && PixelDepth != 32))
	{
		return false;
	}
	if (TgaWidth == 0 || TgaHeight == 0 || TgaWidth > MaxDimension || TgaHeight > MaxDimension)
	{
		return false;
	}
	const int64 BytesPerPixel = PixelDepth / 8;
	const int64 OutChannels = bGray ? 1 : 4;
	const int64 NumPixels = TgaWidth * TgaHeight;
	if (NumPixels * FMath::Max(BytesPerPixel, OutChannels) > MaxRawBytes)
	{
		return false; // more pixels than an image may hold
	}
	int64 Offset = TgaHeaderSize + IdLength + (ColorMapType == 1 ? int64(ColorMapLength) * ((ColorMapDepth + 7) / 8) : 0);
	// A run-length packet is at least one pixel value with its count byte and covers at most 128 pixels.
	const int64 LeastPixelBytes = bRle ? (NumPixels + 127) / 128 * (1 + BytesPerPixel) : NumPixels * BytesPerPixel;
	if (Offset > Size || Size - Offset < LeastPixelBytes)
	{
		return false; // truncated
	}

	// The pixels in file order first (one row after the other as stored), then flipped into top-left order.
	TArray64<uint8> FilePixels;
	FilePixels.SetNumUninitialized(int32(NumPixels * BytesPerPixel));
	if (!bRle)
	{
		std::memcpy(FilePixels.GetData(), Bytes + Offset, size_t(NumPixels * BytesPerPixel));
	}
	else
	{
		int64 Written = 0;
		while (Written < NumPixels)
		{
			if (Offset >= Size)
			{
				return false; // truncated
			}
			const uint8 Packet = Bytes[Offset++];
			const int64 Count = (Packet & 0x7F) + 1;
			if (Written + Count > NumPixels)
			{
				return false; // a packet runs past the image
			}
			if (Packet & 0x80)
			{
				if (Size - Offset < BytesPerPixel)
				{
					return false;
				}
				for (int64 Index = 0; Index < Count; ++Index)
				{
					std::memcpy(FilePixels.GetData() + (Written + Index) * BytesPerPixel, Bytes + Offset, size_t(BytesPerPixel));
				}
				Offset += BytesPerPixel;
			}
			else
			{
				if (Size - Offset < Count * BytesPerPixel)
				{
					return false;
				}
				std::memcpy(FilePixels.GetData() + Written * BytesPerPixel, Bytes + Offset, size_t(Count * BytesPerPixel));
				Offset += Count * BytesPerPixel;
			}
			Written += Count;
		}
	}

	const bool bTopToBottom = (Descriptor & 0x20) != 0;
	const bool bRightToLeft = (Descriptor & 0x10) != 0;
	const bool bAlphaBits = (Descriptor & 0x0F) != 0;
	Raw.SetNumUninitialized(int32(NumPixels * OutChannels));
	uint8* Dest = Raw.GetData();
	for (int64 Y = 0; Y < TgaHeight; ++Y)
	{
		const int64 FileRow = bTopToBottom ? Y : TgaHeight - 1 - Y;
		for (int64 X = 0; X < TgaWidth; ++X)
		{
			const int64 FileColumn = bRightToLeft ? TgaWidth - 1 - X : X;
			const uint8* Pixel = FilePixels.GetData() + (FileRow * TgaWidth + FileColumn) * BytesPerPixel;
			uint8* Out = Dest + (Y * TgaWidth + X) * OutChannels;
			switch (PixelDepth)
			{
			case 8:
				Out[0] = Pixel[0];
				break;
			case 16:
			{
				const uint32 Value = ReadLE16(Pixel);
				const auto Expand5 = [](uint32 V) { return uint8((V << 3) | (V >> 2)); };
				Out[0] = Expand5(Value & 0x1F);
				Out[1] = Expand5((Value >> 5) & 0x1F);
				Out[2] = Expand5((Value >> 10) & 0x1F);
				Out[3] = (!bAlphaBits || (Value & 0x8000)) ? 255 : 0;
				break;
			}
			case 24:
				Out[0] = Pixel[0];
				Out[1] = Pixel[1];
				Out[2] = Pixel[2];
				Out[3] = 255;
				break;
			default:
				Out[0] = Pixel[0];
				Out[1] = Pixel[1];
				Out[2] = Pixel[2];
				Out[3] = Pixel[3];
				break;
			}
		}
	}
	Width = TgaWidth;
	Height = TgaHeight;
	BitDepth = 8;
	Format = bGray ? ERGBFormat::Gray : ERGBFormat::BGRA;
	return true;
}

TArray64<uint8> FTgaImageWrapper::Compress(int32 Quality)
{
	TArray64<uint8> Out;
	if (Width > 0xFFFF || Height > 0xFFFF)
	{
		return Out;
	}
	const bool bGray = Format == ERGBFormat::Gray;
	const bool bRle = Quality != int32(EImageCompressionQuality::Uncompressed);
	const int64 BytesPerPixel = bGray ? 1 : 4;

	uint8 Header[TgaHeaderSize] = {};
	Header[2] = uint8(bGray ? (bRle ? 11 : 3) : (bRle ? 10 : 2));
	WriteLE16(Header + 12, uint32(Width));
	WriteLE16(Header + 14, uint32(Height));
	Header[16] = uint8(BytesPerPixel * 8);
	Header[17] = uint8(0x20 | (bGray ? 0 : 8)); // top-left origin; 8 alpha bits for colour
	Out.Append(Header, int32(TgaHeaderSize));

	// Pixels in BGRA (or grey) order.
	TArray64<uint8> Pixels;
	if (Format == ERGBFormat::RGBA)
	{
		Pixels.SetNumUninitialized(Raw.Num());
		for (int64 Index = 0; Index < Raw.Num(); Index += 4)
		{
			Pixels[int32(Index)] = Raw[int32(Index + 2)];
			Pixels[int32(Index + 1)] = Raw[int32(Index + 1)];
			Pixels[int32(Index + 2)] = Raw[int32(Index)];
			Pixels[int32(Index + 3)] = Raw[int32(Index + 3)];
		}
	}
	const uint8* Source = Format == ERGBFormat::RGBA ? Pixels.GetData() : Raw.GetData();
	if (!bRle)
	{
		Out.Append(Source, int32(Width * Height * BytesPerPixel));
		return Out;
	}

	// Run-length packets of at most 128 pixels, never across a row.
	Out.Reserve(Out.Num() + int32(Width * Height * BytesPerPixel / 2));
	const auto Same = [BytesPerPixel](const uint8* A, const uint8* B) { return std::memcmp(A, B, size_t(BytesPerPixel)) == 0; };
	for (int64 Y = 0; Y < Height; ++Y)
	{
		const uint8* Row = Source + Y * Width * BytesPerPixel;
		int64 X = 0;
		while (X < Width)
		{
			int64 Run = 1;
			while (X + Run < Width && Run < 128 && Same(Row + (X + Run) * BytesPerPixel, Row + X * BytesPerPixel))
			{
				++Run;
			}
			if (Run >= 2)
			{
				Out.Add(uint8(0x80 | (Run - 1)));
				Out.Append(Row + X * BytesPerPixel, int32(BytesPerPixel));
				X += Run;
				continue;
			}
			int64 Literal = 1;
			while (X + Literal < Width && Literal < 128
				&& !(X + Literal + 1 < Width && Same(Row + (X + Literal) * BytesPerPixel, Row + (X + Literal + 1) * BytesPerPixel)))
			{
				++Literal;
			}
			Out.Add(uint8(Literal - 1));
			Out.Append(Row + X * BytesPerPixel, int32(Literal * BytesPerPixel));
			X += Literal;
		}
	}
	return Out;
}
