// UEditorUtilityWidget: the base class of Editor Utility Widgets (widgets that run in the editor).
#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "EditorUtilityWidget.generated.h"

UCLASS(Abstract, config = Editor)
class BLUTILITY_API UEditorUtilityWidget : public UUserWidget
{
	GENERATED_BODY()
};
