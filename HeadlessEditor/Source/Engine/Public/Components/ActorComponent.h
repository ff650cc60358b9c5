// UActorComponent: the base of every component of an actor.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

class AActor;

UCLASS(Abstract)
class ENGINE_API UActorComponent : public UObject
{
	DECLARE_CLASS(UActorComponent, UObject)

public:
	UActorComponent() = default;
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** Tags of the component, for gameplay code. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Tags)
	TArray<FName> ComponentTags;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Activation)
	bool bAutoActivate = false;

	UPROPERTY(EditDefaultsOnly, Category = Variable)
	bool bEditableWhenInherited = true;

	UPROPERTY(EditAnywhere, Category = Cooking)
	bool bIsEditorOnly = false;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Replicated, Category = ComponentReplication)
	bool bReplicates = false;

	/** The actor this component belongs to (its nearest actor outer). */
	AActor* GetOwner() const;
	template <class T>
	T* GetOwner() const
	{
		return Cast<T>(GetOwner());
	}

	virtual void Activate(bool bReset = false) { bIsActive = true; }
	virtual void Deactivate() { bIsActive = false; }
	bool IsActive() const { return bIsActive; }
	void SetIsReplicated(bool bShouldReplicate) { bReplicates = bShouldReplicate; }
	bool GetIsReplicated() const { return bReplicates; }
	bool ComponentHasTag(FName Tag) const { return Tag != NAME_None && ComponentTags.Contains(Tag); }

private:
	bool bIsActive = false;
};
