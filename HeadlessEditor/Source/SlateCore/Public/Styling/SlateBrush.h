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

USTRUCT(BlueprintType)
struct SLATECORE_API FSlateBrush
{
	GENERATED_BODY()

	FSlateBrush() = default;
	virtual ~FSlateBrush() = default;

	// Size of the image in Slate units.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Brush)
	FVector2D ImageSize = FVector2D(32.0, 32.0);
	FSlateColor TintColor = FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
	FMargin Margin;
	ESlateBrushDrawType::Type DrawAs = ESlateBrushDrawType::Image;
	ESlateBrushTileType::Type Tiling = ESlateBrushTileType::NoTile;
	ESlateBrushImageType::Type ImageType = ESlateBrushImageType::NoImage;

	/** The image file (or resource) this brush draws. */
	const FName GetResourceName() const { return ResourceName; }
	void SetResourceName(const FName& InName) { ResourceName = InName; }

	const FVector2D& GetImageSize() const { return ImageSize; }
	void SetImageSize(const FVector2D& InSize) { ImageSize = InSize; }

protected:
	UPROPERTY()
	FName ResourceName;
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
