// UTextRenderComponent: text drawn in the world.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

class UFont;
class UMaterialInterface;

UENUM()
enum EHorizTextAligment : int
{
	EHTA_Left UMETA(DisplayName = "Left"),
	EHTA_Center UMETA(DisplayName = "Center"),
	EHTA_Right UMETA(DisplayName = "Right"),
};
DECLARE_ENUM(EHorizTextAligment)

UENUM()
enum EVerticalTextAligment : int
{
	EVRTA_TextTop UMETA(DisplayName = "Text Top"),
	EVRTA_TextCenter UMETA(DisplayName = "Text Center"),
	EVRTA_TextBottom UMETA(DisplayName = "Text Bottom"),
	EVRTA_QuadTop UMETA(DisplayName = "Quad Top"),
};
DECLARE_ENUM(EVerticalTextAligment)

UCLASS(BlueprintType)
class ENGINE_API UTextRenderComponent : public UPrimitiveComponent
{
	DECLARE_CLASS(UTextRenderComponent, UPrimitiveComponent)

public:
	explicit UTextRenderComponent(const FObjectInitializer& ObjectInitializer);

	/** The text to show. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	FText Text;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	TObjectPtr<UMaterialInterface> TextMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	TObjectPtr<UFont> Font;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	TEnumAsByte<EHorizTextAligment> HorizontalAlignment = EHTA_Left;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	TEnumAsByte<EVerticalTextAligment> VerticalAlignment = EVRTA_TextBottom;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	FColor TextRenderColor = FColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	float XScale = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	float YScale = 1.0f;

	/** Height of the text in world units. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	float WorldSize = 26.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	float HorizSpacingAdjust = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text)
	float VertSpacingAdjust = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, AdvancedDisplay, Category = Text)
	bool bAlwaysRenderAsText = false;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|TextRender")
	void SetText(const FText& Value) { Text = Value; }

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|TextRender")
	void SetWorldSize(float Value) { WorldSize = Value; }
};
