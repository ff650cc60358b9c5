// Texture inspection: the texture listing, the analysis of a texture's source pixels and JPEG
// thumbnails, for one texture or a list. Everything here only reads.
#include "Endpoints/TextureEndpoints.h"

#include "Endpoints/TrelvikEndpoints.h"
#include "TrelvikAssetListing.h"
#include "TrelvikHelpers.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Engine/Texture.h"
#include "Engine/Texture2D.h"
#include "IImageWrapper.h"
#include "IImageWrapperModule.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/Base64.h"
#include "Modules/ModuleManager.h"
#include "Templates/Function.h"
#include "PixelFormat.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

namespace TrelvikTextures
{
	static const TCHAR* ThumbnailError = TEXT("Could not generate thumbnail \u2014 source data may not be available");
	static constexpr int32 DefaultThumbnailSize = 256;
	static constexpr int32 MinThumbnailSize = 32;
	static constexpr int32 MaxThumbnailSize = 512;

	static TSharedPtr<FJsonObject> MakeError(const FString& Message)
	{
		TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
		Reply->SetStringField(TEXT("error"), Message);
		return Reply;
	}

	static UTexture2D* LoadTexture(const FString& Path)
	{
		UObject* Loaded = StaticLoadObject(UTexture2D::StaticClass(), nullptr, *Path);
		return Cast<UTexture2D>(Loaded);
	}

	static const TCHAR* CompressionSettingsName(int32 Value)
	{
		switch (Value)
		{
		case 0: return TEXT("TC_Default");
		case 1: return TEXT("TC_Normalmap");
		case 2: return TEXT("TC_Masks");
		case 3: return TEXT("TC_Grayscale");
		case 6: return TEXT("TC_HDR");
		case 8: return TEXT("TC_Alpha");
		case 11: return TEXT("TC_BC7");
		case 12: return TEXT("TC_HalfFloat");
		default: return TEXT("TC_Other");
		}
	}

	/** `maxSize` truncated toward zero and clamped to 32..512 (upper bound first); 256 without the field. */
	static int32 ReadThumbnailSize(const FJsonObject& Request)
	{
		if (!Request.HasField(TEXT("maxSize")))
		{
			return DefaultThumbnailSize;
		}
		const double Requested = Request.GetNumberField(TEXT("maxSize"));
		// Clamped as a number first, so that no value (however large) is out of the integer's range.
		const int32 Truncated = int32(FMath::Clamp(Requested, -2147483648.0, 2147483647.0));
		return FMath::Max(FMath::Min(Truncated, MaxThumbnailSize), MinThumbnailSize);
	}

	/** Running minimum and maximum of the four channels, in single precision. */
	struct FChannelRanges
	{
		float Min[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
		float Max[4] = { 0.0f, 0.0f, 0.0f, 0.0f };

		void Add(float R, float G, float B, float A)
		{
			const float Values[4] = { R, G, B, A };
			for (int32 Channel = 0; Channel < 4; ++Channel)
			{
				Min[Channel] = FMath::Min(Min[Channel], Values[Channel]);
				Max[Channel] = FMath::Max(Max[Channel], Values[Channel]);
			}
		}
	};

	/**
	 * Byte-wise minimum and maximum of Count pixels of Stride bytes (Stride 4 or 1). Scaling by
	 * 1/255 keeps the order of values, so the minimum of the scaled bytes is the scaled minimum byte.
	 */
	template <int32 Stride>
	static void ByteRanges(const uint8* Bytes, int64 Count, uint8 (&OutMin)[Stride], uint8 (&OutMax)[Stride])
	{
		// Sixteen lanes at a time (a whole number of pixels), folded into the pixel's channels at the end.
		constexpr int32 Lanes = 16;
		uint8 LaneMin[Lanes];
		uint8 LaneMax[Lanes];
		for (int32 Lane = 0; Lane < Lanes; ++Lane)
		{
			LaneMin[Lane] = 255;
			LaneMax[Lane] = 0;
		}
		const int64 NumBytes = Count * Stride;
		const int64 WholeBytes = NumBytes - NumBytes % Lanes;
		for (int64 Offset = 0; Offset < WholeBytes; Offset += Lanes)
		{
			const uint8* Chunk = Bytes + Offset;
			for (int32 Lane = 0; Lane < Lanes; ++Lane)
			{
				LaneMin[Lane] = Chunk[Lane] < LaneMin[Lane] ? Chunk[Lane] : LaneMin[Lane];
				LaneMax[Lane] = Chunk[Lane] > LaneMax[Lane] ? Chunk[Lane] : LaneMax[Lane];
			}
		}
		for (int32 Channel = 0; Channel < Stride; ++Channel)
		{
			OutMin[Channel] = 255;
			OutMax[Channel] = 0;
		}
		for (int32 Lane = 0; Lane < Lanes; ++Lane)
		{
			OutMin[Lane % Stride] = FMath::Min(OutMin[Lane % Stride], LaneMin[Lane]);
			OutMax[Lane % Stride] = FMath::Max(OutMax[Lane % Stride], LaneMax[Lane]);
		}
		for (int64 Offset = WholeBytes; Offset < NumBytes; ++Offset)
		{
			const int32 Channel = int32(Offset % Stride);
			OutMin[Channel] = FMath::Min(OutMin[Channel], Bytes[Offset]);
			OutMax[Channel] = FMath::Max(OutMax[Channel], Bytes[Offset]);
		}
	}

