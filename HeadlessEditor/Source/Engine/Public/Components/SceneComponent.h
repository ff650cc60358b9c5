// USceneComponent: a component with a transform and an attachment.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "SceneComponent.generated.h"

/** A component that has a transform and supports attachment. */
UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent() = default;
	explicit USceneComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer) {}

	/** Location of the component relative to its parent */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (DisplayName = Location))
	FVector RelativeLocation = FVector::ZeroVector;

	/** Rotation of the component relative to its parent */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (DisplayName = Rotation))
	FRotator RelativeRotation = FRotator::ZeroRotator;

	/** Non-uniform scaling of the component relative to its parent. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (DisplayName = Scale))
	FVector RelativeScale3D = FVector::OneVector;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	bool bAbsoluteLocation = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	bool bAbsoluteRotation = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	bool bAbsoluteScale = false;

	/** Whether to completely draw the primitive; if false, the primitive is not drawn. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	bool bVisible = true;

	/** Whether to hide the primitive in game. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	bool bHiddenInGame = false;

	/** How often this component is allowed to move. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Mobility)
	TEnumAsByte<EComponentMobility::Type> Mobility = EComponentMobility::Movable;

	// Attachment (not editable; set through SetupAttachment / AttachToComponent).
	UPROPERTY()
	TObjectPtr<USceneComponent> AttachParent;

	UPROPERTY()
	FName AttachSocketName;

	UPROPERTY(Transient)
	TArray<TObjectPtr<USceneComponent>> AttachChildren;

	/** Sets the parent before registration (in constructors and construction scripts). */
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromComponent();
	UFUNCTION(BlueprintPure, Category = Components)
	USceneComponent* GetAttachParent() const { return AttachParent; }
	FName GetAttachSocketName() const { return AttachSocketName; }
	const TArray<TObjectPtr<USceneComponent>>& GetAttachChildren() const { return AttachChildren; }

	const FVector& GetRelativeLocation() const { return RelativeLocation; }
	const FRotator& GetRelativeRotation() const { return RelativeRotation; }
	const FVector& GetRelativeScale3D() const { return RelativeScale3D; }
	void SetRelativeLocation(const FVector& NewLocation) { RelativeLocation = NewLocation; }
	void SetRelativeRotation(const FRotator& NewRotation) { RelativeRotation = NewRotation; }
	void SetRelativeScale3D(const FVector& NewScale) { RelativeScale3D = NewScale; }
	FTransform GetRelativeTransform() const;
	void SetRelativeTransform(const FTransform& NewTransform);
	/** The transform in the owner's space, following the attachment chain. */
	FTransform GetComponentTransform() const;
	UFUNCTION(BlueprintPure, Category = Transformation)
	FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }

	UFUNCTION(BlueprintCallable, Category = Rendering)
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	UFUNCTION(BlueprintPure, Category = Rendering)
	bool IsVisible() const { return bVisible; }
	UFUNCTION(BlueprintCallable, Category = Rendering)
	void SetHiddenInGame(bool NewHidden, bool bPropagateToChildren = false);
	void SetMobility(EComponentMobility::Type NewMobility) { Mobility = NewMobility; }

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetRelativeLocation", ScriptName = "SetRelativeLocation", AdvancedDisplay = "bSweep,SweepHitResult,bTeleport"), Category = "Utilities|Transformation")
	void K2_SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetRelativeRotation", ScriptName = "SetRelativeRotation", AdvancedDisplay = "bSweep,SweepHitResult,bTeleport"), Category = "Utilities|Transformation")
	void K2_SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "AddRelativeRotation", ScriptName = "AddRelativeRotation", AdvancedDisplay = "bSweep,SweepHitResult,bTeleport"), Category = "Utilities|Transformation")
	void K2_AddRelativeRotation(FRotator DeltaRotation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetWorldLocation", ScriptName = "GetWorldLocation", Keywords = "position"), Category = "Utilities|Transformation")
	FVector K2_GetComponentLocation() const;
};
