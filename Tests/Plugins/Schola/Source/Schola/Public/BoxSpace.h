// FBoxSpace: a box-shaped observation space (per-dimension bounds).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "BoxSpace.generated.h"

USTRUCT(BlueprintType)
struct SCHOLA_API FBoxSpace
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Box Space")
	TArray<float> Min;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Box Space")
	TArray<float> Max;
};
