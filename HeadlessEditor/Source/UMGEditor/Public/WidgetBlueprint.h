// UWidgetBlueprint: a Widget Blueprint asset (its widget tree comes with the widget work).
#pragma once

#include "CoreMinimal.h"
#include "BaseWidgetBlueprint.h"
#include "WidgetBlueprint.generated.h"

UCLASS()
class UMGEDITOR_API UWidgetBlueprint : public UBaseWidgetBlueprint
{
	GENERATED_BODY()

public:
	UWidgetBlueprint() = default;
	explicit UWidgetBlueprint(const FObjectInitializer& ObjectInitializer) : UBaseWidgetBlueprint(ObjectInitializer) {}
};
