// Constant-Q analysis of sound: the FFT sizes it offers.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "ConstantQ.generated.h"

UENUM(BlueprintType)
enum class EConstantQFFTSizeEnum : uint8
{
	Min,
	XXSmall,
	XSmall,
	Small,
	Medium,
	Large,
	XLarge,
	XXLarge,
	Max,
};
