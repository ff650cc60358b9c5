// Textures: the editor source data, the platform data the editor builds from it, and the asset
// file's pixel sidecar.
#include "Engine/Texture.h"

#include "Engine/Texture2D.h"
#include "Headless/AssetFiles.h"
#include "IImageWrapper.h"
#include "IImageWrapperModule.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "UObject/TopLevelAssetPath.h"

#include <cstring>

// ---------------------------------------------------------------------------------------------
// FTextureSource
// ---------------------------------------------------------------------------------------------
int32 FTextureSource::GetBytesPerPixel(ETextureSourceFormat InFormat)
{
	switch (InFormat)
	{
	case TSF_G8: return 1;
	case TSF_G16: return 2;
	case TSF_BGRA8: return 4;
	case TSF_BGRE8: return 4;
	case TSF_RGBA16: return 8;
	case TSF_RGBA16F: return 8;
	case TSF_RGBA32F: return 16;
	case TSF_R16F: return 2;
	case TSF_R32F: return 4;
	default: return 0;
	}
}

void FTextureSource::Reset()
{
	Data.Empty();
	FirstBlock = FTextureSourceBlock();
	Blocks.Empty();
	BlockOffsets.Empty();
	LayerFormats.Empty();
	SizeX = SizeY = NumSlices = NumLayers = NumMips = 0;
	Format = TSF_Invalid;
	LockedMips.Empty();
}

void FTextureSource::Init(int32 NewSizeX, int32 NewSizeY, int32 NewNumSlices, int32 NewNumMips, ETextureSourceFormat NewFormat, const uint8* NewData)
{
	InitLayered(NewSizeX, NewSizeY, NewNumSlices, 1, NewNumMips, &NewFormat, NewData);
}

void FTextureSource::Init2DWithMipChain(int32 NewSizeX, int32 NewSizeY, ETextureSourceFormat NewFormat)
{
	const int32 NewNumMips = int32(FMath::FloorLog2(uint32(FMath::Max(FMath::Max(NewSizeX, NewSizeY), 1)))) + 1;
	Init(NewSizeX, NewSizeY, 1, NewNumMips, NewFormat, nullptr);
}

void FTextureSource::InitLayered(int32 NewSizeX, int32 NewSizeY, int32 NewNumSlices, int32 NewNumLayers, int32 NewNumMips, const ETextureSourceFormat* NewLayerFormat, const uint8* NewData)
{
	FTextureSourceBlock Block;
	Block.SizeX = NewSizeX;
	Block.SizeY = NewSizeY;
	Block.NumSlices = NewNumSlices;
	Block.NumMips = NewNumMips;
	const uint8* DataPerBlock[1] = { NewData };
	InitBlocked(NewLayerFormat, &Block, NewNumLayers, 1, DataPerBlock);
}

void FTextureSource::InitBlocked(const ETextureSourceFormat* InLayerFormats, const FTextureSourceBlock* InBlocks, int32 InNumLayers, int32 InNumBlocks, const uint8** InDataPerBlock)
{
	Reset();
	if (!InLayerFormats || !InBlocks || InNumLayers <= 0 || InNumBlocks <= 0)
	{
		return;
	}
	for (int32 Layer = 0; Layer < InNumLayers; ++Layer)
	{
		if (GetBytesPerPixel(InLayerFormats[Layer]) == 0)
		{
			return;
		}
		LayerFormats.Add(InLayerFormats[Layer]);
	}
	for (int32 BlockIndex = 0; BlockIndex < InNumBlocks; ++BlockIndex)
	{
		const FTextureSourceBlock& Block = InBlocks[BlockIndex];
		if (Block.SizeX <= 0 || Block.SizeY <= 0 || Block.NumSlices <= 0 || Block.NumMips <= 0 || Block.NumMips > 32)
		{
			Reset();
			return;
		}
	}
	FirstBlock = InBlocks[0];
	SizeX = FirstBlock.SizeX;
	SizeY = FirstBlock.SizeY;
	NumSlices = FirstBlock.NumSlices;
	NumMips = FirstBlock.NumMips;
	NumLayers = InNumLayers;
	Format = LayerFormats[0];

	// Every block's bytes, one after the other.
	int64 Total = 0;
	TArray<int64> BlockSizes;
	for (int32 BlockIndex = 0; BlockIndex < InNumBlocks; ++BlockIndex)
	{
		if (BlockIndex > 0)
		{
			Blocks.Add(InBlocks[BlockIndex]);
			BlockOffsets.Add(Total);
		}
		const int64 BlockSize = CalcMipOffset(BlockIndex, NumLayers, 0) - CalcMipOffset(BlockIndex, 0, 0);
		BlockSizes.Add(BlockSize);
		Total += BlockSize;
	}
	if (Total > int64(MAX_int32))
	{
		Reset();
		return;
	}
	Data.SetNumZeroed(int32(Total));
	if (InDataPerBlock)
	{
		for (int32 BlockIndex = 0; BlockIndex < InNumBlocks; ++BlockIndex)
		{
			if (InDataPerBlock[BlockIndex])
			{
				std::memcpy(Data.GetData() + CalcMipOffset(BlockIndex, 0, 0), InDataPerBlock[BlockIndex], size_t(BlockSizes[BlockIndex]));
			}
		}
	}
}

