// FSubobjectDataHandle: refers to one entry of a component hierarchy (the actor itself, or a component).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "SubobjectDataHandle.generated.h"

class UBlueprint;
class USCS_Node;

USTRUCT()
struct SUBOBJECTDATAINTERFACE_API FSubobjectDataHandle
{
	GENERATED_BODY()

	// The Blueprint whose hierarchy the entry belongs to.
	UPROPERTY()
	TWeakObjectPtr<UBlueprint> Blueprint;

	// The construction-script node of a component entry; unset for the actor entry.
	UPROPERTY()
	TWeakObjectPtr<USCS_Node> Node;

	// The entry stands for the Blueprint's actor (the root of the hierarchy).
	UPROPERTY()
	bool bIsActor = false;

	bool IsValid() const { return Blueprint.IsValid() && (bIsActor || Node.IsValid()); }
	bool operator==(const FSubobjectDataHandle& Other) const
	{
		return Blueprint == Other.Blueprint && Node == Other.Node && bIsActor == Other.bIsActor;
	}
	bool operator!=(const FSubobjectDataHandle& Other) const { return !(*this == Other); }

	static const FSubobjectDataHandle InvalidHandle;
};
