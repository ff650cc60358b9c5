// USubsystem: an object whose lifetime the engine manages (one instance per owner).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Subsystem.generated.h"

UCLASS(Abstract)
class ENGINE_API USubsystem : public UObject
{
	GENERATED_BODY()

public:
	USubsystem() = default;
	explicit USubsystem(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** Called once, right after the subsystem was made. */
	virtual void Initialize() {}
	virtual void Deinitialize() {}
	virtual bool ShouldCreateSubsystem(UObject* Outer) const { return true; }
};
