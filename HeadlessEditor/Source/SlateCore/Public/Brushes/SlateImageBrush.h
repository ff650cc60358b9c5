// A brush that draws an image file (PNG) or a vector image (SVG). The image is loaded by the
// renderer when the style that holds the brush is registered, not when the brush is made.
#pragma once

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"

struct FSlateImageBrush : public FSlateBrush
{
	FSlateImageBrush(const FName& InImageName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
	{
		Init(InImageName, InImageSize, FSlateColor(InTint), InTiling, InImageType);
	}
	FSlateImageBrush(const FString& InImageName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
	{
		Init(FName(*InImageName), InImageSize, FSlateColor(InTint), InTiling, InImageType);
	}
	FSlateImageBrush(const TCHAR* InImageName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
	{
		Init(FName(InImageName), InImageSize, FSlateColor(InTint), InTiling, InImageType);
	}
	FSlateImageBrush(const FString& InImageName, const FVector2D& InImageSize, const FSlateColor& InTint,
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile, ESlateBrushImageType::Type InImageType = ESlateBrushImageType::FullColor)
	{
		Init(FName(*InImageName), InImageSize, InTint, InTiling, InImageType);
	}

protected:
	void Init(const FName& InImageName, const FVector2D& InImageSize, const FSlateColor& InTint, ESlateBrushTileType::Type InTiling, ESlateBrushImageType::Type InImageType)
	{
		ResourceName = InImageName;
		ImageSize = InImageSize;
		TintColor = InTint;
		DrawAs = ESlateBrushDrawType::Image;
		Tiling = InTiling;
		ImageType = InImageType;
	}
};

/** A brush that draws a vector image (an SVG file, sized when drawn). */
struct FSlateVectorImageBrush : public FSlateImageBrush
{
	FSlateVectorImageBrush(const FString& InImageName, const FVector2D& InImageSize, const FLinearColor& InTint = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f),
		ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile)
		: FSlateImageBrush(InImageName, InImageSize, InTint, InTiling, ESlateBrushImageType::Vector)
	{
	}
	FSlateVectorImageBrush(const FString& InImageName, const FVector2D& InImageSize, const FSlateColor& InTint, ESlateBrushTileType::Type InTiling = ESlateBrushTileType::NoTile)
		: FSlateImageBrush(InImageName, InImageSize, InTint, InTiling, ESlateBrushImageType::Vector)
	{
	}
};
