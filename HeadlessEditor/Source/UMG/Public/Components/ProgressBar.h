// UProgressBar: a bar that fills to show progress.
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateTypes.h"
#include "Components/Widget.h"
#include "Widgets/Notifications/SProgressBar.h"
#include "ProgressBar.generated.h"

UCLASS()
class UMG_API UProgressBar : public UWidget
{
	GENERATED_BODY()

public:
	UProgressBar() = default;
	explicit UProgressBar(const FObjectInitializer& ObjectInitializer) : UWidget(ObjectInitializer) {}

	/** The progress bar style */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Style", meta = (DisplayName = "Style"))
	FProgressBarStyle WidgetStyle;

	/** Used to determine the fill position of the progress bar ranging 0..1 */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Progress, meta = (UIMin = "0", UIMax = "1"))
	float Percent = 0.0f;

	/** A bindable delegate to allow logic to drive the percent of the progress bar */
	UPROPERTY()
	FGetFloat PercentDelegate;

	/** Defines the direction in which the progress bar fills */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Progress)
	TEnumAsByte<EProgressBarFillType::Type> BarFillType = EProgressBarFillType::LeftToRight;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Progress)
	bool bIsMarquee = false;

	/** A bonus distance from the edge of the bar that is always filled */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Progress)
	FVector2D BorderPadding = FVector2D(0.0, 0.0);

	/** Fill Color and Opacity */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	FLinearColor FillColorAndOpacity = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** A bindable delegate for the fill color and opacity */
	UPROPERTY()
	FGetLinearColor FillColorAndOpacityDelegate;

	/** Sets the current value of the ProgressBar. */
	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetPercent(float InPercent) { Percent = InPercent; }

	/** Gets the current value of the ProgressBar. */
	UFUNCTION(BlueprintCallable, Category = "Progress")
	float GetPercent() const { return Percent; }

	/** Sets the fill color of the progress bar. */
	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetFillColorAndOpacity(FLinearColor InColor) { FillColorAndOpacity = InColor; }

	/** Sets the progress bar to show as a marquee. */
	UFUNCTION(BlueprintCallable, Category = "Progress")
	void SetIsMarquee(bool InbIsMarquee) { bIsMarquee = InbIsMarquee; }
};
