// FMovieScenePossessable: an object a sequence animates that it does not spawn (a widget of a widget animation).
#pragma once

#include "CoreMinimal.h"
#include "Misc/Guid.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "MovieScenePossessable.generated.h"

USTRUCT()
struct MOVIESCENE_API FMovieScenePossessable
{
	GENERATED_BODY()

	FMovieScenePossessable() = default;
	FMovieScenePossessable(const FString& InitialName, UClass* InitialClass) : Guid(FGuid::NewGuid()), Name(InitialName), PossessedObjectClass(InitialClass) {}

	const FGuid& GetGuid() const { return Guid; }
	const FString& GetName() const { return Name; }
	const UClass* GetPossessedObjectClass() const { return PossessedObjectClass; }

private:
	/** Unique identifier of the possessable object. */
	UPROPERTY()
	FGuid Guid;

	/** Name label */
	UPROPERTY()
	FString Name;

	/** Type of the object we'll be possessing */
	UPROPERTY()
	TObjectPtr<UClass> PossessedObjectClass;
};
