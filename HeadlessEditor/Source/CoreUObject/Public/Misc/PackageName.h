// Package names and their files: "/Game/Folder/Asset" <-> "<Project>/Content/Folder/Asset.uasset".
#pragma once

#include "CoreMinimal.h"

class COREUOBJECT_API FPackageName
{
public:
	/** Maps a content root ("/Game/") to a folder on disk (with a trailing '/'). /Game maps to the project's Content folder. */
	static void RegisterMountPoint(const FString& RootPath, const FString& ContentPath);
	static void UnRegisterMountPoint(const FString& RootPath, const FString& ContentPath);
	static bool MountPointExists(FStringView RootPath);
	/** The registered roots ("/Game/", ...). */
	static void QueryRootContentPaths(TArray<FString>& OutRootContentPaths, bool bIncludeReadOnlyRoots = false, bool bWithoutLeadingSlashes = false, bool bWithoutTrailingSlashes = false);

	/** "/Game/Folder/Asset" -> "<content dir>/Folder/Asset" + Extension. */
	static bool TryConvertLongPackageNameToFilename(const FString& InLongPackageName, FString& OutFilename, const FString& InExtension = FString());
	static FString LongPackageNameToFilename(const FString& InLongPackageName, const FString& InExtension = FString());
	/** A file under a mounted folder -> its package name (extension dropped). */
	static bool TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName, FString* OutFailureReason = nullptr);
	static FString FilenameToLongPackageName(const FString& InFilename);

	/** "/Game/Folder/Asset" -> "Asset". */
	static FString GetLongPackageAssetName(const FString& InLongPackageName);
	/** "/Game/Folder/Asset" -> "/Game/Folder". */
	static FString GetLongPackagePath(const FString& InLongPackageName);
	/** "/Game/Folder/Asset.Asset:Sub" -> "/Game/Folder/Asset". */
	static FString ObjectPathToPackageName(const FString& InObjectPath);
	/** "/Game/Folder/Asset.Asset:Sub" -> "Asset". */
	static FString ObjectPathToObjectName(const FString& InObjectPath);
	static FString GetShortName(const FString& LongName);
	static FName GetShortFName(const FName& LongName);

	/** A rooted, slash-separated name without '.', ':' or doubled slashes, under a mounted root (when required). */
	static bool IsValidLongPackageName(const FString& InLongPackageName, bool bIncludeReadOnlyRoots = false, FText* OutReason = nullptr);
	static bool IsValidObjectPath(const FString& InObjectPath, FText* OutReason = nullptr);
	static bool IsShortPackageName(const FString& PossiblyLongName) { return !PossiblyLongName.Contains(TEXT("/")); }
	static bool IsScriptPackage(const FString& InPackageName) { return InPackageName.StartsWith(TEXT("/Script/")); }
	static bool DoesPackageExist(const FString& LongPackageName, FString* OutFilename = nullptr);

	static const FString& GetAssetPackageExtension();
	static const FString& GetMapPackageExtension();
};
