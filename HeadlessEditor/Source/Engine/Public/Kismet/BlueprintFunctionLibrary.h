// UBlueprintFunctionLibrary: base of classes that only hold static functions for Blueprints and Python.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BlueprintFunctionLibrary.generated.h"

UCLASS(Abstract)
class ENGINE_API UBlueprintFunctionLibrary : public UObject
{
	GENERATED_BODY()

public:
	UBlueprintFunctionLibrary() = default;
	explicit UBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