ETextureSourceFormat FTextureSource::GetFormat(int32 LayerIndex) const
{
	return LayerFormats.IsValidIndex(LayerIndex) ? LayerFormats[LayerIndex] : TSF_Invalid;
}

void FTextureSource::GetBlock(int32 Index, FTextureSourceBlock& OutBlock) const
{
	OutBlock = (Index >= 0 && Index < GetNumBlocks()) ? BlockAt(Index) : FTextureSourceBlock();
}

int64 FTextureSource::CalcMipSize(int32 BlockIndex, int32 LayerIndex, int32 MipIndex) const
{
	if (BlockIndex < 0 || BlockIndex >= GetNumBlocks() || !LayerFormats.IsValidIndex(LayerIndex))
	{
		return 0;
	}
	const FTextureSourceBlock& Block = BlockAt(BlockIndex);
	const int64 MipX = FMath::Max(Block.SizeX >> MipIndex, 1);
	const int64 MipY = FMath::Max(Block.SizeY >> MipIndex, 1);
	return MipX * MipY * Block.NumSlices * GetBytesPerPixel(LayerFormats[LayerIndex]);
}

int64 FTextureSource::CalcMipOffset(int32 BlockIndex, int32 LayerIndex, int32 MipIndex) const
{
	int64 Offset = BlockIndex == 0 ? 0 : BlockOffsets[BlockIndex - 1];
	const FTextureSourceBlock& Block = BlockAt(BlockIndex);
	for (int32 Layer = 0; Layer <= LayerIndex && Layer < LayerFormats.Num(); ++Layer)
	{
		const int32 MipsBefore = Layer < LayerIndex ? Block.NumMips : MipIndex;
		for (int32 Mip = 0; Mip < MipsBefore; ++Mip)
		{
			Offset += CalcMipSize(BlockIndex, Layer, Mip);
		}
	}
	return Offset;
}

bool FTextureSource::IsMipIndexValid(int32 BlockIndex, int32 LayerIndex, int32 MipIndex) const
{
	return IsValid() && BlockIndex >= 0 && BlockIndex < GetNumBlocks() && LayerIndex >= 0 && LayerIndex < NumLayers
		&& MipIndex >= 0 && MipIndex < BlockAt(BlockIndex).NumMips;
}

bool FTextureSource::GetMipData(TArray64<uint8>& OutMipData, int32 BlockIndex, int32 LayerIndex, int32 MipIndex, IImageWrapperModule* ImageWrapperModule)
{
	OutMipData.Empty();
	if (!IsMipIndexValid(BlockIndex, LayerIndex, MipIndex))
	{
		return false;
	}
	const int64 Offset = CalcMipOffset(BlockIndex, LayerIndex, MipIndex);
	const int64 Size = CalcMipSize(BlockIndex, LayerIndex, MipIndex);
	OutMipData = TArray64<uint8>(Data.GetData() + Offset, Size);
	return true;
}

