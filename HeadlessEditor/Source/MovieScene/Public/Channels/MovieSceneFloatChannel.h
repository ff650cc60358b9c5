// FMovieSceneFloatChannel: the keys of one animated float (times on the tick-resolution timeline,
// values), with a default value for when it has no keys.
#pragma once

#include "CoreMinimal.h"
#include "Headless/FrameNumberStructure.h"
#include "Misc/FrameNumber.h"
#include "UObject/ObjectMacros.h"
#include "MovieSceneFloatChannel.generated.h"

/** The value of one key of a float channel. */
USTRUCT()
struct MOVIESCENE_API FMovieSceneFloatValue
{
	GENERATED_BODY()

	FMovieSceneFloatValue() = default;
	explicit FMovieSceneFloatValue(float InValue) : Value(InValue) {}

	UPROPERTY(EditAnywhere, Category = "Key")
	float Value = 0.0f;
};

USTRUCT()
struct MOVIESCENE_API FMovieSceneFloatChannel
{
	GENERATED_BODY()

	FMovieSceneFloatChannel() = default;

	/** Adds a key at the time (keys stay sorted by time). */
	void AddKey(FFrameNumber InTime, float InValue);

	/** The value at the time: the keys' straight-line value between keys, the nearest key's outside them, the default without keys. */
	bool Evaluate(FFrameNumber InTime, float& OutValue) const;

	const TArray<FFrameNumber>& GetTimes() const { return Times; }
	const TArray<FMovieSceneFloatValue>& GetValues() const { return Values; }
	int32 GetNumKeys() const { return Times.Num(); }

	void SetDefault(float InDefaultValue)
	{
		DefaultValue = InDefaultValue;
		bHasDefaultValue = true;
	}

private:
	/** Sorted key times. */
	UPROPERTY()
	TArray<FFrameNumber> Times;

	/** The key values, one per time. */
	UPROPERTY()
	TArray<FMovieSceneFloatValue> Values;

	/** The value without keys, when bHasDefaultValue. */
	UPROPERTY()
	float DefaultValue = 0.0f;

	UPROPERTY()
	bool bHasDefaultValue = false;
};
