#include "IAssetTools.h"
#include "AssetToolsModule.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "Factories/Factory.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectGlobals.h"
#include "Headless/ClassRegistration.h"

DEFINE_LOG_CATEGORY_STATIC(LogAssetTools, Log, All);

IMPLEMENT_MODULE(FAssetToolsModule, AssetTools)

namespace AssetTools
{
	/** The package name with each character a package name cannot hold replaced by '_'. */
	static FString SanitizePackageName(FString Name)
	{
		for (TCHAR& Char : Name)
		{
			if (FCString::Strchr(TEXT("\\:*?\"<>|' ,.&!~\n\r\t@#"), Char) != nullptr)
			{
				Char = TCHAR('_');
			}
		}
		return Name;
	}
}

IAssetTools& IAssetTools::Get()
{
	return *UAssetToolsHelpers::GetAssetTools();
}

UAssetToolsImpl* UAssetToolsHelpers::GetAssetTools()
{
	// Held for the life of the editor, as the asset tools module holds its object.
	static TStrongObjectPtr<UAssetToolsImpl>* Instance = new TStrongObjectPtr<UAssetToolsImpl>();
	if (UAssetToolsImpl* Existing = Instance->Get(); IsValid(Existing))
	{
		return Existing;
	}
	UAssetToolsImpl* Tools = NewObject<UAssetToolsImpl>(GetTransientPackage(), UAssetToolsImpl::StaticClass(), FName(TEXT("AssetTools")), RF_Transient);
	Instance->Reset(Tools);
	return Tools;
}

UObject* UAssetToolsImpl::CreateAsset(const FString& AssetName, const FString& PackagePath, UClass* AssetClass, UFactory* Factory, FName CallingContext)
{
	if (Factory == nullptr)
	{
		UE_LOG(LogAssetTools, Warning, TEXT("CreateAsset: no factory given for %s/%s"), *PackagePath, *AssetName);
		return nullptr;
	}
	UClass* ClassToUse = AssetClass ? AssetClass : Factory->GetSupportedClass();
	if (ClassToUse == nullptr)
	{
		UE_LOG(LogAssetTools, Warning, TEXT("CreateAsset: the factory %s has no supported class"), *Factory->GetName());
		return nullptr;
	}

	FString Folder = PackagePath;
	while (Folder.Len() > 1 && Folder.EndsWith(TEXT("/")))
	{
		Folder.LeftChopInline(1);
	}
	// As the editor does, the package name is cleaned (characters a package name cannot hold become
	// '_') while the asset keeps the name it was given: "My BP" is /Game/F/My_BP.My BP.
	const FString PackageName = AssetTools::SanitizePackageName(Folder + TEXT("/") + AssetName);
	FText Reason;
	if (AssetName.IsEmpty() || AssetName.Contains(TEXT("/")) || AssetName.Contains(TEXT(".")) || !FPackageName::IsValidLongPackageName(PackageName, false, &Reason))
	{
		UE_LOG(LogAssetTools, Warning, TEXT("CreateAsset: '%s' is not a valid asset path%s%s"), *PackageName,
			Reason.IsEmpty() ? TEXT("") : TEXT(": "), *Reason.ToString());
		return nullptr;
	}

	const FString ObjectPath = PackageName + TEXT(".") + AssetName;
	const bool bInMemory = StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath) != nullptr;
	const bool bOnDisk = FPackageName::DoesPackageExist(PackageName);
	if (bInMemory || bOnDisk)
	{
		UE_LOG(LogAssetTools, Warning, TEXT("CreateAsset: an asset already exists at %s"), *ObjectPath);
		return nullptr;
	}

	UPackage* Package = CreatePackage(*PackageName);
	UObject* NewAsset = Factory->FactoryCreateNew(ClassToUse, Package, FName(*AssetName), RF_Public | RF_Standalone | RF_Transactional, nullptr, nullptr, CallingContext);
	if (NewAsset == nullptr)
	{
		UE_LOG(LogAssetTools, Warning, TEXT("CreateAsset: the factory %s did not make %s"), *Factory->GetClass()->GetName(), *ObjectPath);
		return nullptr;
	}
	FAssetRegistryModule::AssetCreated(NewAsset);
	NewAsset->MarkPackageDirty();
	return NewAsset;
}
