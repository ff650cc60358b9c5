// UWidgetBlueprintGeneratedClass: the class a Widget Blueprint generates.
#pragma once

#include "CoreMinimal.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "WidgetBlueprintGeneratedClass.generated.h"

/** What a property binding reads: a function of the widget's class, or a property. */
UENUM()
enum class EBindingKind : uint8
{
	Function,
	Property,
};

UCLASS()
class UMG_API UWidgetBlueprintGeneratedClass : public UBlueprintGeneratedClass
{
	GENERATED_BODY()

public:
	UWidgetBlueprintGeneratedClass() = default;
	explicit UWidgetBlueprintGeneratedClass(const FObjectInitializer& ObjectInitializer) : UBlueprintGeneratedClass(ObjectInitializer) {}
};
