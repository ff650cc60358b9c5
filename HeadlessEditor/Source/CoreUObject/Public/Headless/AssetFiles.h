// The project's asset files: one UTF-8 text file per package, "<Content>/<Folder>/<Asset>.uasset".
//
//   TextAsset 1
//   Class=/Script/Engine.Blueprint
//   Tag ParentClass=/Script/CoreUObject.Class'/Script/Engine.Actor'
//   Tag BlueprintType=BPTYPE_Normal
//                                                   <- an empty line ends the header
//   Begin Object Class=/Script/Engine.Blueprint Name="BP_Door" ExportPath="..."
//      ...                                          <- the package's objects as object text
//   End Object
//
// The header is all the asset registry reads; loading reads the rest (docs/PROJECT_FORMAT.md).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/TopLevelAssetPath.h"
#include <cstddef>
#include <string_view>

namespace UE::AssetFile
{
	/** The first line of every asset file. */
	inline constexpr const char* Magic = "TextAsset";
	inline constexpr int32 CurrentVersion = 1;

	struct FHeader
	{
		int32 Version = 0;
		/** The asset's class ("/Script/Engine.Blueprint"). */
		FTopLevelAssetPath ClassPath;
		/** Registry tags in file order. */
		TArray<TPair<FName, FString>> Tags;
	};

	/**
	 * Reads a header from the first bytes of a file. OutHeaderSize receives the offset of the body
	 * (after the empty line). Returns false when the bytes are not an asset header or the header is
	 * not complete within Bytes (read more and call again).
	 */
	COREUOBJECT_API bool ParseHeader(std::string_view Bytes, FHeader& OutHeader, size_t* OutHeaderSize = nullptr, bool* bOutNeedMoreBytes = nullptr);
	/** Reads only the header of a file (a few hundred bytes usually). */
	COREUOBJECT_API bool ReadHeader(const FString& Filename, FHeader& OutHeader);
	/** The header text of a class and tags. */
	COREUOBJECT_API FString WriteHeader(const FTopLevelAssetPath& ClassPath, const TArray<TPair<FName, FString>>& Tags);
	/** Tag values are one line: '\\' and line breaks are escaped. */
	COREUOBJECT_API FString EscapeTagValue(const FString& Value);
	COREUOBJECT_API FString UnescapeTagValue(const FString& Value);

	/** The registry tags of an asset: its searchable properties, then UObject::GetAssetRegistryTags. */
	COREUOBJECT_API void GetAssetTags(const UObject* Asset, TArray<TPair<FName, FString>>& OutTags);

	/**
	 * Per-class hooks: a class that keeps data next to its file (PNG pixels, binary vertices) or needs
	 * work after loading registers them once; they apply to the class and its subclasses.
	 */
	struct FClassHooks
	{
		/** After the package's objects were read and PostLoad ran. */
		TFunction<void(UObject* Asset, const FString& AssetFilename)> PostLoad;
		/** Before the file is written: write sidecar files; may add registry tags. Return false to fail the save. */
		TFunction<bool(UObject* Asset, const FString& AssetFilename, TArray<TPair<FName, FString>>& InOutTags)> PreSave;
	};
	COREUOBJECT_API void RegisterClassHooks(const FTopLevelAssetPath& ClassPath, FClassHooks Hooks);
	COREUOBJECT_API void UnregisterClassHooks(const FTopLevelAssetPath& ClassPath);

	/** Broadcast after a package's file was written (the asset registry updates its entry). */
	DECLARE_MULTICAST_DELEGATE_TwoParams(FOnAssetFileSaved, const FString& /*Filename*/, UPackage* /*Package*/);
	COREUOBJECT_API FOnAssetFileSaved& OnAssetFileSaved();

	/** Loads a package from its file (the objects are made; an already loaded package is returned). */
	COREUOBJECT_API UPackage* LoadPackageFromFile(const FString& PackageName, const FString& Filename, FString* OutError = nullptr);
	/** Forgets a loaded package: it and every object in it are marked as garbage, so the next load reads the file again. */
	COREUOBJECT_API void UnloadPackage(UPackage* Package);
}
