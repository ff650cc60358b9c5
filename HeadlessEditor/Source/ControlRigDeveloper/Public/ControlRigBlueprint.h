// UControlRigBlueprint: a Control Rig asset (a shell; its hierarchy and graphs come with the rig work).
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"

UCLASS(BlueprintType)
class CONTROLRIGDEVELOPER_API UControlRigBlueprint : public UBlueprint
{
	DECLARE_CLASS(UControlRigBlueprint, UBlueprint)

public:
	UControlRigBlueprint() = default;
	explicit UControlRigBlueprint(const FObjectInitializer& ObjectInitializer) : UBlueprint(ObjectInitializer) {}
};
