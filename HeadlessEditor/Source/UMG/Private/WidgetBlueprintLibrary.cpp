#include "Blueprint/WidgetBlueprintLibrary.h"

#include "Engine/Texture2D.h"
#include "Materials/MaterialInterface.h"

FSlateBrush UWidgetBlueprintLibrary::MakeBrushFromTexture(UTexture2D* Texture, int32 Width, int32 Height)
{
	// Texture sizes are not known here, so a size of 0 keeps the brush's default size.
	FSlateBrush Brush;
	if (Texture)
	{
		Brush.SetResourceObject(Texture);
		if (Width > 0 && Height > 0)
		{
			Brush.ImageSize = FVector2D(Width, Height);
		}
	}
	return Brush;
}

FSlateBrush UWidgetBlueprintLibrary::MakeBrushFromMaterial(UMaterialInterface* Material, int32 Width, int32 Height)
{
	FSlateBrush Brush;
	if (Material)
	{
		Brush.SetResourceObject(Material);
		Brush.ImageSize = FVector2D(Width, Height);
	}
	return Brush;
}

FSlateBrush UWidgetBlueprintLibrary::NoResourceBrush()
{
	return FSlateNoResource();
}

UObject* UWidgetBlueprintLibrary::GetBrushResource(const FSlateBrush& Brush)
{
	return Brush.GetResourceObject();
}
