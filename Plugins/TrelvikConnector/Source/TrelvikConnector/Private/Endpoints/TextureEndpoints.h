#pragma once

#include "CoreMinimal.h"

class FJsonObject;
class UMaterialInterface;
class UTexture2D;

/**
 * The analysis record of a texture: its properties (size, platform format, flags, settings,
 * resident memory), then `hasChannelData` and, when the source pixels could be read, the ranges
 * of its channels and the colour, brightness, contrast and temperature derived from them.
 * Path is written as given. Never null.
 */
TSharedPtr<FJsonObject> AnalyseTexture(UTexture2D* Texture, const FString& Path);

/**
 * A JPEG picture of the texture's source pixels at most MaxSize on its longer side, as an image
 * data URL; an empty string when the texture has no readable 8-bit source.
 */
FString EncodeTextureThumbnail(UTexture2D* Texture, int32 MaxSize);

/** The engine's pretty-printed JSON text of the object (tab indentation, CR LF line ends) in OutText. */
void WriteJsonToString(const TSharedPtr<FJsonObject>& Object, FString& OutText);

/**
 * Adds `bundledAssets` to a material document: the material's own 2D textures (texture parameter
 * values, used textures, texture nodes; engine content left out) written as TGA files by the
 * texture-export script into TrelvikBundle under the user's temporary folder, inline as Base64
 * when they come to at most 32 MiB in all, else named by their paths on disk. Every failure is a
 * log line and leaves the document unchanged. Does nothing when either argument is null.
 */
void BundleMaterialTextures(UMaterialInterface* Material, TSharedPtr<FJsonObject>& Document);

/** True for engine content (/Engine/, /EngineMaterials/, /EngineDebugMaterials/, /EditorResources/, /EngineMeshes/, ignoring case). */
bool IsEngineContentPath(const FString& Path);
