// UActorComponent: the base of every component of an actor.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "ActorComponent.generated.h"

class AActor;

/** The base of components that can be added to actors. */
UCLASS(Abstract, meta = (BlueprintSpawnableComponent = false))
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

public:
	UActorComponent() = default;
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** Array of tags that can be used for grouping and categorizing. */
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Tags)
	TArray<FName> ComponentTags;

	/** Whether the component is activated at creation or must be explicitly activated. */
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
	UFUNCTION(BlueprintPure, Category = "Components|Activation")
	bool IsActive() const { return bIsActive; }
	void SetIsReplicated(bool bShouldReplicate) { bReplicates = bShouldReplicate; }
	bool GetIsReplicated() const { return bReplicates; }
	UFUNCTION(BlueprintPure, Category = Components)
	bool ComponentHasTag(FName Tag) const { return Tag != NAME_None && ComponentTags.Contains(Tag); }

private:
	bool bIsActive = false;
};
