// The "AssetRegistry" module.
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "AssetRegistry/IAssetRegistry.h"

class ASSETREGISTRY_API FAssetRegistryModule : public IModuleInterface
{
public:
	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	virtual IAssetRegistry& Get() const { return IAssetRegistry::GetChecked(); }
	static IAssetRegistry& GetRegistry() { return IAssetRegistry::GetChecked(); }

	static void AssetCreated(UObject* NewAsset) { IAssetRegistry::GetChecked().AssetCreated(NewAsset); }
	static void AssetDeleted(UObject* DeletedAsset) { IAssetRegistry::GetChecked().AssetDeleted(DeletedAsset); }
	static void AssetRenamed(const UObject* RenamedAsset, const FString& OldObjectPath) { IAssetRegistry::GetChecked().AssetRenamed(RenamedAsset, OldObjectPath); }
};
