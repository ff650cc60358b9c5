// UEditorUtilityBlueprint: a Blueprint that runs as an editor tool (Editor Utility Blueprint).
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "EditorUtilityBlueprint.generated.h"

UCLASS()
class BLUTILITY_API UEditorUtilityBlueprint : public UBlueprint
{
	GENERATED_BODY()

public:
	UEditorUtilityBlueprint() = default;
	explicit UEditorUtilityBlueprint(const FObjectInitializer& ObjectInitializer) : UBlueprint(ObjectInitializer) {}
};
