// UBaseWidgetBlueprint: the common base of widget Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "BaseWidgetBlueprint.generated.h"

UCLASS(Abstract)
class UMGEDITOR_API UBaseWidgetBlueprint : public UBlueprint
{
	GENERATED_BODY()

public:
	UBaseWidgetBlueprint() = default;
	explicit UBaseWidgetBlueprint(const FObjectInitializer& ObjectInitializer) : UBlueprint(ObjectInitializer) {}
};
