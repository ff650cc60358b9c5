// FAssetData.
#include "AssetRegistry/AssetData.h"
#include "Headless/AssetFiles.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"

namespace
{
	// Moves each value from the map into the shared view's array, keeping the map's iteration
	// order.
	FAssetDataTagMapSharedView::FMap ToTagArray(FAssetDataTagMap&& Tags)
	{
		FAssetDataTagMapSharedView::FMap Result;
		for (auto& Pair : Tags)
		{
			Result.Add(TPair<FName, FString>(Pair.Key, MoveTemp(Pair.Value)));
		}
		return Result;
	}
}

FAssetData::FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPathName, FAssetDataTagMap InTags)
	: PackageName(InPackageName), PackagePath(InPackagePath), AssetName(InAssetName), AssetClassPath(InAssetClassPathName), TagsAndValues(ToTagArray(MoveTemp(InTags)))
{
}

// PackagePath is the folder part of the long package name: for example, "/Game/Maps/Level" gives
// "/Game/Maps". AssetName is the object name taken from the object path.
FAssetData::FAssetData(const FString& InLongPackageName, const FString& InObjectPath, FTopLevelAssetPath InAssetClassPathName, FAssetDataTagMap InTags)
	: PackageName(*InLongPackageName)
	, PackagePath(*FPackageName::GetLongPackagePath(InLongPackageName))
	, AssetName(*FPackageName::ObjectPathToObjectName(InObjectPath))
	, AssetClassPath(InAssetClassPathName)
	, TagsAndValues(ToTagArray(MoveTemp(InTags)))
{
}

FAssetData::FAssetData(const UObject* InAsset, bool bAllowBlueprintClass)
{
	// A null asset leaves every field at its default, so the result is not valid.
	if (!InAsset)
	{
		return;
	}
	const UPackage* Package = InAsset->GetOutermost();
	PackageName = Package->GetFName();
	PackagePath = FName(*FPackageName::GetLongPackagePath(Package->GetName()));
	AssetName = InAsset->GetFName();
	AssetClassPath = InAsset->GetClass()->GetStructPathName();
	PackageFlags = Package->GetPackageFlags();
#if WITH_EDITORONLY_DATA
	// OptionalOuterPath is set only for an object whose outer is not its package. It stays None
	// for top-level assets.
	if (InAsset->GetOuter() != (const UObject*)Package)
	{
		OptionalOuterPath = FName(*InAsset->GetOuter()->GetPathName());
	}
#endif
	TArray<TPair<FName, FString>> Tags;
	// Tags come from the same GetAssetTags call UPackage::Save uses for the file header, so these
	// tags match what a save would write.
	UE::AssetFile::GetAssetTags(InAsset, Tags);
	TagsAndValues = FAssetDataTagMapSharedView(MoveTemp(Tags));
}

bool FAssetData::IsTopLevelAsset() const
{
#if WITH_EDITORONLY_DATA
	return OptionalOuterPath.IsNone();
#else
	return true;
#endif
}

FString FAssetData::GetObjectPathString() const
{
	// Returns an empty string when either name is None.
	if (PackageName.IsNone() || AssetName.IsNone())
	{
		return FString();
	}
	FString Result;
#if WITH_EDITORONLY_DATA
	if (!OptionalOuterPath.IsNone())
	{
		// The engine joins an outer path and the object name as an object path.
		Result = OptionalOuterPath.ToString();
		// The separator depends on the outer. An outer with no '.' is a package and takes '.', and
		// an outer already holding ':' also takes '.'. Otherwise ':' is used: for example,
		// "/Game/A.A" and "Sub" give "/Game/A.A:Sub", while "/Game/A.A:B" and "C" give
		// "/Game/A.A:B.C".
		const bool bOuterIsPackage = !Result.Contains(TEXT("."));
		Result += bOuterIsPackage ? TEXT(".") : (Result.Contains(TEXT(":")) ? TEXT(".") : TEXT(":"));
		Result += AssetName.ToString();
		return Result;
	}
#endif
	PackageName.AppendString(Result);
	Result += TEXT(".");
	AssetName.AppendString(Result);
	return Result;
}

FSoftObjectPath FAssetData::GetSoftObjectPath() const
{
	if (!IsValid())
	{
		return FSoftObjectPath();
	}
	return FSoftObjectPath(GetObjectPathString());
}

FString FAssetData::GetFullName() const
{
	// The result is the class's short name, a space and the object path: for example, "StaticMesh
	// /Game/A.A".
	return AssetClassPath.GetAssetName().ToString() + TEXT(" ") + GetObjectPathString();
}

FString FAssetData::GetExportTextName() const
{
	// The form is the full class path followed by the object path in single quotes.
	return AssetClassPath.ToString() + TEXT("'") + GetObjectPathString() + TEXT("'");
}

UObject* FAssetData::GetAsset() const
{
	if (!IsValid())
	{
		return nullptr;
	}
	// This can load the package from disk through StaticLoadObject, and LOAD_NoWarn keeps a failed
	// load quiet.
	return StaticLoadObject(UObject::StaticClass(), nullptr, *GetObjectPathString(), nullptr, LOAD_NoWarn);
}

UObject* FAssetData::FastGetAsset(bool bLoad) const
{
	if (!IsValid())
	{
		return nullptr;
	}
	// Memory is checked first, so a loaded asset is returned without any file access.
	if (UObject* Found = StaticFindObject(UObject::StaticClass(), nullptr, *GetObjectPathString()))
	{
		return Found;
	}
	return bLoad ? GetAsset() : nullptr;
}

bool FAssetData::IsAssetLoaded() const
{
	return FastGetAsset(false) != nullptr;
}

UClass* FAssetData::GetClass(EResolveClass ResolveClass) const
{
	if (!AssetClassPath.IsValid())
	{
		return nullptr;
	}
	// Looks for the class in memory first. Only EResolveClass::Yes goes on to StaticLoadObject,
	// which never reads a file for a script package path.
	UClass* Class = FindObject<UClass>(AssetClassPath);
	if (!Class && ResolveClass == EResolveClass::Yes)
	{
		Class = Cast<UClass>(StaticLoadObject(UClass::StaticClass(), nullptr, *AssetClassPath.ToString(), nullptr, LOAD_NoWarn | LOAD_Quiet));
	}
	return Class;
}

bool FAssetData::IsInstanceOf(const UClass* BaseClass, EResolveClass ResolveClass) const
{
	const UClass* Class = GetClass(ResolveClass);
	// False when either class is null.
	return Class && BaseClass && Class->IsChildOf(BaseClass);
}

void FAssetData::SetTagsAndAssetBundles(FAssetDataTagMap&& Tags)
{
	TagsAndValues = FAssetDataTagMapSharedView(ToTagArray(MoveTemp(Tags)));
}
