// UWidgetBlueprintGeneratedClass: the class a Widget Blueprint generates.
#pragma once

#include "CoreMinimal.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "WidgetBlueprintGeneratedClass.generated.h"

UCLASS()
class UMG_API UWidgetBlueprintGeneratedClass : public UBlueprintGeneratedClass
{
	GENERATED_BODY()

public:
	UWidgetBlueprintGeneratedClass() = default;
	explicit UWidgetBlueprintGeneratedClass(const FObjectInitializer& ObjectInitializer) : UBlueprintGeneratedClass(ObjectInitializer) {}
};
