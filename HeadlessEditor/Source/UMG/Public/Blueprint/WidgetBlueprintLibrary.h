// UWidgetBlueprintLibrary: Blueprint functions of widgets (creating them, painting). Declared for
// their reflection: nothing runs Blueprint code here.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "Blueprint/UserWidget.h"
#include "WidgetBlueprintLibrary.generated.h"

class APlayerController;
class USlateBrushAsset;

UCLASS(MinimalAPI)
class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// What a "Create Widget" node calls.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, meta = (WorldContext = "WorldContextObject", BlueprintInternalUseOnly = "true"), Category = "Widget")
	static UMG_API UUserWidget* Create(UObject* WorldContextObject, TSubclassOf<UUserWidget> WidgetType, APlayerController* OwningPlayer);

	UFUNCTION(BlueprintCallable, Category = "Painting")
	static UMG_API void DrawBox(UPARAM(ref) FPaintContext& Context, FVector2D Position, FVector2D Size, USlateBrushAsset* Brush, FLinearColor Tint = FLinearColor::White);
};