uint8* FTextureSource::LockMip(int32 BlockIndex, int32 LayerIndex, int32 MipIndex)
{
	if (!IsMipIndexValid(BlockIndex, LayerIndex, MipIndex))
	{
		return nullptr;
	}
	const int64 Key = (int64(BlockIndex) << 40) | (int64(LayerIndex) << 20) | int64(MipIndex);
	if (LockedMips.Contains(Key))
	{
		return nullptr;
	}
	LockedMips.Add(Key);
	return Data.GetData() + CalcMipOffset(BlockIndex, LayerIndex, MipIndex);
}

const uint8* FTextureSource::LockMipReadOnly(int32 BlockIndex, int32 LayerIndex, int32 MipIndex)
{
	return LockMip(BlockIndex, LayerIndex, MipIndex);
}

void FTextureSource::UnlockMip(int32 BlockIndex, int32 LayerIndex, int32 MipIndex)
{
	const int64 Key = (int64(BlockIndex) << 40) | (int64(LayerIndex) << 20) | int64(MipIndex);
	LockedMips.Remove(Key);
}

// ---------------------------------------------------------------------------------------------
// UTexture
// ---------------------------------------------------------------------------------------------
UTexture::UTexture(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
	SRGB = true;
	CompressionNoAlpha = false;
	CompressionSettings = TC_Default;
	LODGroup = TEXTUREGROUP_World;
#if WITH_EDITORONLY_DATA
	bFlipGreenChannel = false;
	bNormalizeNormals = false;
	MipGenSettings = TMGS_FromTextureGroup;
#endif
}

// ---------------------------------------------------------------------------------------------
// UTexture2D: the platform data as the editor builds it from the source and the settings
// ---------------------------------------------------------------------------------------------
namespace UE::Texture::Private
{
	struct FPlatformLayout
	{
		EPixelFormat Format = PF_Unknown;
		int32 SizeX = 0;
		int32 SizeY = 0;
		int32 NumMips = 0;
	};

	bool IsBlockCompressed(EPixelFormat Format)
	{
		return GPixelFormats[Format].BlockSizeX > 1;
	}

	FPlatformLayout ComputePlatformLayout(const UTexture2D& Texture)
	{
		FPlatformLayout Layout;
		const FTextureSource& Source = Texture.Source;
		if (!Source.IsValid())
		{
			return Layout;
		}
		const ETextureSourceFormat SourceFormat = Source.GetFormat(0);
		const bool bSource16 = SourceFormat == TSF_G16 || SourceFormat == TSF_RGBA16;
		const bool bSourceFloat = SourceFormat == TSF_RGBA16F || SourceFormat == TSF_RGBA32F || SourceFormat == TSF_R16F || SourceFormat == TSF_R32F || SourceFormat == TSF_BGRE8;
		const bool bSourceGrey = SourceFormat == TSF_G8 || SourceFormat == TSF_G16;
		const bool bAlpha = !Texture.CompressionNoAlpha && !bSourceGrey;

		switch (Texture.CompressionSettings.GetValue())
		{
		case TC_Normalmap: Layout.Format = PF_BC5; break;
		case TC_Grayscale:
		case TC_Displacementmap: Layout.Format = bSource16 ? PF_G16 : PF_G8; break;
		case TC_DistanceFieldFont: Layout.Format = PF_G8; break;
		case TC_VectorDisplacementmap:
		case TC_EditorIcon: Layout.Format = PF_B8G8R8A8; break;
		case TC_HDR: Layout.Format = PF_FloatRGBA; break;
		case TC_HDR_Compressed: Layout.Format = PF_BC6H; break;
		case TC_HDR_F32: Layout.Format = PF_A32B32G32R32F; break;
		case TC_Alpha: Layout.Format = PF_BC4; break;
		case TC_BC7: Layout.Format = PF_BC7; break;
		case TC_HalfFloat: Layout.Format = PF_R16F; break;
		case TC_SingleFloat: Layout.Format = PF_R32_FLOAT; break;
		case TC_LQ: Layout.Format = bAlpha ? PF_B5G5R5A1_UNORM : PF_R5G6B5_UNORM; break;
		case TC_EncodedReflectionCapture: Layout.Format = PF_B8G8R8A8; break;
		default: Layout.Format = bSourceFloat ? PF_FloatRGBA : (bAlpha ? PF_DXT5 : PF_DXT1); break;
		}

		Layout.SizeX = Source.GetSizeX();
		Layout.SizeY = Source.GetSizeY();
		// Block compression needs whole blocks: other sizes are kept uncompressed.
		if (IsBlockCompressed(Layout.Format) && (Layout.SizeX % 4 != 0 || Layout.SizeY % 4 != 0))
		{
			Layout.Format = PF_B8G8R8A8;
		}
		const bool bPowerOfTwo = FMath::IsPowerOfTwo(uint32(Layout.SizeX)) && FMath::IsPowerOfTwo(uint32(Layout.SizeY));
		const TextureMipGenSettings MipGen = Texture.MipGenSettings.GetValue();
		if (MipGen == TMGS_LeaveExistingMips)
		{
			Layout.NumMips = Source.GetNumMips();
		}
		else if (MipGen == TMGS_NoMipmaps || !bPowerOfTwo)
		{
			// Textures whose sides are not powers of two get no mips.
			Layout.NumMips = 1;
		}
		else
		{
			Layout.NumMips = int32(FMath::FloorLog2(uint32(FMath::Max(Layout.SizeX, Layout.SizeY)))) + 1;
		}
		return Layout;
	}
}

