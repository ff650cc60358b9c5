// UMovieSceneFloatSection: the keys of an animated float property.
#pragma once

#include "CoreMinimal.h"
#include "Channels/MovieSceneFloatChannel.h"
#include "MovieSceneSection.h"
#include "MovieSceneFloatSection.generated.h"

UCLASS(MinimalAPI)
class UMovieSceneFloatSection : public UMovieSceneSection
{
	GENERATED_BODY()

public:
	UMovieSceneFloatSection() = default;
	explicit UMovieSceneFloatSection(const FObjectInitializer& ObjectInitializer) : UMovieSceneSection(ObjectInitializer) {}

	const FMovieSceneFloatChannel& GetChannel() const { return FloatCurve; }
	FMovieSceneFloatChannel& GetChannel() { return FloatCurve; }

protected:
	/** Float data */
	UPROPERTY()
	FMovieSceneFloatChannel FloatCurve;
};
