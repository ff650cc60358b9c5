// URigVMHost: an object that runs a RigVM (the base of Control Rigs).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "RigVMHost.generated.h"

UCLASS(Abstract, Blueprintable)
class RIGVM_API URigVMHost : public UObject
{
	GENERATED_BODY()
};
