// UBlueprintGeneratedClass: the class a Blueprint generates.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

UCLASS()
class ENGINE_API UBlueprintGeneratedClass : public UClass
{
	DECLARE_CLASS(UBlueprintGeneratedClass, UClass)

public:
	UBlueprintGeneratedClass() = default;
	explicit UBlueprintGeneratedClass(const FObjectInitializer& ObjectInitializer) : UClass(ObjectInitializer) {}
};