	/**
	 * The bytes of one mip of block 0, layer 0 of a texture's source, read in place under a read-only
	 * lock (released when this goes away), or copied when the mip cannot be locked (someone else holds
	 * it). Bytes is null when the mip could not be read.
	 */
	class FSourceMipBytes
	{
	public:
		FSourceMipBytes(FTextureSource& InSource, int32 InMipIndex)
			: Source(InSource)
			, MipIndex(InMipIndex)
		{
			if (const uint8* Locked = Source.LockMipReadOnly(0, 0, MipIndex))
			{
				bLocked = true;
				Bytes = Locked;
				Num = Source.CalcMipSize(0, 0, MipIndex);
			}
			else if (Source.GetMipData(Copy, 0, 0, MipIndex))
			{
				Bytes = Copy.GetData();
				Num = Copy.Num();
			}
		}

		~FSourceMipBytes()
		{
			if (bLocked)
			{
				Source.UnlockMip(0, 0, MipIndex);
			}
		}

		FSourceMipBytes(const FSourceMipBytes&) = delete;
		FSourceMipBytes& operator=(const FSourceMipBytes&) = delete;

		const uint8* Bytes = nullptr;
		int64 Num = 0;

	private:
		FTextureSource& Source;
		int32 MipIndex = 0;
		bool bLocked = false;
		TArray64<uint8> Copy;
	};

	/**
	 * The channel ranges of the last source mip; false when there are none (no usable source, a
	 * failed read, too few bytes, or a 16-bit float source).
	 */
	static bool ComputeChannelRanges(UTexture2D* Texture, FChannelRanges& OutRanges)
	{
		FTextureSource& Source = Texture->Source;
		if (!Source.IsValid() || Source.GetNumMips() < 1)
		{
			return false;
		}
		const int32 MipIndex = Source.GetNumMips() - 1;
		const int64 Width = FMath::Max(Source.GetSizeX() >> MipIndex, 1);
		const int64 Height = FMath::Max(Source.GetSizeY() >> MipIndex, 1);
		const int64 BytesPerPixel = Source.GetBytesPerPixel(0);
		const FSourceMipBytes MipData(Source, MipIndex);
		if (!MipData.Bytes || Width * Height < 1 || MipData.Num < Width * Height * BytesPerPixel)
		{
			return false;
		}
		const int64 NumPixels = Width * Height;
		const uint8* Bytes = MipData.Bytes;
		const float Scale = 1.0f / 255.0f;
		switch (Source.GetFormat(0))
		{
		case TSF_BGRA8:
		{
			if (BytesPerPixel == 4)
			{
				uint8 Min[4];
				uint8 Max[4];
				ByteRanges<4>(Bytes, NumPixels, Min, Max);
				// Bytes hold B, G, R, A.
				OutRanges.Add(float(Min[2]) * Scale, float(Min[1]) * Scale, float(Min[0]) * Scale, float(Min[3]) * Scale);
				OutRanges.Add(float(Max[2]) * Scale, float(Max[1]) * Scale, float(Max[0]) * Scale, float(Max[3]) * Scale);
			}
			else
			{
				for (int64 Pixel = 0; Pixel < NumPixels; ++Pixel)
				{
					const uint8* At = Bytes + Pixel * BytesPerPixel;
					OutRanges.Add(float(At[2]) * Scale, float(At[1]) * Scale, float(At[0]) * Scale, BytesPerPixel >= 4 ? float(At[3]) * Scale : 1.0f);
				}
			}
			return true;
		}
		case TSF_G8:
		{
			uint8 Min[1];
			uint8 Max[1];
			ByteRanges<1>(Bytes, NumPixels, Min, Max);
			OutRanges.Add(float(Min[0]) * Scale, float(Min[0]) * Scale, float(Min[0]) * Scale, 1.0f);
			OutRanges.Add(float(Max[0]) * Scale, float(Max[0]) * Scale, float(Max[0]) * Scale, 1.0f);
			return true;
		}
		case TSF_RGBA16F:
			return false;
		default:
			// Formats without a reading here count as opaque black.
			OutRanges.Add(0.0f, 0.0f, 0.0f, 1.0f);
			return true;
		}
	}

