// UStaticMesh: a static mesh asset (a shell; mesh data comes with its own asset work).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "StaticMesh.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UStaticMesh() = default;
	explicit UStaticMesh(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};
