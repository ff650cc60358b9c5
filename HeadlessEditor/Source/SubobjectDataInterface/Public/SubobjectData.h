// FSubobjectData: what is known about one entry of a component hierarchy.
#pragma once

#include "CoreMinimal.h"
#include "SubobjectDataHandle.h"
#include "SubobjectData.generated.h"

class UActorComponent;
class UObject;

USTRUCT()
struct SUBOBJECTDATAINTERFACE_API FSubobjectData
{
	GENERATED_BODY()

	UPROPERTY()
	FSubobjectDataHandle Handle;

	// The entry this one is attached to (the actor entry for root components).
	UPROPERTY()
	FSubobjectDataHandle ParentHandle;

	bool IsValid() const { return Handle.IsValid(); }
	bool IsActor() const { return Handle.bIsActor; }
	bool IsComponent() const { return !Handle.bIsActor && Handle.Node.IsValid(); }
	/** The object: the component template for components, the class default object for the actor. */
	UObject* GetObject() const;
	UActorComponent* GetComponentTemplate() const;
	FName GetVariableName() const;
	bool IsSceneComponent() const;
	/** A component at the top of the Blueprint's scene hierarchy. */
	bool IsRootComponent() const;
	bool IsDefaultSceneRoot() const;
};
