// IAnimationDataModel: the interface of an animation sequence's data (tracks, curves, frame rate).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "IAnimationDataModel.generated.h"

UINTERFACE(BlueprintType, MinimalAPI)
class UAnimationDataModel : public UInterface
{
	GENERATED_BODY()
};

class ENGINE_API IAnimationDataModel
{
	GENERATED_BODY()

public:
	virtual ~IAnimationDataModel() = default;
};
