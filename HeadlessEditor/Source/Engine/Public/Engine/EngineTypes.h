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

// Why an actor's play ends.
UENUM(BlueprintType)
namespace EEndPlayReason
{
	enum Type : int
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit,
	};
}

// What collision a body has.
UENUM(BlueprintType)
namespace ECollisionEnabled
{
	enum Type : int
	{
		NoCollision UMETA(DisplayName = "No Collision"),
		QueryOnly UMETA(DisplayName = "Query Only (No Physics Collision)"),
		PhysicsOnly UMETA(DisplayName = "Physics Only (No Query Collision)"),
		QueryAndPhysics UMETA(DisplayName = "Collision Enabled (Query and Physics)"),
		ProbeOnly,
		QueryAndProbe,
	};
}

// Trace channels as Blueprints name them (the project's collision settings give their meaning).
UENUM(BlueprintType)
enum ETraceTypeQuery
{
	TraceTypeQuery1 UMETA(Hidden),
	TraceTypeQuery2 UMETA(Hidden),
	TraceTypeQuery3 UMETA(Hidden),
	TraceTypeQuery4 UMETA(Hidden),
	TraceTypeQuery5 UMETA(Hidden),
	TraceTypeQuery6 UMETA(Hidden),
	TraceTypeQuery7 UMETA(Hidden),
	TraceTypeQuery8 UMETA(Hidden),
	TraceTypeQuery9 UMETA(Hidden),
	TraceTypeQuery10 UMETA(Hidden),
	TraceTypeQuery11 UMETA(Hidden),
	TraceTypeQuery12 UMETA(Hidden),
	TraceTypeQuery13 UMETA(Hidden),
	TraceTypeQuery14 UMETA(Hidden),
	TraceTypeQuery15 UMETA(Hidden),
	TraceTypeQuery16 UMETA(Hidden),
	TraceTypeQuery17 UMETA(Hidden),
	TraceTypeQuery18 UMETA(Hidden),
	TraceTypeQuery19 UMETA(Hidden),
	TraceTypeQuery20 UMETA(Hidden),
	TraceTypeQuery21 UMETA(Hidden),
	TraceTypeQuery22 UMETA(Hidden),
	TraceTypeQuery23 UMETA(Hidden),
	TraceTypeQuery24 UMETA(Hidden),
	TraceTypeQuery25 UMETA(Hidden),
	TraceTypeQuery26 UMETA(Hidden),
	TraceTypeQuery27 UMETA(Hidden),
	TraceTypeQuery28 UMETA(Hidden),
	TraceTypeQuery29 UMETA(Hidden),
	TraceTypeQuery30 UMETA(Hidden),
	TraceTypeQuery31 UMETA(Hidden),
	TraceTypeQuery32 UMETA(Hidden),
	TraceTypeQuery_MAX UMETA(Hidden),
};

// Object types as Blueprints name them (the project's collision settings give their meaning).
UENUM(BlueprintType)
enum EObjectTypeQuery
{
	ObjectTypeQuery1 UMETA(Hidden),
	ObjectTypeQuery2 UMETA(Hidden),
	ObjectTypeQuery3 UMETA(Hidden),
	ObjectTypeQuery4 UMETA(Hidden),
	ObjectTypeQuery5 UMETA(Hidden),
	ObjectTypeQuery6 UMETA(Hidden),
	ObjectTypeQuery7 UMETA(Hidden),
	ObjectTypeQuery8 UMETA(Hidden),
	ObjectTypeQuery9 UMETA(Hidden),
	ObjectTypeQuery10 UMETA(Hidden),
	ObjectTypeQuery11 UMETA(Hidden),
	ObjectTypeQuery12 UMETA(Hidden),
	ObjectTypeQuery13 UMETA(Hidden),
	ObjectTypeQuery14 UMETA(Hidden),
	ObjectTypeQuery15 UMETA(Hidden),
	ObjectTypeQuery16 UMETA(Hidden),
	ObjectTypeQuery17 UMETA(Hidden),
	ObjectTypeQuery18 UMETA(Hidden),
	ObjectTypeQuery19 UMETA(Hidden),
	ObjectTypeQuery20 UMETA(Hidden),
	ObjectTypeQuery21 UMETA(Hidden),
	ObjectTypeQuery22 UMETA(Hidden),
	ObjectTypeQuery23 UMETA(Hidden),
	ObjectTypeQuery24 UMETA(Hidden),
	ObjectTypeQuery25 UMETA(Hidden),
	ObjectTypeQuery26 UMETA(Hidden),
	ObjectTypeQuery27 UMETA(Hidden),
	ObjectTypeQuery28 UMETA(Hidden),
	ObjectTypeQuery29 UMETA(Hidden),
	ObjectTypeQuery30 UMETA(Hidden),
	ObjectTypeQuery31 UMETA(Hidden),
	ObjectTypeQuery32 UMETA(Hidden),
	ObjectTypeQuery_MAX UMETA(Hidden),
};

// What spawning does when the new actor would collide.
UENUM(BlueprintType)
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined UMETA(DisplayName = "Default"),
	AlwaysSpawn UMETA(DisplayName = "Always Spawn, Ignore Collisions"),
	AdjustIfPossibleButAlwaysSpawn UMETA(DisplayName = "Try To Adjust Location, But Always Spawn"),
	AdjustIfPossibleButDontSpawnIfColliding UMETA(DisplayName = "Try To Adjust Location, Don't Spawn If Still Colliding"),
	DontSpawnIfColliding UMETA(DisplayName = "Do Not Spawn"),
};

// How the spawn transform's scale combines with the root component's.
UENUM(BlueprintType)
enum class ESpawnActorScaleMethod : uint8
{
	OverrideRootScale UMETA(DisplayName = "Override Root Component Scale"),
	MultiplyWithRoot UMETA(DisplayName = "Multiply Scale With Root Component Scale"),
	SelectDefaultAtRuntime UMETA(Hidden),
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
