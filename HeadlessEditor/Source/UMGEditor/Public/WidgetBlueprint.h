// UWidgetBlueprint: a Widget Blueprint asset (its widget tree comes with the widget work).
#pragma once

#include "CoreMinimal.h"
#include "BaseWidgetBlueprint.h"

UCLASS(BlueprintType)
class UMGEDITOR_API UWidgetBlueprint : public UBaseWidgetBlueprint
{
	DECLARE_CLASS(UWidgetBlueprint, UBaseWidgetBlueprint)

public:
	UWidgetBlueprint() = default;
	explicit UWidgetBlueprint(const FObjectInitializer& ObjectInitializer) : UBaseWidgetBlueprint(ObjectInitializer) {}
};
