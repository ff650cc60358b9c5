// Headless-only: the renderer's view of brush images. When a style is registered, the images
// its brushes name are read and decoded as the editor's renderer does (PNG files through the
// ImageWrapper module); tests and the console read what was loaded here.
#pragma once

#include "CoreMinimal.h"

struct FSlateBrush;

/** One image file a brush named. */
struct FHeadlessSlateResource
{
	/** The path the brush names. */
	FString Path;
	/** Read and decoded. */
	bool bLoaded = false;
	/** Pixel size of the decoded image (0 when it did not load). */
	int32 Width = 0;
	int32 Height = 0;
	/** Why it did not load ("file not found", "not a PNG image", ...); empty when it loaded. */
	FString Error;
};

namespace HeadlessSlate
{
	/**
	 * Loads the image a brush names, once per path (the renderer's cache). Brushes without a file
	 * (no resource name, an object resource, nothing to draw) and vector images are not loaded:
	 * nothing is drawn headless and vectors need no pixels. A file that is missing or does not
	 * decode is logged on LogSlate at Warning. Returns the cached record, or null when the brush
	 * names no raster image.
	 */
	SLATECORE_API const FHeadlessSlateResource* LoadBrushResource(const FSlateBrush& Brush);

	/** The record of a path loaded earlier, or null. */
	SLATECORE_API const FHeadlessSlateResource* FindLoadedResource(const FString& Path);

	/** Forgets every loaded image (tests). */
	SLATECORE_API void ResetLoadedResources();
}