int32 UTexture2D::GetSizeX() const
{
	return UE::Texture::Private::ComputePlatformLayout(*this).SizeX;
}

int32 UTexture2D::GetSizeY() const
{
	return UE::Texture::Private::ComputePlatformLayout(*this).SizeY;
}

int32 UTexture2D::GetNumMips() const
{
	return UE::Texture::Private::ComputePlatformLayout(*this).NumMips;
}

EPixelFormat UTexture2D::GetPixelFormat(uint32 LayerIndex) const
{
	return LayerIndex == 0 ? UE::Texture::Private::ComputePlatformLayout(*this).Format : PF_Unknown;
}

int32 UTexture2D::Blueprint_GetSizeX() const
{
	return GetSizeX();
}

int32 UTexture2D::Blueprint_GetSizeY() const
{
	return GetSizeY();
}

uint32 UTexture2D::CalcTextureMemorySizeEnum(ETextureMipCount Enum) const
{
	// Every mip of a texture is resident in the editor (nothing streams out).
	const UE::Texture::Private::FPlatformLayout Layout = UE::Texture::Private::ComputePlatformLayout(*this);
	uint64 Size = 0;
	for (int32 Mip = 0; Mip < Layout.NumMips; ++Mip)
	{
		Size += GPixelFormats[Layout.Format].Get2DImageSizeInBytes(uint32(FMath::Max(Layout.SizeX >> Mip, 1)), uint32(FMath::Max(Layout.SizeY >> Mip, 1)));
	}
	return uint32(Size);
}

void UTexture2D::GetAssetRegistryTags(TArray<FAssetRegistryTag>& OutTags) const
{
	UTexture::GetAssetRegistryTags(OutTags);
	const UE::Texture::Private::FPlatformLayout Layout = UE::Texture::Private::ComputePlatformLayout(*this);
	OutTags.Add(FAssetRegistryTag(FName(TEXT("Dimensions")), FString::Printf(TEXT("%dx%d"), Layout.SizeX, Layout.SizeY), FAssetRegistryTag::TT_Dimensional));
	OutTags.Add(FAssetRegistryTag(FName(TEXT("Format")), FString(GPixelFormats[Layout.Format].Name), FAssetRegistryTag::TT_Alphabetical));
}

// ---------------------------------------------------------------------------------------------
// The asset file's pixel sidecar: "<Asset>.png" for a single 8- or 16-bit image (one block, layer,
// slice and mip), "<Asset>.texsrc" (little-endian header and raw bytes) for every other source.
// ---------------------------------------------------------------------------------------------
namespace UE::Texture::Private
{
	static const char RawMagic[8] = { 'T', 'E', 'X', 'S', 'R', 'C', '0', '1' };

	IImageWrapperModule& ImageWrappers()
	{
		return FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
	}

	FString SidecarBase(const FString& AssetFilename)
	{
		return FPaths::GetPath(AssetFilename) / FPaths::GetBaseFilename(AssetFilename);
	}

