// UBaseWidgetBlueprint: the common base of widget Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"

UCLASS(Abstract)
class UMGEDITOR_API UBaseWidgetBlueprint : public UBlueprint
{
	DECLARE_CLASS(UBaseWidgetBlueprint, UBlueprint)

public:
	UBaseWidgetBlueprint() = default;
	explicit UBaseWidgetBlueprint(const FObjectInitializer& ObjectInitializer) : UBlueprint(ObjectInitializer) {}
};
