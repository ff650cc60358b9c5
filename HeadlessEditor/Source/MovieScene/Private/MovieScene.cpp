#include "MovieScene.h"
#include "Channels/MovieSceneFloatChannel.h"
#include "MovieSceneSection.h"
#include "MovieSceneTrack.h"
#include "Templates/SubclassOf.h"

const TArray<UMovieSceneSection*>& UMovieSceneTrack::GetAllSections() const
{
	static const TArray<UMovieSceneSection*> None;
	return None;
}

FGuid UMovieScene::AddPossessable(const FString& Name, UClass* Class)
{
	const FMovieScenePossessable& Possessable = Possessables.Emplace_GetRef(Name, Class);
	ObjectBindings.Emplace(Possessable.GetGuid(), Name);
	return Possessable.GetGuid();
}

UMovieSceneTrack* UMovieScene::AddTrack(TSubclassOf<UMovieSceneTrack> TrackClass, const FGuid& ObjectGuid)
{
	for (FMovieSceneBinding& Binding : ObjectBindings)
	{
		if (Binding.GetObjectGuid() == ObjectGuid && TrackClass.Get())
		{
			UMovieSceneTrack* Track = NewObject<UMovieSceneTrack>(this, TrackClass.Get(), NAME_None, RF_Transactional);
			Binding.AddTrack(*Track);
			return Track;
		}
	}
	return nullptr;
}

const FMovieSceneBinding* UMovieScene::FindBinding(const FGuid& ObjectGuid) const
{
	return ObjectBindings.FindByPredicate([&ObjectGuid](const FMovieSceneBinding& Binding) { return Binding.GetObjectGuid() == ObjectGuid; });
}

void FMovieSceneFloatChannel::AddKey(FFrameNumber InTime, float InValue)
{
	int32 Index = 0;
	while (Index < Times.Num() && Times[Index] < InTime)
	{
		++Index;
	}
	Times.Insert(InTime, Index);
	Values.Insert(FMovieSceneFloatValue(InValue), Index);
}

bool FMovieSceneFloatChannel::Evaluate(FFrameNumber InTime, float& OutValue) const
{
	const int32 Count = FMath::Min(Times.Num(), Values.Num());
	if (Count == 0)
	{
		OutValue = DefaultValue;
		return bHasDefaultValue;
	}
	if (!(Times[0] < InTime))
	{
		OutValue = Values[0].Value;
		return true;
	}
	for (int32 Index = 1; Index < Count; ++Index)
	{
		if (!(Times[Index] < InTime))
		{
			const double Span = double(Times[Index].Value) - double(Times[Index - 1].Value);
			const double Alpha = Span > 0.0 ? (double(InTime.Value) - double(Times[Index - 1].Value)) / Span : 1.0;
			OutValue = float(Values[Index - 1].Value + (Values[Index].Value - Values[Index - 1].Value) * Alpha);
			return true;
		}
	}
	OutValue = Values[Count - 1].Value;
	return true;
}