	static TSharedPtr<FJsonObject> MakeRangeJson(float Min, float Max)
	{
		TSharedPtr<FJsonObject> Range = MakeShared<FJsonObject>();
		Range->SetNumberField(TEXT("min"), Min);
		Range->SetNumberField(TEXT("max"), Max);
		Range->SetNumberField(TEXT("mid"), (Min + Max) * 0.5f);
		Range->SetNumberField(TEXT("range"), Max - Min);
		return Range;
	}

	static int32 ToByte(float Value)
	{
		return FMath::Clamp(FMath::FloorToInt(Value * 255.0f + 0.5f), 0, 255);
	}

	static TSharedPtr<FJsonObject> MakeThumbnailBatchElement(const FString& Path, int32 MaxSize)
	{
		TSharedPtr<FJsonObject> Element = MakeShared<FJsonObject>();
		Element->SetStringField(TEXT("path"), Path);
		if (Path.IsEmpty() || !IsValidAssetPath(Path))
		{
			Element->SetStringField(TEXT("error"), TEXT("Invalid path"));
			return Element;
		}
		UTexture2D* Texture = LoadTexture(Path);
		if (!Texture)
		{
			Element->SetStringField(TEXT("error"), TEXT("Texture not found"));
			return Element;
		}
		Element->SetStringField(TEXT("name"), Texture->GetName());
		Element->SetStringField(TEXT("thumbnail"), EncodeTextureThumbnail(Texture, MaxSize));
		return Element;
	}

	static TSharedPtr<FJsonObject> MakeAnalyseBatchElement(const FString& Path)
	{
		if (!Path.IsEmpty() && IsValidAssetPath(Path))
		{
			if (UTexture2D* Texture = LoadTexture(Path))
			{
				return AnalyseTexture(Texture, Path);
			}
		}
		TSharedPtr<FJsonObject> Element = MakeShared<FJsonObject>();
		Element->SetStringField(TEXT("path"), Path);
		Element->SetStringField(TEXT("error"), (Path.IsEmpty() || !IsValidAssetPath(Path)) ? TEXT("Invalid path") : TEXT("Texture not found"));
		return Element;
	}

	/** The body of a batch route, or the error reply in OutError. */
	static const TArray<TSharedPtr<FJsonValue>>* ReadBatchRequest(const FString& Body, TSharedPtr<FJsonObject>& OutRequest, TSharedPtr<FJsonObject>& OutError)
	{
		OutRequest = ParseJsonObject(Body);
		if (!OutRequest.IsValid())
		{
			OutError = MakeError(TEXT("Invalid JSON body"));
			return nullptr;
		}
		const TArray<TSharedPtr<FJsonValue>>* Paths = nullptr;
		if (!OutRequest->TryGetArrayField(TEXT("paths"), Paths))
		{
			OutError = MakeError(TEXT("Missing 'paths' array"));
			return nullptr;
		}
		return Paths;
	}

	/** The body of a single route, or the error reply in OutError; the texture may still be missing. */
	static bool ReadSingleRequest(const FString& Body, TSharedPtr<FJsonObject>& OutRequest, FString& OutPath, TSharedPtr<FJsonObject>& OutError)
	{
		OutRequest = ParseJsonObject(Body);
		if (!OutRequest.IsValid())
		{
			OutError = MakeError(TEXT("Invalid JSON body"));
			return false;
		}
		if (!OutRequest->TryGetStringField(TEXT("path"), OutPath))
		{
			OutError = MakeError(TEXT("Missing 'path' field"));
			return false;
		}
		if (!IsValidAssetPath(OutPath))
		{
			OutError = MakeError(TEXT("Invalid asset path"));
			return false;
		}
		return true;
	}

