// UMovieSceneSequence: the base of sequences (level sequences, widget animations); their data is a
// UMovieScene (MovieScene.h).
#pragma once

#include "CoreMinimal.h"
#include "MovieSceneSignedObject.h"
#include "MovieSceneSequence.generated.h"

UCLASS(Abstract, BlueprintType, MinimalAPI)
class UMovieSceneSequence : public UMovieSceneSignedObject
{
	GENERATED_BODY()

public:
	UMovieSceneSequence() = default;
	explicit UMovieSceneSequence(const FObjectInitializer& ObjectInitializer) : UMovieSceneSignedObject(ObjectInitializer) {}
};
