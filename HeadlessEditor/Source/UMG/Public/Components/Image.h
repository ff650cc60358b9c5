// UImage: a widget that shows a brush (a texture, material or plain colour).
#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Styling/SlateBrush.h"
#include "Image.generated.h"

class UTexture2D;
class UMaterialInterface;

UCLASS()
class UMG_API UImage : public UWidget
{
	GENERATED_BODY()

public:
	UImage() = default;
	explicit UImage(const FObjectInitializer& ObjectInitializer) : UWidget(ObjectInitializer) {}

	/** Image to draw */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	FSlateBrush Brush;

	/** A bindable delegate for the Image. */
	UPROPERTY()
	FGetSlateBrush BrushDelegate;

	/** Color and opacity */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance, meta = (sRGB = "true"))
	FLinearColor ColorAndOpacity = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** A bindable delegate for the ColorAndOpacity. */
	UPROPERTY()
	FGetLinearColor ColorAndOpacityDelegate;

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrush(const FSlateBrush& InBrush) { Brush = InBrush; }

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetOpacity(float InOpacity) { ColorAndOpacity.A = InOpacity; }

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushTintColor(FSlateColor TintColor) { Brush.TintColor = TintColor; }

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetBrushResourceObject(UObject* ResourceObject) { Brush.SetResourceObject(ResourceObject); }

	UFUNCTION(BlueprintCallable, Category = "Appearance")
	void SetDesiredSizeOverride(FVector2D DesiredSize) { Brush.SetImageSize(DesiredSize); }

	/** Sets the Brush to the specified Material. */
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	virtual void SetBrushFromMaterial(UMaterialInterface* Material);

	/** Sets the Brush to the specified Texture. */
	UFUNCTION(BlueprintCallable, Category = "Appearance")
	virtual void SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize = false);
};
