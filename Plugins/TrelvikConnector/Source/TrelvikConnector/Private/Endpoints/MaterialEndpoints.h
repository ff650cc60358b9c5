#pragma once

#include "CoreMinimal.h"
#include "SceneTypes.h"

class FJsonObject;
class UMaterial;
class UMaterialInterface;

// The material document and the names the desktop app uses for material settings and result pins.

/** A material domain by name (ignoring case), or Default for a name the table does not have. */
int32 ParseMaterialDomain(const FString& Name, int32 Default);
/** A blend mode by name (ignoring case), or Default. */
int32 ParseBlendMode(const FString& Name, int32 Default);
/** A shading model by name (ignoring case), or Default. */
int32 ParseShadingModel(const FString& Name, int32 Default);
/**
 * A result pin by name (ignoring case): the material property it feeds, with bOutFound true; also
 * "UV0" to "UV7" for the customised UV inputs. For any other name bOutFound is false.
 */
EMaterialProperty ParseMaterialProperty(const FString& PinName, bool& bOutFound);
/** Writes the `materialSettings` keys that are present into the material; returns how many were applied. */
int32 ApplyMaterialSettings(UMaterial* Material, const TSharedPtr<FJsonObject>& Settings);

/** Identity, the settings of a base material and the four parameter lists; an empty object for null. */
TSharedPtr<FJsonObject> SerializeMaterial(UMaterialInterface* Material);
/** Adds `nodeTextures` (texture node name to texture path) for a base material. */
void AddNodeTexturesMap(UMaterialInterface* Material, TSharedPtr<FJsonObject>& Document);
/** Adds `nodeCustomCode` (custom node name to its code, description, inputs and output type) for a base material. */
void AddNodeCustomCodeMap(UMaterialInterface* Material, TSharedPtr<FJsonObject>& Document);
/** The material's shader compile errors once outstanding compile work is done; empty without a resource. */
TArray<FString> GetMaterialCompileErrors(UMaterial* Material);
