// FMovieSceneBinding: the tracks of one object a sequence animates (found by its possessable's id).
#pragma once

#include "CoreMinimal.h"
#include "Misc/Guid.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "MovieSceneBinding.generated.h"

class UMovieSceneTrack;

USTRUCT()
struct MOVIESCENE_API FMovieSceneBinding
{
	GENERATED_BODY()

	FMovieSceneBinding() = default;
	FMovieSceneBinding(const FGuid& InObjectGuid, const FString& InBindingName) : ObjectGuid(InObjectGuid), BindingName(InBindingName) {}

	const FGuid& GetObjectGuid() const { return ObjectGuid; }
	const FString& GetName() const { return BindingName; }
	const TArray<UMovieSceneTrack*>& GetTracks() const { return reinterpret_cast<const TArray<UMovieSceneTrack*>&>(Tracks); }
	void AddTrack(UMovieSceneTrack& NewTrack) { Tracks.Add(&NewTrack); }

private:
	/** Object binding guid for runtime objects */
	UPROPERTY()
	FGuid ObjectGuid;

	/** Display name */
	UPROPERTY()
	FString BindingName;

	/** List of tracks in this binding */
	UPROPERTY()
	TArray<TObjectPtr<UMovieSceneTrack>> Tracks;
};
