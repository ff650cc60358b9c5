// UBlueprintCore: the part of a Blueprint that exists at run time (its generated class).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "BlueprintCore.generated.h"

UCLASS()
class ENGINE_API UBlueprintCore : public UObject
{
	GENERATED_BODY()

public:
	UBlueprintCore() = default;
	explicit UBlueprintCore(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	// The class this Blueprint generates ("<Name>_C" in the Blueprint's package).
	UPROPERTY(TextExportTransient, AssetRegistrySearchable)
	TSubclassOf<UObject> GeneratedClass;

	// The class used while editing (not written to asset files).
	UPROPERTY(Transient, NonPIEDuplicateTransient)
	TSubclassOf<UObject> SkeletonGeneratedClass;
};
