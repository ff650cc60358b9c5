// UMaterialInterface: the base of materials and material instances (a shell).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialInterface.generated.h"

UCLASS(Abstract)
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	UMaterialInterface() = default;
	explicit UMaterialInterface(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
