// UMovieScene: the data of a sequence: the objects it animates (possessables) and their tracks (bindings).
#pragma once

#include "CoreMinimal.h"
#include "MovieSceneBinding.h"
#include "MovieScenePossessable.h"
#include "MovieSceneSignedObject.h"
#include "Templates/SubclassOf.h"
#include "MovieScene.generated.h"

class UMovieSceneTrack;

UCLASS(MinimalAPI)
class UMovieScene : public UMovieSceneSignedObject
{
	GENERATED_BODY()

public:
	UMovieScene() = default;
	explicit UMovieScene(const FObjectInitializer& ObjectInitializer) : UMovieSceneSignedObject(ObjectInitializer) {}

	/** Adds a possessable object and its (empty) binding; returns the possessable's id. */
	MOVIESCENE_API FGuid AddPossessable(const FString& Name, UClass* Class);

	/** Adds a track of the class to the binding of the id (null when there is no such binding). */
	MOVIESCENE_API UMovieSceneTrack* AddTrack(TSubclassOf<UMovieSceneTrack> TrackClass, const FGuid& ObjectGuid);

	template <typename TrackClass>
	TrackClass* AddTrack(const FGuid& ObjectGuid) { return Cast<TrackClass>(AddTrack(TrackClass::StaticClass(), ObjectGuid)); }

	const TArray<FMovieScenePossessable>& GetPossessables() const { return Possessables; }
	const TArray<FMovieSceneBinding>& GetBindings() const { return ObjectBindings; }
	const FMovieSceneBinding* FindBinding(const FGuid& ObjectGuid) const;

private:
	/** Possessed objects, and what they are bound to. */
	UPROPERTY()
	TArray<FMovieScenePossessable> Possessables;

	/** Tracks bound to possessed objects. */
	UPROPERTY()
	TArray<FMovieSceneBinding> ObjectBindings;
};
