// UMovieScenePropertyTrack: a track that animates one property of its bound object.
#pragma once

#include "CoreMinimal.h"
#include "MovieScenePropertyBinding.h"
#include "MovieSceneTrack.h"
#include "MovieScenePropertyTrack.generated.h"

class UMovieSceneSection;

UCLASS(Abstract, MinimalAPI)
class UMovieScenePropertyTrack : public UMovieSceneTrack
{
	GENERATED_BODY()

public:
	UMovieScenePropertyTrack() = default;
	explicit UMovieScenePropertyTrack(const FObjectInitializer& ObjectInitializer) : UMovieSceneTrack(ObjectInitializer) {}

	/** Sets the property this track animates. */
	void SetPropertyNameAndPath(FName InPropertyName, const FString& InPropertyPath) { PropertyBinding = FMovieScenePropertyBinding(InPropertyName, InPropertyPath); }

	FName GetPropertyName() const { return PropertyBinding.PropertyName; }
	FName GetPropertyPath() const { return PropertyBinding.PropertyPath; }

	virtual const TArray<UMovieSceneSection*>& GetAllSections() const override { return reinterpret_cast<const TArray<UMovieSceneSection*>&>(Sections); }
	virtual void AddSection(UMovieSceneSection& Section) override { Sections.Add(&Section); }

protected:
	/** The property binding of this track. */
	UPROPERTY()
	FMovieScenePropertyBinding PropertyBinding;

	/** All the sections in this track. */
	UPROPERTY()
	TArray<TObjectPtr<UMovieSceneSection>> Sections;
};
