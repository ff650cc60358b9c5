// UMovieSceneColorTrack: a property track of a colour property (its sections are UMovieSceneColorSection).
#pragma once

#include "CoreMinimal.h"
#include "Tracks/MovieScenePropertyTrack.h"
#include "MovieSceneColorTrack.generated.h"

UCLASS(MinimalAPI)
class UMovieSceneColorTrack : public UMovieScenePropertyTrack
{
	GENERATED_BODY()

public:
	UMovieSceneColorTrack() = default;
	explicit UMovieSceneColorTrack(const FObjectInitializer& ObjectInitializer) : UMovieScenePropertyTrack(ObjectInitializer) {}

	MOVIESCENETRACKS_API virtual UMovieSceneSection* CreateNewSection() override;
};
