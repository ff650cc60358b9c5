// UTextRenderComponent: text drawn in the world.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "TextRenderComponent.generated.h"

class UFont;
class UMaterialInterface;

UENUM()
enum EHorizTextAligment : int
{
	EHTA_Left UMETA(DisplayName = Left),
	EHTA_Center UMETA(DisplayName = Center),
	EHTA_Right UMETA(DisplayName = Right),
};

UENUM()
enum EVerticalTextAligment : int
{
	EVRTA_TextTop UMETA(DisplayName = "Text Top"),
	EVRTA_TextCenter UMETA(DisplayName = "Text Center"),
	EVRTA_TextBottom UMETA(DisplayName = "Text Bottom"),
	EVRTA_QuadTop UMETA(DisplayName = "Quad Top"),
};

/** Renders text in the world with given font. Contains usual font related attributes such as Scale, Alignment, Color etc. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UTextRenderComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	explicit UTextRenderComponent(const FObjectInitializer& ObjectInitializer);

	/** Text content, can be multi line using <br> as line separator */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Text, meta = (MultiLine = true))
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

	/** Vertical size of the fonts largest character in world units. Transform, XScale and YScale will affect final size. */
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
