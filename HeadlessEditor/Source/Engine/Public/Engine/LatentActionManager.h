// FLatentActionInfo: where a latent function (Delay, ...) resumes the Blueprint that called it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"
#include "LatentActionManager.generated.h"

USTRUCT(BlueprintInternalUseOnly)
struct FLatentActionInfo
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Linkage = INDEX_NONE;

	UPROPERTY()
	int32 UUID = INDEX_NONE;

	UPROPERTY()
	FName ExecutionFunction;

	UPROPERTY()
	TObjectPtr<UObject> CallbackTarget;
};
