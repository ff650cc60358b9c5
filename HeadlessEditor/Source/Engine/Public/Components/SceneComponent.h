// USceneComponent: a component with a transform and an attachment.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/EngineTypes.h"

UCLASS(BlueprintType)
class ENGINE_API USceneComponent : public UActorComponent
{
	DECLARE_CLASS(USceneComponent, UActorComponent)

public:
	USceneComponent() = default;
	explicit USceneComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer) {}

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	FVector RelativeLocation = FVector::ZeroVector;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	FRotator RelativeRotation = FRotator::ZeroRotator;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	FVector RelativeScale3D = FVector::OneVector;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	bool bAbsoluteLocation = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	bool bAbsoluteRotation = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform)
	bool bAbsoluteScale = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	bool bVisible = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	bool bHiddenInGame = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Mobility)
	TEnumAsByte<EComponentMobility::Type> Mobility = EComponentMobility::Movable;

	// Attachment (not editable; set through SetupAttachment / AttachToComponent).
	UPROPERTY()
	TObjectPtr<USceneComponent> AttachParent;

	UPROPERTY()
	FName AttachSocketName;

	UPROPERTY()
	TArray<TObjectPtr<USceneComponent>> AttachChildren;

	/** Sets the parent before registration (in constructors and construction scripts). */
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);
	void DetachFromComponent();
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
	FVector GetComponentLocation() const { return GetComponentTransform().GetLocation(); }

	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);
	bool IsVisible() const { return bVisible; }
	void SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren = false);
	void SetMobility(EComponentMobility::Type NewMobility) { Mobility = NewMobility; }
};
