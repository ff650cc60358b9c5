// UMovieSceneSection: a stretch of a track that holds the keys of its channels.
#pragma once

#include "CoreMinimal.h"
#include "MovieSceneSignedObject.h"
#include "MovieSceneSection.generated.h"

UCLASS(Abstract, MinimalAPI)
class UMovieSceneSection : public UMovieSceneSignedObject
{
	GENERATED_BODY()

public:
	UMovieSceneSection() = default;
	explicit UMovieSceneSection(const FObjectInitializer& ObjectInitializer) : UMovieSceneSignedObject(ObjectInitializer) {}
};
