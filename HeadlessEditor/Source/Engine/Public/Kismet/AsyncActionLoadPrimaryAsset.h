// Async actions of the asset manager (loading primary assets, changing their bundles).
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "AsyncActionLoadPrimaryAsset.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnPrimaryAssetBundlesChanged);

UCLASS(Abstract)
class ENGINE_API UAsyncActionLoadPrimaryAssetBase : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()
};

UCLASS()
class ENGINE_API UAsyncActionChangePrimaryAssetBundles : public UAsyncActionLoadPrimaryAssetBase
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, meta = (BlueprintInternalUseOnly = "true", Category = "AssetManager", AutoCreateRefTerm = "NewBundles,OldBundles", WorldContext = "WorldContextObject"))
	static UAsyncActionChangePrimaryAssetBundles* AsyncChangeBundleStateForMatchingPrimaryAssets(UObject* WorldContextObject, const TArray<FName>& NewBundles, const TArray<FName>& OldBundles);

	UPROPERTY(BlueprintAssignable)
	FOnPrimaryAssetBundlesChanged Completed;
};