	bool IsPngSource(const FTextureSource& Source)
	{
		const ETextureSourceFormat SourceFormat = Source.GetFormat(0);
		return Source.GetNumBlocks() == 1 && Source.GetNumLayers() == 1 && Source.GetNumSlices() == 1 && Source.GetNumMips() == 1
			&& (SourceFormat == TSF_BGRA8 || SourceFormat == TSF_G8 || SourceFormat == TSF_G16 || SourceFormat == TSF_RGBA16);
	}

	void AppendInt(TArray<uint8>& Out, int64 Value, int32 Bytes)
	{
		for (int32 Index = 0; Index < Bytes; ++Index)
		{
			Out.Add(uint8((uint64(Value) >> (8 * Index)) & 0xFF));
		}
	}

	int64 ReadInt(const uint8* At, int32 Bytes)
	{
		uint64 Value = 0;
		for (int32 Index = 0; Index < Bytes; ++Index)
		{
			Value |= uint64(At[Index]) << (8 * Index);
		}
		return int64(Value);
	}

	bool WriteSidecar(UTexture* Texture, const FString& AssetFilename)
	{
		FTextureSource& Source = Texture->Source;
		const FString Base = SidecarBase(AssetFilename);
		IFileManager::Get().Delete(*(Base + TEXT(".png")));
		IFileManager::Get().Delete(*(Base + TEXT(".texsrc")));
		if (!Source.IsValid())
		{
			return true;
		}
		if (IsPngSource(Source))
		{
			const TSharedPtr<IImageWrapper> Png = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
			TArray64<uint8> Mip;
			Source.GetMipData(Mip, 0);
			const ETextureSourceFormat SourceFormat = Source.GetFormat(0);
			const ERGBFormat RawFormat = (SourceFormat == TSF_G8 || SourceFormat == TSF_G16) ? ERGBFormat::Gray : (SourceFormat == TSF_BGRA8 ? ERGBFormat::BGRA : ERGBFormat::RGBA);
			const int32 Depth = (SourceFormat == TSF_G16 || SourceFormat == TSF_RGBA16) ? 16 : 8;
			if (!Png.IsValid() || !Png->SetRaw(Mip.GetData(), Mip.Num(), Source.GetSizeX(), Source.GetSizeY(), RawFormat, Depth))
			{
				return false;
			}
			const TArray64<uint8> Bytes = Png->GetCompressed();
			return Bytes.Num() > 0 && FFileHelper::SaveArrayToFile(TArrayView<const uint8>(Bytes.GetData(), Bytes.Num()), *(Base + TEXT(".png")));
		}
		if (Source.GetNumBlocks() != 1)
		{
			return false; // blocked (tiled) sources have no file form here
		}
		TArray<uint8> Out;
		Out.Append(reinterpret_cast<const uint8*>(RawMagic), 8);
		AppendInt(Out, Source.GetSizeX(), 4);
		AppendInt(Out, Source.GetSizeY(), 4);
		AppendInt(Out, Source.GetNumSlices(), 4);
		AppendInt(Out, Source.GetNumLayers(), 4);
		AppendInt(Out, Source.GetNumMips(), 4);
		for (int32 Layer = 0; Layer < Source.GetNumLayers(); ++Layer)
		{
			AppendInt(Out, Source.GetFormat(Layer), 4);
		}
		for (int32 Layer = 0; Layer < Source.GetNumLayers(); ++Layer)
		{
			for (int32 MipIndex = 0; MipIndex < Source.GetNumMips(); ++MipIndex)
			{
				TArray64<uint8> Mip;
				Source.GetMipData(Mip, 0, Layer, MipIndex);
				Out.Append(Mip.GetData(), Mip.Num());
			}
		}
		return FFileHelper::SaveArrayToFile(Out, *(Base + TEXT(".texsrc")));
	}

