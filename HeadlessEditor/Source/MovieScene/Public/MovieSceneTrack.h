// UMovieSceneTrack: what a binding of a sequence animates (a property, a transform, ...).
#pragma once

#include "CoreMinimal.h"
#include "MovieSceneSignedObject.h"
#include "MovieSceneTrack.generated.h"

class UMovieSceneSection;

UCLASS(Abstract, MinimalAPI)
class UMovieSceneTrack : public UMovieSceneSignedObject
{
	GENERATED_BODY()

public:
	UMovieSceneTrack() = default;
	explicit UMovieSceneTrack(const FObjectInitializer& ObjectInitializer) : UMovieSceneSignedObject(ObjectInitializer) {}

	/** The sections of the track. */
	virtual const TArray<UMovieSceneSection*>& GetAllSections() const;

	/** Makes a new section of the track's kind (added with AddSection). */
	virtual UMovieSceneSection* CreateNewSection() { return nullptr; }
	virtual void AddSection(UMovieSceneSection& Section) {}
};
