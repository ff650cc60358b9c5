// IAssetRegistry: the index of the project's assets (files under the content folders, and assets
// made in memory), queried without loading anything.
#pragma once

#include "CoreMinimal.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/ARFilter.h"

class ASSETREGISTRY_API IAssetRegistry
{
public:
	virtual ~IAssetRegistry() = default;

	/** The registry (always available in the editor). */
	static IAssetRegistry* Get();
	static IAssetRegistry& GetChecked();

	/**
	 * Assets matching the filter, in registry order: the order the project's files were scanned
	 * (depth first, the entries of each folder sorted by name byte-wise), then the order assets were
	 * made in memory. Returns false for a filter that cannot match (a recursive path flag without paths is fine).
	 */
	virtual bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData, bool bSkipARFilteredAssets = true) const = 0;
	virtual bool EnumerateAssets(const FARFilter& Filter, TFunctionRef<bool(const FAssetData&)> Callback, bool bSkipARFilteredAssets = true) const = 0;
	virtual bool GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets = false, bool bSkipARFilteredAssets = true) const = 0;
	virtual bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive = false, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	virtual bool GetAssetsByPaths(TArray<FName> PackagePaths, TArray<FAssetData>& OutAssetData, bool bRecursive = false, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	virtual bool GetAssetsByClass(FTopLevelAssetPath ClassPathName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses = false) const = 0;
	virtual bool GetAllAssets(TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets = false) const = 0;
	/** The asset at an object path ("/Game/Folder/Asset.Asset"); an invalid FAssetData when there is none. */
	virtual FAssetData GetAssetByObjectPath(const FSoftObjectPath& ObjectPath, bool bIncludeOnlyOnDiskAssets = false, bool bSkipARFilteredAssets = true) const = 0;
	virtual bool HasAssets(const FName PackagePath, const bool bRecursive = false) const = 0;

	/** The folders below a path ("/Game/Blueprints", ...), recursively or only the direct ones. */
	virtual void GetSubPaths(const FString& InBasePath, TArray<FString>& OutPathList, bool bInRecurse) const = 0;
	virtual void GetSubPaths(const FName& InBasePath, TArray<FName>& OutPathList, bool bInRecurse) const = 0;
	virtual void GetAllCachedPaths(TArray<FString>& OutPathList) const = 0;
	virtual bool PathExists(const FString& PathToTest) const = 0;
	virtual bool AddPath(const FString& PathToAdd) = 0;
	virtual bool RemovePath(const FString& PathToRemove) = 0;

	/** Class paths derived from the given ones (loaded classes), the given ones included. */
	virtual void GetDerivedClassNames(const TArray<FTopLevelAssetPath>& ClassNames, const TSet<FTopLevelAssetPath>& ExcludedClassNames, TSet<FTopLevelAssetPath>& OutDerivedClassNames) const = 0;
	virtual void GetAncestorClassNames(FTopLevelAssetPath ClassName, TArray<FTopLevelAssetPath>& OutAncestorClassNames) const = 0;

	/** False once the start-up scan is done (it is synchronous here). */
	virtual bool IsLoadingAssets() const = 0;
	virtual bool IsSearchAllAssets() const = 0;
	/** Scans every mounted content folder. */
	virtual void SearchAllAssets(bool bSynchronousSearch) = 0;
	/** Scans content paths ("/Game/Folder") or folders on disk. */
	virtual void ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan = false, bool bIgnoreDenyListScanFilters = false) = 0;
	virtual void ScanFilesSynchronous(const TArray<FString>& InFilePaths, bool bForceRescan = false) = 0;
	virtual void WaitForCompletion() = 0;

	/** An asset was made in memory (it is listed from now on; it is on disk only once saved). */
	virtual void AssetCreated(UObject* NewAsset) = 0;
	virtual void AssetDeleted(UObject* DeletedAsset) = 0;
	virtual void AssetRenamed(const UObject* RenamedAsset, const FString& OldObjectPath) = 0;

	DECLARE_EVENT_OneParam(IAssetRegistry, FAssetAddedEvent, const FAssetData&);
	virtual FAssetAddedEvent& OnAssetAdded() = 0;
	DECLARE_EVENT_OneParam(IAssetRegistry, FAssetRemovedEvent, const FAssetData&);
	virtual FAssetRemovedEvent& OnAssetRemoved() = 0;
	DECLARE_EVENT_TwoParams(IAssetRegistry, FAssetRenamedEvent, const FAssetData&, const FString&);
	virtual FAssetRenamedEvent& OnAssetRenamed() = 0;
	DECLARE_EVENT_OneParam(IAssetRegistry, FPathAddedEvent, const FString&);
	virtual FPathAddedEvent& OnPathAdded() = 0;
	DECLARE_EVENT(IAssetRegistry, FFilesLoadedEvent);
	virtual FFilesLoadedEvent& OnFilesLoaded() = 0;
};
