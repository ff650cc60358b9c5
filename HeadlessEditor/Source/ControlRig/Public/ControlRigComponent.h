// UControlRigComponent: a component that runs a Control Rig on meshes of its actor.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ControlRigComponent.generated.h"

class UControlRigComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FControlRigComponentDelegate, UControlRigComponent*, Component);

UCLASS(ClassGroup = "Animation", meta = (BlueprintSpawnableComponent))
class CONTROLRIG_API UControlRigComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	explicit UControlRigComponent(const FObjectInitializer& ObjectInitializer) : UPrimitiveComponent(ObjectInitializer) {}

	UPROPERTY(BlueprintAssignable, meta = (DisplayName = "OnPreInitialize"), Category = "Control Rig")
	FControlRigComponentDelegate OnPreInitializeDelegate;

	UPROPERTY(BlueprintAssignable, meta = (DisplayName = "OnPostInitialize"), Category = "Control Rig")
	FControlRigComponentDelegate OnPostInitializeDelegate;
};
