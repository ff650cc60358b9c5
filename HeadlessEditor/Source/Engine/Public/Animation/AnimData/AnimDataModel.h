// UAnimDataModel: the data of an animation sequence, with the event it raises when it changes.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Animation/AnimData/IAnimationDataModel.h"
#include "Animation/AnimData/AnimDataNotifications.h"
#include "AnimDataModel.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UAnimDataModel : public UObject, public IAnimationDataModel
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable, Transient, Category = AnimationDataModel)
	FAnimDataModelModifiedDynamicEvent ModifiedEventDynamic;
};
