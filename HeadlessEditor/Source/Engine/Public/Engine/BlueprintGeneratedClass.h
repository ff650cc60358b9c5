// UBlueprintGeneratedClass: the class a Blueprint generates.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "BlueprintGeneratedClass.generated.h"

UCLASS()
class ENGINE_API UBlueprintGeneratedClass : public UClass
{
	GENERATED_BODY()

public:
	UBlueprintGeneratedClass() = default;
	explicit UBlueprintGeneratedClass(const FObjectInitializer& ObjectInitializer) : UClass(ObjectInitializer) {}
};