	static FString ElementAsString(const TSharedPtr<FJsonValue>& Value)
	{
		FString Text;
		if (Value.IsValid())
		{
			Value->TryGetString(Text);
		}
		return Text;
	}

	/** The texture a single-texture request names; null with OutError set when the request or the texture fails. */
	static UTexture2D* ReadRequestedTexture(const FString& Body, TSharedPtr<FJsonObject>& OutRequest, FString& OutPath, TSharedPtr<FJsonObject>& OutError)
	{
		if (!ReadSingleRequest(Body, OutRequest, OutPath, OutError))
		{
			return nullptr;
		}
		UTexture2D* Texture = LoadTexture(OutPath);
		if (!Texture)
		{
			OutError = MakeError(TEXT("Texture not found"));
		}
		return Texture;
	}

	/** A batch reply: one element per requested path, in request order, then `count`. */
	static TSharedPtr<FJsonObject> MakeBatchReply(const TArray<TSharedPtr<FJsonValue>>& Paths, TFunctionRef<TSharedPtr<FJsonObject>(const FString&)> MakeElement)
	{
		TArray<TSharedPtr<FJsonValue>> Results;
		for (const TSharedPtr<FJsonValue>& Value : Paths)
		{
			Results.Add(MakeShared<FJsonValueObject>(MakeElement(ElementAsString(Value))));
		}
		TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
		const int32 Count = Results.Num();
		Reply->SetArrayField(TEXT("results"), MoveTemp(Results));
		Reply->SetNumberField(TEXT("count"), Count);
		return Reply;
	}
}

TSharedPtr<FJsonObject> AnalyseTexture(UTexture2D* Texture, const FString& Path)
{
	using namespace TrelvikTextures;
	TSharedPtr<FJsonObject> Record = MakeShared<FJsonObject>();
	Record->SetStringField(TEXT("name"), Texture->GetName());
	Record->SetStringField(TEXT("path"), Path);
	Record->SetBoolField(TEXT("success"), true);

	TArray<TSharedPtr<FJsonValue>> Resolution;
	Resolution.Add(MakeShared<FJsonValueNumber>(Texture->GetSizeX()));
	Resolution.Add(MakeShared<FJsonValueNumber>(Texture->GetSizeY()));
	Record->SetArrayField(TEXT("resolution"), MoveTemp(Resolution));

	const int32 PixelFormat = int32(Texture->GetPixelFormat(0));
	Record->SetStringField(TEXT("format"), PixelFormat < PF_MAX ? FString(GPixelFormats[PixelFormat].Name) : FString(TEXT("Unknown")));
	Record->SetBoolField(TEXT("sRGB"), Texture->SRGB != 0);
	Record->SetBoolField(TEXT("hasAlpha"), !Texture->CompressionNoAlpha);
	Record->SetStringField(TEXT("compressionSettings"), CompressionSettingsName(int32(Texture->CompressionSettings.GetValue())));
	Record->SetBoolField(TEXT("normalizeNormals"), Texture->bNormalizeNormals != 0);
	Record->SetBoolField(TEXT("flipGreenChannel"), Texture->bFlipGreenChannel != 0);
	Record->SetStringField(TEXT("mipGenSettings"), StaticEnum<TextureMipGenSettings>()->GetNameStringByValue(int64(Texture->MipGenSettings.GetValue())));
	Record->SetNumberField(TEXT("memoryBytes"), double(Texture->CalcTextureMemorySizeEnum(TMC_ResidentMips)));

	FChannelRanges Ranges;
	const bool bHasChannelData = ComputeChannelRanges(Texture, Ranges);
	Record->SetBoolField(TEXT("hasChannelData"), bHasChannelData);
	if (!bHasChannelData)
	{
		return Record;
	}

	TSharedPtr<FJsonObject> ChannelInfo = MakeShared<FJsonObject>();
	static const TCHAR* const ChannelNames[4] = { TEXT("R"), TEXT("G"), TEXT("B"), TEXT("A") };
	for (int32 Channel = 0; Channel < 4; ++Channel)
	{
		ChannelInfo->SetObjectField(ChannelNames[Channel], MakeRangeJson(Ranges.Min[Channel], Ranges.Max[Channel]));
	}
	Record->SetObjectField(TEXT("channelInfo"), ChannelInfo);

	const float MidR = (Ranges.Min[0] + Ranges.Max[0]) * 0.5f;
	const float MidG = (Ranges.Min[1] + Ranges.Max[1]) * 0.5f;
	const float MidB = (Ranges.Min[2] + Ranges.Max[2]) * 0.5f;
	Record->SetStringField(TEXT("dominantColor"), FString::Printf(TEXT("#%02X%02X%02X"), ToByte(MidR), ToByte(MidG), ToByte(MidB)));
	const float Brightness = 0.299f * MidR + 0.587f * MidG + 0.114f * MidB;
	Record->SetNumberField(TEXT("brightness"), Brightness);

	const float Contrast = ((Ranges.Max[1] - Ranges.Min[1]) + (Ranges.Max[0] - Ranges.Min[0]) + (Ranges.Max[2] - Ranges.Min[2])) * (1.0f / 3.0f);
	Record->SetStringField(TEXT("contrast"), Contrast > 0.7f ? TEXT("high") : (Contrast > 0.3f ? TEXT("medium") : TEXT("low")));
	Record->SetStringField(TEXT("temperature"), MidR > MidB + 0.05f ? TEXT("warm") : (MidB > MidR + 0.05f ? TEXT("cool") : TEXT("neutral")));
	return Record;
}

FString EncodeTextureThumbnail(UTexture2D* Texture, int32 MaxSize)
{
	using namespace TrelvikTextures;
	if (!Texture)
	{
		return FString();
	}
	FTextureSource& Source = Texture->Source;
	if (!Source.IsValid() || Source.GetNumMips() < 1)
	{
		return FString();
	}

	// The smallest stored mip that still covers MaxSize on one side.
	int32 MipIndex = 0;
	for (int32 Index = 0; Index < Source.GetNumMips(); ++Index)
	{
		const int32 MipWidth = FMath::Max(Source.GetSizeX() >> Index, 1);
		const int32 MipHeight = FMath::Max(Source.GetSizeY() >> Index, 1);
		if (MipWidth >= MaxSize || MipHeight >= MaxSize)
		{
			MipIndex = Index;
		}
	}
	const int32 Width = FMath::Max(Source.GetSizeX() >> MipIndex, 1);
	const int32 Height = FMath::Max(Source.GetSizeY() >> MipIndex, 1);
	const int64 BytesPerPixel = Source.GetBytesPerPixel(0);
	const FSourceMipBytes MipData(Source, MipIndex);
	if (!MipData.Bytes || int64(Width) * Height < 1 || MipData.Num < int64(Width) * Height * BytesPerPixel)
	{
		return FString();
	}
	const ETextureSourceFormat SourceFormat = Source.GetFormat(0);
	if (SourceFormat != TSF_BGRA8 && SourceFormat != TSF_G8)
	{
		return FString();
	}

	// Nearest-neighbour downscale to MaxSize on the longer side (none when the mip fits): the
	// destination pixel (X, Y) takes the source pixel of the column and row below.
	int32 FinalWidth = Width;
	int32 FinalHeight = Height;
	float Step = 1.0f;
	const bool bScaled = Width > MaxSize || Height > MaxSize;
	if (bScaled)
	{
		const float Scale = float(MaxSize) / float(FMath::Max(Width, Height));
		FinalWidth = FMath::Max(1, FMath::FloorToInt(float(Width) * Scale + 0.5f));
		FinalHeight = FMath::Max(1, FMath::FloorToInt(float(Height) * Scale + 0.5f));
		Step = 1.0f / Scale;
	}
	TArray<int32> Columns;
	Columns.SetNumUninitialized(FinalWidth);
	for (int32 X = 0; X < FinalWidth; ++X)
	{
		Columns[X] = bScaled ? FMath::Min(int32(float(X) * Step), Width - 1) : X;
	}

	// Only the pixels the picture keeps are read, and become 8-bit BGRA, opaque.
	TArray64<uint8> Pixels;
	Pixels.SetNumUninitialized(int64(FinalWidth) * FinalHeight * 4);
	uint8* To = Pixels.GetData();
	for (int32 Y = 0; Y < FinalHeight; ++Y)
	{
		const int64 SourceRow = bScaled ? int64(FMath::Min(int32(float(Y) * Step), Height - 1)) : int64(Y);
		const uint8* Row = MipData.Bytes + SourceRow * Width * BytesPerPixel;
		for (int32 X = 0; X < FinalWidth; ++X, To += 4)
		{
			const uint8* From = Row + int64(Columns[X]) * BytesPerPixel;
			if (SourceFormat == TSF_BGRA8)
			{
				To[0] = From[0];
				To[1] = From[1];
				To[2] = From[2];
			}
			else
			{
				To[0] = To[1] = To[2] = From[0];
			}
			To[3] = 255;
		}
	}

	IImageWrapperModule& ImageWrapperModule = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
	const TSharedPtr<IImageWrapper> Jpeg = ImageWrapperModule.CreateImageWrapper(EImageFormat::JPEG);
	if (!Jpeg.IsValid() || !Jpeg->SetRaw(Pixels.GetData(), Pixels.Num(), FinalWidth, FinalHeight, ERGBFormat::BGRA, 8))
	{
		return FString();
	}
	const TArray64<uint8> Compressed = Jpeg->GetCompressed(85);
	if (Compressed.Num() == 0)
	{
		return FString();
	}
	FString Url(TEXT("data:image/jpeg;base64,"));
	FBase64::Encode(Compressed.GetData(), uint32(Compressed.Num()), Url);
	return Url;
}

TSharedPtr<FJsonObject> HandleTextures()
{
	FTrelvikListingQuery Query(UTexture2D::StaticClass()->GetStructPathName(), /*bRecursiveClasses*/ false);
	Query.Fields = {
		FTrelvikListingField::PackagePath(),
		FTrelvikListingField::Tag(TEXT("dimensions"), FName(TEXT("Dimensions"))),
		FTrelvikListingField::Tag(TEXT("format"), FName(TEXT("Format"))),
	};
	FTrelvikAssetListing Listing(TEXT("textures"));
	Listing.AddQuery(Query);
	return Listing.ToJson();
}

TSharedPtr<FJsonObject> HandleTextureAnalyse(const FString& Body)
{
	using namespace TrelvikTextures;
	TSharedPtr<FJsonObject> Request;
	TSharedPtr<FJsonObject> Error;
	FString Path;
	UTexture2D* Texture = ReadRequestedTexture(Body, Request, Path, Error);
	if (!Texture)
	{
		return Error;
	}
	return AnalyseTexture(Texture, Path);
}

TSharedPtr<FJsonObject> HandleTextureAnalyseBatch(const FString& Body)
{
	using namespace TrelvikTextures;
	TSharedPtr<FJsonObject> Request;
	TSharedPtr<FJsonObject> Error;
	const TArray<TSharedPtr<FJsonValue>>* Paths = ReadBatchRequest(Body, Request, Error);
	if (!Paths)
	{
		return Error;
	}
	return MakeBatchReply(*Paths, [](const FString& Path) { return MakeAnalyseBatchElement(Path); });
}

TSharedPtr<FJsonObject> HandleTextureThumbnail(const FString& Body)
{
	using namespace TrelvikTextures;
	TSharedPtr<FJsonObject> Request;
	TSharedPtr<FJsonObject> Error;
	FString Path;
	UTexture2D* Texture = ReadRequestedTexture(Body, Request, Path, Error);
	if (!Texture)
	{
		return Error;
	}
	const int32 MaxSize = ReadThumbnailSize(*Request);
	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	Reply->SetStringField(TEXT("name"), Texture->GetName());
	Reply->SetStringField(TEXT("path"), Path);
	const FString Thumbnail = EncodeTextureThumbnail(Texture, MaxSize);
	Reply->SetStringField(TEXT("thumbnail"), Thumbnail);
	if (Thumbnail.IsEmpty())
	{
		Reply->SetStringField(TEXT("thumbnailError"), ThumbnailError);
	}
	return Reply;
}

TSharedPtr<FJsonObject> HandleTextureThumbnailBatch(const FString& Body)
{
	using namespace TrelvikTextures;
	TSharedPtr<FJsonObject> Request;
	TSharedPtr<FJsonObject> Error;
	const TArray<TSharedPtr<FJsonValue>>* Paths = ReadBatchRequest(Body, Request, Error);
	if (!Paths)
	{
		return Error;
	}
	const int32 MaxSize = ReadThumbnailSize(*Request);
	return MakeBatchReply(*Paths, [MaxSize](const FString& Path) { return MakeThumbnailBatchElement(Path, MaxSize); });
}
