// UMovieSceneFloatTrack: a property track of a float property (its sections are UMovieSceneFloatSection).
#pragma once

#include "CoreMinimal.h"
#include "Tracks/MovieScenePropertyTrack.h"
#include "MovieSceneFloatTrack.generated.h"

UCLASS(MinimalAPI)
class UMovieSceneFloatTrack : public UMovieScenePropertyTrack
{
	GENERATED_BODY()

public:
	UMovieSceneFloatTrack() = default;
	explicit UMovieSceneFloatTrack(const FObjectInitializer& ObjectInitializer) : UMovieScenePropertyTrack(ObjectInitializer) {}

	MOVIESCENETRACKS_API virtual UMovieSceneSection* CreateNewSection() override;
};
