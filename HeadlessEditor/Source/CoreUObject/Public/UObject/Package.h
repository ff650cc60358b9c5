// UPackage: the outermost object of every asset ("/Game/Folder/Asset") and of native types ("/Script/Engine").
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

class FOutputDevice;

/** Flags of a package (subset of the engine's values). */
enum EPackageFlags : uint32
{
	PKG_None = 0x00000000,
	PKG_NewlyCreated = 0x00000001,
	PKG_ClientOptional = 0x00000002,
	PKG_ServerSideOnly = 0x00000004,
	PKG_CompiledIn = 0x00000010,
	PKG_ForDiffing = 0x00000020,
	PKG_EditorOnly = 0x00000040,
	PKG_Developer = 0x00000080,
	PKG_UncookedOnly = 0x00000100,
	PKG_Cooked = 0x00000200,
	PKG_ContainsNoAsset = 0x00000400,
	PKG_ContainsMap = 0x00020000,
	PKG_PlayInEditor = 0x00100000,
	PKG_ContainsScript = 0x00200000,
};

/** Arguments of UPackage::SavePackage. */
struct FSavePackageArgs
{
	class ITargetPlatform* TargetPlatform = nullptr;
	EObjectFlags TopLevelFlags = RF_Standalone;
	uint32 SaveFlags = 0;
	bool bForceByteSwapping = false;
	bool bWarnOfLongFilename = true;
	bool bSlowTask = true;
	FOutputDevice* Error = nullptr;
};

struct FSavePackageResultStruct
{
	enum class ESavePackageResult
	{
		Success,
		Canceled,
		Error,
	};
	ESavePackageResult Result = ESavePackageResult::Error;
	FSavePackageResultStruct() = default;
	FSavePackageResultStruct(ESavePackageResult InResult) : Result(InResult) {}
	bool IsSuccessful() const { return Result == ESavePackageResult::Success; }
	bool operator==(ESavePackageResult Other) const { return Result == Other; }
};
using ESavePackageResult = FSavePackageResultStruct::ESavePackageResult;

class COREUOBJECT_API UPackage : public UObject
{
	DECLARE_CLASS(UPackage, UObject)

public:
	UPackage() = default;
	explicit UPackage(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	void SetDirtyFlag(bool bInIsDirty);
	bool IsDirty() const { return bDirty; }
	/** Marks the package dirty (for packages the editor may save). */
	void MarkPackageDirty() { SetDirtyFlag(true); }

	uint32 GetPackageFlags() const { return PackageFlags; }
	void SetPackageFlags(uint32 NewFlags) { PackageFlags |= NewFlags; }
	void ClearPackageFlags(uint32 NewFlags) { PackageFlags &= ~NewFlags; }
	bool HasAnyPackageFlags(uint32 FlagsToCheck) const { return (PackageFlags & FlagsToCheck) != 0; }
	bool HasAllPackageFlags(uint32 FlagsToCheck) const { return (PackageFlags & FlagsToCheck) == FlagsToCheck; }

	FName GetFName() const { return UObject::GetFName(); }
	/** The package's file on disk ("<Project>/Content/Folder/Asset.uasset"), empty when never loaded or saved. */
	const FString& GetLoadedPath() const { return LoadedPath; }
	void SetLoadedPath(const FString& InPath) { LoadedPath = InPath; }
	bool IsFullyLoaded() const { return true; }
	void FullyLoad() {}

	/** The top-level asset of the package (the public standalone object named like the package's leaf). */
	UObject* FindAssetInPackage(EObjectFlags RequiredTopLevelFlags = RF_NoFlags) const;

	/** Writes the package to its asset file (the text form of the project format). */
	static bool SavePackage(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs);
	static FSavePackageResultStruct Save(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs);

	/** Packages whose dirty flag is set. */
	static void GetDirtyPackages(TArray<UPackage*>& OutPackages);

	static FName GetPackageExtension() { return FName(TEXT("uasset")); }
	/** Called with the package when its dirty flag changes. */
	DECLARE_MULTICAST_DELEGATE_OneParam(FOnPackageDirtyStateChanged, UPackage*);
	static FOnPackageDirtyStateChanged PackageDirtyStateChangedEvent;

private:
	bool bDirty = false;
	uint32 PackageFlags = PKG_None;
	FString LoadedPath;
};
