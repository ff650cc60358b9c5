// UEditorUtilityWidgetBlueprint: a Widget Blueprint that runs as an editor tool.
#pragma once

#include "CoreMinimal.h"
#include "WidgetBlueprint.h"
#include "EditorUtilityWidgetBlueprint.generated.h"

UCLASS()
class BLUTILITY_API UEditorUtilityWidgetBlueprint : public UWidgetBlueprint
{
	GENERATED_BODY()

public:
	UEditorUtilityWidgetBlueprint() = default;
	explicit UEditorUtilityWidgetBlueprint(const FObjectInitializer& ObjectInitializer) : UWidgetBlueprint(ObjectInitializer) {}
};
