// UEngineSubsystem: a subsystem that lives as long as the engine (one instance per class).
#pragma once

#include "CoreMinimal.h"
#include "Subsystems/Subsystem.h"
#include "EngineSubsystem.generated.h"

UCLASS(Abstract)
class ENGINE_API UEngineSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	UEngineSubsystem() = default;
	explicit UEngineSubsystem(const FObjectInitializer& ObjectInitializer) : USubsystem(ObjectInitializer) {}
};
