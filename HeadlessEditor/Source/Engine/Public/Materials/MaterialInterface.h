// UMaterialInterface: the base of materials and material instances (a shell).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMaterialInterface : public UObject
{
	DECLARE_CLASS(UMaterialInterface, UObject)

public:
	UMaterialInterface() = default;
	explicit UMaterialInterface(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
