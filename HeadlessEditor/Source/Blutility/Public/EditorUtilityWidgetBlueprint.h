// UEditorUtilityWidgetBlueprint: a Widget Blueprint that runs as an editor tool.
#pragma once

#include "CoreMinimal.h"
#include "WidgetBlueprint.h"

UCLASS()
class BLUTILITY_API UEditorUtilityWidgetBlueprint : public UWidgetBlueprint
{
	DECLARE_CLASS(UEditorUtilityWidgetBlueprint, UWidgetBlueprint)

public:
	UEditorUtilityWidgetBlueprint() = default;
	explicit UEditorUtilityWidgetBlueprint(const FObjectInitializer& ObjectInitializer) : UWidgetBlueprint(ObjectInitializer) {}
};
