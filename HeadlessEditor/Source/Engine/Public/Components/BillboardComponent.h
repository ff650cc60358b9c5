// UBillboardComponent: a sprite that always faces the camera (editor icons).
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "BillboardComponent.generated.h"

class UTexture2D;

/** A 2d texture that will be rendered always facing the camera. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UBillboardComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	explicit UBillboardComponent(const FObjectInitializer& ObjectInitializer);

	// The sprite texture.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Sprite)
	TObjectPtr<UTexture2D> Sprite;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Sprite)
	bool bIsScreenSizeScaled = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Sprite)
	float ScreenSize = 0.0025f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Sprite)
	float U = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Sprite)
	float UL = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Sprite)
	float V = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Sprite)
	float VL = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Sprite)
	float OpacityMaskRefVal = 0.5f;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Sprite")
	void SetSprite(UTexture2D* NewSprite) { Sprite = NewSprite; }
};
