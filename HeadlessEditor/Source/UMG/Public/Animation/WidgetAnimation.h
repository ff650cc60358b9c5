// UWidgetAnimation: an animation of a Widget Blueprint (a sequence over its widgets).
#pragma once

#include "CoreMinimal.h"
#include "Animation/WidgetAnimationBinding.h"
#include "MovieSceneSequence.h"
#include "WidgetAnimation.generated.h"

class UMovieScene;

UCLASS(BlueprintType, MinimalAPI)
class UWidgetAnimation : public UMovieSceneSequence
{
	GENERATED_BODY()

public:
	UWidgetAnimation() = default;
	explicit UWidgetAnimation(const FObjectInitializer& ObjectInitializer) : UMovieSceneSequence(ObjectInitializer) {}

	/** Pointer to the movie scene that controls this animation. */
	UPROPERTY()
	TObjectPtr<UMovieScene> MovieScene;

	/** The widgets the movie scene's bindings animate. */
	UPROPERTY()
	TArray<FWidgetAnimationBinding> AnimationBindings;

	/** The name shown in the animation list (the object's name carries an "_INST" suffix). */
	UPROPERTY()
	FString DisplayLabel;

	/** Get the start time of this animation. */
	UFUNCTION(BlueprintCallable, Category = "Animation")
	float GetStartTime() const { return 0.0f; }

	/** Get the end time of this animation. */
	UFUNCTION(BlueprintCallable, Category = "Animation")
	float GetEndTime() const { return 0.0f; }
};
