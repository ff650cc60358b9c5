// The "AssetTools" module.
#pragma once

#include "CoreMinimal.h"
#include "IAssetTools.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

class ASSETTOOLS_API FAssetToolsModule : public IModuleInterface
{
public:
	virtual IAssetTools& Get() const { return IAssetTools::Get(); }

	static FAssetToolsModule& GetModule() { return FModuleManager::LoadModuleChecked<FAssetToolsModule>(TEXT("AssetTools")); }
};