	void ReadSidecar(UTexture* Texture, const FString& AssetFilename)
	{
		const FString Base = SidecarBase(AssetFilename);
		TArray<uint8> Bytes;
		if (FFileHelper::LoadFileToArray(Bytes, *(Base + TEXT(".png"))))
		{
			const TSharedPtr<IImageWrapper> Png = ImageWrappers().CreateImageWrapper(EImageFormat::PNG);
			if (!Png.IsValid() || !Png->SetCompressed(Bytes.GetData(), Bytes.Num()))
			{
				UE_LOG(LogTemp, Warning, TEXT("%s.png is not a readable PNG image; the texture has no source data."), *Base);
				return;
			}
			const bool bGray = Png->GetFormat() == ERGBFormat::Gray;
			const bool b16 = Png->GetBitDepth() == 16;
			const ETextureSourceFormat SourceFormat = bGray ? (b16 ? TSF_G16 : TSF_G8) : (b16 ? TSF_RGBA16 : TSF_BGRA8);
			TArray64<uint8> Raw;
			if (Png->GetRaw(bGray ? ERGBFormat::Gray : (b16 ? ERGBFormat::RGBA : ERGBFormat::BGRA), b16 ? 16 : 8, Raw))
			{
				Texture->Source.Init(int32(Png->GetWidth()), int32(Png->GetHeight()), 1, 1, SourceFormat, Raw.GetData());
			}
			return;
		}
		if (!FFileHelper::LoadFileToArray(Bytes, *(Base + TEXT(".texsrc"))))
		{
			return; // no source data (a stripped texture)
		}
		const int64 HeaderSize = 8 + 5 * 4;
		if (Bytes.Num() < HeaderSize || std::memcmp(Bytes.GetData(), RawMagic, 8) != 0)
		{
			UE_LOG(LogTemp, Warning, TEXT("%s.texsrc is not a texture source file."), *Base);
			return;
		}
		const uint8* At = Bytes.GetData() + 8;
		const int32 FileSizeX = int32(ReadInt(At, 4));
		const int32 FileSizeY = int32(ReadInt(At + 4, 4));
		const int32 FileSlices = int32(ReadInt(At + 8, 4));
		const int32 FileLayers = int32(ReadInt(At + 12, 4));
		const int32 FileMips = int32(ReadInt(At + 16, 4));
		if (FileLayers <= 0 || FileLayers > 64 || Bytes.Num() < HeaderSize + 4 * FileLayers)
		{
			UE_LOG(LogTemp, Warning, TEXT("%s.texsrc has a bad header."), *Base);
			return;
		}
		TArray<ETextureSourceFormat> Formats;
		for (int32 Layer = 0; Layer < FileLayers; ++Layer)
		{
			Formats.Add(ETextureSourceFormat(ReadInt(At + 20 + 4 * Layer, 4)));
		}
		FTextureSource Loaded;
		Loaded.InitLayered(FileSizeX, FileSizeY, FileSlices, FileLayers, FileMips, Formats.GetData(), nullptr);
		const int64 DataOffset = HeaderSize + 4 * FileLayers;
		if (!Loaded.IsValid() || Bytes.Num() - DataOffset != Loaded.GetSizeOnDisk())
		{
			UE_LOG(LogTemp, Warning, TEXT("%s.texsrc does not hold the pixels its header announces."), *Base);
			return;
		}
		Texture->Source.InitLayered(FileSizeX, FileSizeY, FileSlices, FileLayers, FileMips, Formats.GetData(), Bytes.GetData() + DataOffset);
	}

	struct FTextureFileHooks
	{
		FTextureFileHooks()
		{
			UE::AssetFile::FClassHooks Hooks;
			Hooks.PostLoad = [](UObject* Asset, const FString& AssetFilename)
			{
				if (UTexture* Texture = Cast<UTexture>(Asset))
				{
					ReadSidecar(Texture, AssetFilename);
				}
			};
			Hooks.PreSave = [](UObject* Asset, const FString& AssetFilename, TArray<TPair<FName, FString>>& InOutTags)
			{
				UTexture* Texture = Cast<UTexture>(Asset);
				return !Texture || WriteSidecar(Texture, AssetFilename);
			};
			UE::AssetFile::RegisterClassHooks(FTopLevelAssetPath(TEXT("/Script/Engine.Texture")), MoveTemp(Hooks));
		}
		~FTextureFileHooks()
		{
			UE::AssetFile::UnregisterClassHooks(FTopLevelAssetPath(TEXT("/Script/Engine.Texture")));
		}
	};
	static FTextureFileHooks GTextureFileHooks;
}
