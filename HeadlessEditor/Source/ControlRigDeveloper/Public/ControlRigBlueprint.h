// UControlRigBlueprint: a Control Rig asset (a shell; its hierarchy and graphs come with the rig work).
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "ControlRigBlueprint.generated.h"

UCLASS()
class CONTROLRIGDEVELOPER_API UControlRigBlueprint : public UBlueprint
{
	GENERATED_BODY()

public:
	UControlRigBlueprint() = default;
	explicit UControlRigBlueprint(const FObjectInitializer& ObjectInitializer) : UBlueprint(ObjectInitializer) {}
};
