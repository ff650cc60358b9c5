// FMovieScenePropertyBinding: the property a property track animates (its name and its path from the bound object).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "MovieScenePropertyBinding.generated.h"

USTRUCT()
struct MOVIESCENE_API FMovieScenePropertyBinding
{
	GENERATED_BODY()

	FMovieScenePropertyBinding() = default;
	FMovieScenePropertyBinding(FName InPropertyName, const FString& InPropertyPath) : PropertyName(InPropertyName), PropertyPath(*InPropertyPath) {}

	/** The leaf property name (e.g. "RenderOpacity"). */
	UPROPERTY()
	FName PropertyName;

	/** The path to the property from the bound object (e.g. "RenderTransform.Translation"). */
	UPROPERTY()
	FName PropertyPath;
};
