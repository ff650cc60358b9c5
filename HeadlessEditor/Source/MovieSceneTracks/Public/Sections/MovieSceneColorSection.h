// UMovieSceneColorSection: the keys of an animated colour property, one channel per component.
#pragma once

#include "CoreMinimal.h"
#include "Channels/MovieSceneFloatChannel.h"
#include "MovieSceneSection.h"
#include "MovieSceneColorSection.generated.h"

UCLASS(MinimalAPI)
class UMovieSceneColorSection : public UMovieSceneSection
{
	GENERATED_BODY()

public:
	UMovieSceneColorSection() = default;
	explicit UMovieSceneColorSection(const FObjectInitializer& ObjectInitializer) : UMovieSceneSection(ObjectInitializer) {}

	const FMovieSceneFloatChannel& GetRedChannel() const { return RedCurve; }
	const FMovieSceneFloatChannel& GetGreenChannel() const { return GreenCurve; }
	const FMovieSceneFloatChannel& GetBlueChannel() const { return BlueCurve; }
	const FMovieSceneFloatChannel& GetAlphaChannel() const { return AlphaCurve; }

	/** Adds a key of the whole colour (one key in each channel). */
	void AddColorKey(FFrameNumber InTime, const FLinearColor& InColor)
	{
		RedCurve.AddKey(InTime, InColor.R);
		GreenCurve.AddKey(InTime, InColor.G);
		BlueCurve.AddKey(InTime, InColor.B);
		AlphaCurve.AddKey(InTime, InColor.A);
	}

protected:
	/** Red curve data */
	UPROPERTY()
	FMovieSceneFloatChannel RedCurve;

	/** Green curve data */
	UPROPERTY()
	FMovieSceneFloatChannel GreenCurve;

	/** Blue curve data */
	UPROPERTY()
	FMovieSceneFloatChannel BlueCurve;

	/** Alpha curve data */
	UPROPERTY()
	FMovieSceneFloatChannel AlphaCurve;
};
