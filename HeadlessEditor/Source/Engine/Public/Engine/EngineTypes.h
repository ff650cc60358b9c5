// Engine enums and small types used by components and actors.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "EngineTypes.generated.h"

UENUM(BlueprintType)
namespace EComponentMobility
{
	enum Type
	{
		Static,
		Stationary,
		Movable
	};
}

// How an attachment keeps the child's transform.
UENUM()
enum class EAttachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
	SnapToTarget,
};

struct FAttachmentTransformRules
{
	EAttachmentRule LocationRule = EAttachmentRule::KeepRelative;
	EAttachmentRule RotationRule = EAttachmentRule::KeepRelative;
	EAttachmentRule ScaleRule = EAttachmentRule::KeepRelative;
	bool bWeldSimulatedBodies = false;

	FAttachmentTransformRules() = default;
	FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
		: LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
	{
	}

	ENGINE_API static const FAttachmentTransformRules KeepRelativeTransform;
	ENGINE_API static const FAttachmentTransformRules KeepWorldTransform;
	ENGINE_API static const FAttachmentTransformRules SnapToTargetNotIncludingScale;
	ENGINE_API static const FAttachmentTransformRules SnapToTargetIncludingScale;
};
