// FARFilter: what an asset registry query asks for.
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/TopLevelAssetPath.h"

/**
 * Each non-empty component must match (AND); within a component any entry may match (OR).
 * An empty filter matches every asset.
 */
struct FARFilter
{
	TArray<FName> PackageNames;
	TArray<FName> PackagePaths;
	TArray<FSoftObjectPath> SoftObjectPaths;
	TArray<FTopLevelAssetPath> ClassPaths;
	/** Tag (and value, when set) pairs. */
	TMultiMap<FName, TOptional<FString>> TagsAndValues;
	/** Classes (and their subclasses) left out when bRecursiveClasses expands ClassPaths. */
	TSet<FTopLevelAssetPath> RecursiveClassPathsExclusionSet;
	uint32 WithoutPackageFlags = 0;
	uint32 WithPackageFlags = 0;
	/** PackagePaths include their sub-folders. */
	bool bRecursivePaths = false;
	/** ClassPaths include their subclasses (by the class hierarchy of loaded classes). */
	bool bRecursiveClasses = false;
	/** Only assets found on disk; assets known only in memory (AssetCreated) are left out. */
	bool bIncludeOnlyOnDiskAssets = false;

	bool IsEmpty() const
	{
		return PackageNames.Num() == 0 && PackagePaths.Num() == 0 && SoftObjectPaths.Num() == 0 && ClassPaths.Num() == 0 && TagsAndValues.Num() == 0 && WithoutPackageFlags == 0 && WithPackageFlags == 0;
	}
	bool IsRecursive() const { return bRecursiveClasses || bRecursivePaths; }
	void Clear() { *this = FARFilter(); }
	void Append(const FARFilter& Other)
	{
		PackageNames.Append(Other.PackageNames);
		PackagePaths.Append(Other.PackagePaths);
		SoftObjectPaths.Append(Other.SoftObjectPaths);
		ClassPaths.Append(Other.ClassPaths);
		for (const auto& Pair : Other.TagsAndValues)
		{
			TagsAndValues.Add(Pair.Key, Pair.Value);
		}
		for (const FTopLevelAssetPath& Path : Other.RecursiveClassPathsExclusionSet)
		{
			RecursiveClassPathsExclusionSet.Add(Path);
		}
		WithoutPackageFlags |= Other.WithoutPackageFlags;
		WithPackageFlags |= Other.WithPackageFlags;
	}
};
