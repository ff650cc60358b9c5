// The path of a top-level object of a package: "/Script/Engine.Actor", "/Game/Folder/Asset.Asset".
#pragma once

#include "CoreMinimal.h"

#ifndef COREUOBJECT_API
#define COREUOBJECT_API
#endif

class UObject;

struct COREUOBJECT_API FTopLevelAssetPath
{
	FTopLevelAssetPath() = default;
	FTopLevelAssetPath(FName InPackageName, FName InAssetName) { TrySetPath(InPackageName, InAssetName); }
	explicit FTopLevelAssetPath(const TCHAR* InPath) { TrySetPath(InPath); }
	explicit FTopLevelAssetPath(const FString& InPath) { TrySetPath(InPath); }
	explicit FTopLevelAssetPath(const UObject* InObject);

	/** Sets from "/Package/Path.AssetName"; an invalid text (no '/', a sub-object path) gives the null path and false. */
	bool TrySetPath(const TCHAR* InPath);
	bool TrySetPath(const FString& InPath) { return TrySetPath(*InPath); }
	bool TrySetPath(FName InPackageName, FName InAssetName);

	FName GetPackageName() const { return PackageName; }
	FName GetAssetName() const { return AssetName; }

	/** "/Package/Path.AssetName", or the empty text for the null path. */
	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	void AppendString(FString& Builder) const { Builder += ToString(); }

	bool IsValid() const { return !PackageName.IsNone(); }
	bool IsNull() const { return PackageName.IsNone(); }
	void Reset() { PackageName = NAME_None; AssetName = NAME_None; }

	bool operator==(const FTopLevelAssetPath& Other) const { return PackageName == Other.PackageName && AssetName == Other.AssetName; }
	bool operator!=(const FTopLevelAssetPath& Other) const { return !(*this == Other); }
	/** Orders by text, ignoring case. */
	int32 Compare(const FTopLevelAssetPath& Other) const;

	friend uint32 GetTypeHash(const FTopLevelAssetPath& Path) { return HashCombine(GetTypeHash(Path.PackageName), GetTypeHash(Path.AssetName)); }

private:
	FName PackageName;
	FName AssetName;
};

inline FString LexToString(const FTopLevelAssetPath& Path) { return Path.ToString(); }
