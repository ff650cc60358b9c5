// UArrowComponent: an arrow that shows a direction in the editor.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ArrowComponent.generated.h"

/** A simple arrow rendered using lines. Useful for indicating which way an object is facing. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UArrowComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	explicit UArrowComponent(const FObjectInitializer& ObjectInitializer);

	/** Color to draw arrow */
	UPROPERTY(Interp, BlueprintReadOnly, Category = ArrowComponent)
	FColor ArrowColor = FColor(255, 0, 0, 255);

	/** Relative size to scale drawn arrow by */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ArrowComponent)
	float ArrowSize = 1.0f;

	/** Total length of drawn arrow including head */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ArrowComponent)
	float ArrowLength = 80.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ArrowComponent)
	float ScreenSize = 0.0025f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ArrowComponent)
	bool bIsScreenSizeScaled = false;

	// Draw the arrow as a sprite in editor views.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ArrowComponent)
	bool bTreatAsASprite = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ArrowComponent)
	bool bUseInEditorScaling = true;

	UFUNCTION(BlueprintCallable, Category = "Components|Arrow")
	void SetArrowColor(FLinearColor NewColor) { ArrowColor = NewColor.ToFColor(true); }
};
