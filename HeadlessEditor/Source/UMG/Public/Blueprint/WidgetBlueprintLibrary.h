// UWidgetBlueprintLibrary: Blueprint functions of widgets (creating them, painting). Declared for
// their reflection: nothing runs Blueprint code here.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "Blueprint/UserWidget.h"
#include "Engine/EngineBaseTypes.h"
#include "Styling/SlateBrush.h"
#include "WidgetBlueprintLibrary.generated.h"

class APlayerController;
class UMaterialInterface;
class USlateBrushAsset;
class UTexture2D;
class UWidget;

UCLASS(MinimalAPI)
class UWidgetBlueprintLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// What a "Create Widget" node calls.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, meta = (WorldContext = "WorldContextObject", BlueprintInternalUseOnly = "true"), Category = "Widget")
	static UMG_API UUserWidget* Create(UObject* WorldContextObject, TSubclassOf<UUserWidget> WidgetType, APlayerController* OwningPlayer);

	/** Setup an input mode that allows only the UI to respond to user input. */
	UFUNCTION(BlueprintCallable, Category = "Input", meta = (DisplayName = "Set Input Mode UI Only"))
	static UMG_API void SetInputMode_UIOnlyEx(APlayerController* PlayerController, UWidget* InWidgetToFocus = nullptr, EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock, const bool bFlushInput = false);

	/** Setup an input mode that allows only the UI to respond to user input, and if the UI doesn't handle it player input / player controller gets a chance. */
	UFUNCTION(BlueprintCallable, Category = "Input", meta = (DisplayName = "Set Input Mode Game And UI"))
	static UMG_API void SetInputMode_GameAndUIEx(APlayerController* PlayerController, UWidget* InWidgetToFocus = nullptr, EMouseLockMode InMouseLockMode = EMouseLockMode::DoNotLock, bool bHideCursorDuringCapture = true, const bool bFlushInput = false);

	/** Setup an input mode that allows only player input / player controller to respond to user input. */
	UFUNCTION(BlueprintCallable, Category = "Input")
	static UMG_API void SetInputMode_GameOnly(APlayerController* PlayerController, const bool bFlushInput = false);

	/** Gives focus back to the game viewport. */
	UFUNCTION(BlueprintCallable, Category = "Input")
	static UMG_API void SetFocusToGameViewport();

	/** Find all widgets of a certain class. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Widget", meta = (WorldContext = "WorldContextObject", DeterminesOutputType = "WidgetClass", DynamicOutputParam = "FoundWidgets"))
	static UMG_API void GetAllWidgetsOfClass(UObject* WorldContextObject, TArray<UUserWidget*>& FoundWidgets, TSubclassOf<UUserWidget> WidgetClass, bool TopLevelOnly = true);

	/** Creates a Slate Brush from a Texture2D */
	UFUNCTION(BlueprintPure, Category = "Widget|Brush")
	static UMG_API FSlateBrush MakeBrushFromTexture(UTexture2D* Texture, int32 Width = 0, int32 Height = 0);

	/** Creates a Slate Brush from a Material. */
	UFUNCTION(BlueprintPure, Category = "Widget|Brush")
	static UMG_API FSlateBrush MakeBrushFromMaterial(UMaterialInterface* Material, int32 Width = 32, int32 Height = 32);

	/** Creates a Slate Brush that will not draw anything. */
	UFUNCTION(BlueprintPure, Category = "Widget|Brush")
	static UMG_API FSlateBrush NoResourceBrush();

	/** Gets the resource object on a brush. */
	UFUNCTION(BlueprintPure, Category = "Widget|Brush")
	static UMG_API UObject* GetBrushResource(const FSlateBrush& Brush);

	UFUNCTION(BlueprintCallable, Category = "Painting")
	static UMG_API void DrawBox(UPARAM(ref) FPaintContext& Context, FVector2D Position, FVector2D Size, USlateBrushAsset* Brush, FLinearColor Tint = FLinearColor::White);
};
