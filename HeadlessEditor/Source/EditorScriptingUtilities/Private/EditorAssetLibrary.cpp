#include "EditorAssetLibrary.h"

#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "HAL/FileManager.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"
#include "Headless/ClassRegistration.h"

DEFINE_LOG_CATEGORY_STATIC(LogEditorScripting, Log, All);

IMPLEMENT_MODULE(FDefaultModuleImpl, EditorScriptingUtilities)

namespace EditorAssetLibrary
{
	/** The object path of an asset path, or empty when it does not name an asset under a content root. */
	static FString ToObjectPath(const FString& AssetPath)
	{
		FString Path = AssetPath.TrimStartAndEnd();
		// The export form: Class'/Game/Folder/Asset.Asset'
		int32 Quote = INDEX_NONE;
		if (Path.FindChar(TCHAR('\''), Quote) && Path.EndsWith(TEXT("'")) && Quote < Path.Len() - 1)
		{
			Path = Path.Mid(Quote + 1, Path.Len() - Quote - 2);
		}
		if (!Path.StartsWith(TEXT("/")) || Path.Contains(TEXT("..")))
		{
			return FString();
		}
		FString PackageName = Path;
		FString ObjectName;
		int32 Dot = INDEX_NONE;
		if (Path.FindChar(TCHAR('.'), Dot))
		{
			PackageName = Path.Left(Dot);
			ObjectName = Path.Mid(Dot + 1);
		}
		else
		{
			ObjectName = FPackageName::GetShortName(PackageName);
		}
		if (ObjectName.IsEmpty() || !FPackageName::IsValidLongPackageName(PackageName))
		{
			return FString();
		}
		return PackageName + TEXT(".") + ObjectName;
	}
}

bool UEditorAssetLibrary::DoesAssetExist(const FString& AssetPath)
{
	const FString ObjectPath = EditorAssetLibrary::ToObjectPath(AssetPath);
	if (ObjectPath.IsEmpty())
	{
		return false;
	}
	if (StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath) != nullptr)
	{
		return true;
	}
	return FAssetRegistryModule::GetRegistry().GetAssetByObjectPath(FSoftObjectPath(ObjectPath)).IsValid();
}

UObject* UEditorAssetLibrary::LoadAsset(const FString& AssetPath)
{
	const FString ObjectPath = EditorAssetLibrary::ToObjectPath(AssetPath);
	if (ObjectPath.IsEmpty())
	{
		UE_LOG(LogEditorScripting, Error, TEXT("LoadAsset. Failed to validate the path. '%s' is not a valid asset path."), *AssetPath);
		return nullptr;
	}
	UObject* Asset = StaticLoadObject(UObject::StaticClass(), nullptr, *ObjectPath);
	if (Asset == nullptr)
	{
		UE_LOG(LogEditorScripting, Error, TEXT("LoadAsset. Failed to find loaded object '%s'."), *ObjectPath);
	}
	return Asset;
}

bool UEditorAssetLibrary::SaveLoadedAsset(UObject* AssetToSave, bool bOnlyIfIsDirty)
{
	if (AssetToSave == nullptr)
	{
		UE_LOG(LogEditorScripting, Error, TEXT("SaveLoadedAsset. Failed to validate the asset. It is null."));
		return false;
	}
	UPackage* Package = AssetToSave->GetPackage();
	if (Package == nullptr || Package == GetTransientPackage())
	{
		UE_LOG(LogEditorScripting, Error, TEXT("SaveLoadedAsset. '%s' is not in a package that can be saved."), *AssetToSave->GetPathName());
		return false;
	}
	if (bOnlyIfIsDirty && !Package->IsDirty())
	{
		return true;
	}
	FString Filename;
	if (!FPackageName::TryConvertLongPackageNameToFilename(Package->GetName(), Filename, FPackageName::GetAssetPackageExtension()))
	{
		UE_LOG(LogEditorScripting, Error, TEXT("SaveLoadedAsset. No file for the package '%s'."), *Package->GetName());
		return false;
	}
	FSavePackageArgs Args;
	Args.TopLevelFlags = RF_Public | RF_Standalone;
	if (!UPackage::SavePackage(Package, AssetToSave, *Filename, Args))
	{
		UE_LOG(LogEditorScripting, Error, TEXT("SaveLoadedAsset. Failed to save the package '%s'."), *Package->GetName());
		return false;
	}
	return true;
}

bool UEditorAssetLibrary::SaveAsset(const FString& AssetToSave, bool bOnlyIfIsDirty)
{
	UObject* Asset = LoadAsset(AssetToSave);
	return Asset != nullptr && SaveLoadedAsset(Asset, bOnlyIfIsDirty);
}

bool UEditorAssetLibrary::DoesDirectoryExist(const FString& DirectoryPath)
{
	FString Folder = DirectoryPath;
	while (Folder.Len() > 1 && Folder.EndsWith(TEXT("/")))
	{
		Folder.LeftChopInline(1);
	}
	FString Filename;
	if (!FPackageName::TryConvertLongPackageNameToFilename(Folder, Filename))
	{
		return false;
	}
	return IFileManager::Get().DirectoryExists(*Filename) || FAssetRegistryModule::GetRegistry().PathExists(Folder);
}

bool UEditorAssetLibrary::MakeDirectory(const FString& DirectoryPath)
{
	FString Folder = DirectoryPath;
	while (Folder.Len() > 1 && Folder.EndsWith(TEXT("/")))
	{
		Folder.LeftChopInline(1);
	}
	FString Filename;
	if (!FPackageName::TryConvertLongPackageNameToFilename(Folder, Filename))
	{
		UE_LOG(LogEditorScripting, Error, TEXT("MakeDirectory. '%s' is not a content folder."), *DirectoryPath);
		return false;
	}
	if (!IFileManager::Get().MakeDirectory(*Filename, true))
	{
		return false;
	}
	FAssetRegistryModule::GetRegistry().AddPath(Folder);
	return true;
}

TArray<FString> UEditorAssetLibrary::ListAssets(const FString& DirectoryPath, bool bRecursive, bool bIncludeFolder)
{
	TArray<FString> Result;
	FString Folder = DirectoryPath;
	while (Folder.Len() > 1 && Folder.EndsWith(TEXT("/")))
	{
		Folder.LeftChopInline(1);
	}
	IAssetRegistry& Registry = FAssetRegistryModule::GetRegistry();
	if (bIncludeFolder)
	{
		TArray<FString> SubPaths;
		Registry.GetSubPaths(Folder, SubPaths, bRecursive);
		for (const FString& SubPath : SubPaths)
		{
			Result.Add(SubPath + TEXT("/"));
		}
	}
	TArray<FAssetData> Assets;
	Registry.GetAssetsByPath(FName(*Folder), Assets, bRecursive);
	for (const FAssetData& Asset : Assets)
	{
		Result.Add(Asset.GetObjectPathString());
	}
	return Result;
}
