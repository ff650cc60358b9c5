// "Create Widget": makes a widget of the class on its Class pin (UWidgetBlueprintLibrary::Create).
#pragma once

#include "CoreMinimal.h"
#include "K2Node_ConstructObjectFromClass.h"
#include "K2Node_CreateWidget.generated.h"

UCLASS()
class UMGEDITOR_API UK2Node_CreateWidget : public UK2Node_ConstructObjectFromClass
{
	GENERATED_BODY()

public:
	UK2Node_CreateWidget() = default;
	explicit UK2Node_CreateWidget(const FObjectInitializer& ObjectInitializer) : UK2Node_ConstructObjectFromClass(ObjectInitializer) {}

	virtual FText GetBaseNodeTitle() const override { return FText::FromString(TEXT("Create Widget")); }
	virtual FString GetNodeTitlePrefix() const override { return TEXT("Create"); }
};
