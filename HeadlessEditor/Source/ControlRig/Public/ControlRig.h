// UControlRig: the base class of Control Rig assets' generated classes.
#pragma once

#include "CoreMinimal.h"
#include "RigVMHost.h"
#include "ControlRig.generated.h"

UCLASS(Blueprintable, Abstract, EditInlineNew)
class CONTROLRIG_API UControlRig : public URigVMHost
{
	GENERATED_BODY()
};
