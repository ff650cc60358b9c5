// How an image is drawn: its resource, size and tint. Nothing is drawn headless; brushes are
// kept so that widgets and tests can tell which image a widget shows.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Attribute.h"
#include "Layout/Margin.h"
#include "Math/Vector2D.h"
#include "Styling/SlateColor.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "SlateBrush.generated.h"

UENUM(BlueprintType)
namespace ESlateBrushDrawType
{
	enum Type
	{
		NoDrawType,
		Box,
		Border,
		Image,
		RoundedBox,
	};
}

UENUM(BlueprintType)
namespace ESlateBrushTileType
{
	enum Type
	{
		NoTile,
		Horizontal,
		Vertical,
		Both,
	};
}

UENUM(BlueprintType)
namespace ESlateBrushMirrorType
{
	enum Type
	{
		NoMirror,
		Horizontal,
		Vertical,
		Both,
	};
}

UENUM(BlueprintType)
namespace ESlateBrushRoundingType
{
	enum Type
	{
		FixedRadius,
		HalfHeightRadius,
	};
}

UENUM(BlueprintType)
namespace ESlateBrushImageType
{
	enum Type
	{
		NoImage,
		FullColor,
		Linear,
		Vector,
	};
}

/** The outline of a rounded box or a border: corner radii, colour and width. */
USTRUCT(BlueprintType)
struct SLATECORE_API FSlateBrushOutlineSettings
{
	GENERATED_BODY()

	FSlateBrushOutlineSettings() = default;

	/** Radius in Slate units of the top-left, top-right, bottom-right and bottom-left corners. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FVector4 CornerRadii = FVector4(0.0, 0.0, 0.0, 1.0);

	/** The color of the outline. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FSlateColor Color = FSlateColor(FLinearColor(0.0f, 0.0f, 0.0f, 0.0f));

	/** The width of the outline in Slate units. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	float Width = 0.0f;

	/** How the corners are rounded. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	TEnumAsByte<ESlateBrushRoundingType::Type> RoundingType = ESlateBrushRoundingType::HalfHeightRadius;

	/** Whether the outline takes the brush's transparency. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	bool bUseBrushTransparency = false;
};

USTRUCT(BlueprintType)
struct SLATECORE_API FSlateBrush
{
	GENERATED_BODY()

	FSlateBrush() = default;
	virtual ~FSlateBrush() = default;

	// Size of the image in Slate units.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FVector2D ImageSize = FVector2D(32.0, 32.0);

	/** The margin to use in Box and Border modes. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FMargin Margin;

	/** Tinting applied to the image. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush, meta = (DisplayName = "Tint"))
	FSlateColor TintColor = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));

	/** How to draw the outline of a rounded box or border. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FSlateBrushOutlineSettings OutlineSettings;

protected:
	/** The image to render for this brush, can be a UTexture or UMaterialInterface or an object implementing the AtlasedTextureInterface. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Brush, meta = (AllowPrivateAccess = "true", DisplayThumbnail = "true", DisplayName = "Image"))
	TObjectPtr<UObject> ResourceObject;

	UPROPERTY()
	FName ResourceName;

public:
	/** How to draw the image. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	TEnumAsByte<ESlateBrushDrawType::Type> DrawAs = ESlateBrushDrawType::Image;

	/** How to tile the image in Image mode. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	TEnumAsByte<ESlateBrushTileType::Type> Tiling = ESlateBrushTileType::NoTile;

	/** How to mirror the image in Image mode. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	TEnumAsByte<ESlateBrushMirrorType::Type> Mirroring = ESlateBrushMirrorType::NoMirror;

	/** The type of image. */
	UPROPERTY()
	TEnumAsByte<ESlateBrushImageType::Type> ImageType = ESlateBrushImageType::NoImage;

	/** The image file (or resource) this brush draws. */
	const FName GetResourceName() const { return ResourceName; }
	void SetResourceName(const FName& InName) { ResourceName = InName; }

	const FVector2D& GetImageSize() const { return ImageSize; }
	void SetImageSize(const FVector2D& InSize) { ImageSize = InSize; }

	/** The image to render for this brush (a texture or material); none draws the named resource. */
	UObject* GetResourceObject() const { return ResourceObject; }
	void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }
};

/** A brush with no image (the style's "no brush"). */
struct FSlateNoResource : public FSlateBrush
{
	FSlateNoResource()
	{
		DrawAs = ESlateBrushDrawType::NoDrawType;
		ImageSize = FVector2D(0.0, 0.0);
	}
};
