// Input bindings of actors: the signatures of axis events (what "InputAxis" and key-axis event
// nodes bind to).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputCoreTypes.h"
#include "InputComponent.generated.h"

DECLARE_DYNAMIC_DELEGATE_OneParam(FInputAxisHandlerDynamicSignature, float, AxisValue);
DECLARE_DYNAMIC_DELEGATE_OneParam(FInputVectorAxisHandlerDynamicSignature, FVector, AxisValue);
DECLARE_DYNAMIC_DELEGATE_OneParam(FInputActionHandlerDynamicSignature, FKey, Key);
