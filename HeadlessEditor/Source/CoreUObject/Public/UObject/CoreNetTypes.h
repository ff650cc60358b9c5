// Replication conditions of properties (reflected as /Script/CoreUObject.ELifetimeCondition; registration generated).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "CoreNetTypes.generated.h"

// When a replicated property is sent to a connection.
UENUM()
enum ELifetimeCondition : int
{
	COND_None = 0 UMETA(DisplayName = "None"),
	COND_InitialOnly = 1 UMETA(DisplayName = "Initial Only"),
	COND_OwnerOnly = 2 UMETA(DisplayName = "Owner Only"),
	COND_SkipOwner = 3 UMETA(DisplayName = "Skip Owner"),
	COND_SimulatedOnly = 4 UMETA(DisplayName = "Simulated Only"),
	COND_AutonomousOnly = 5 UMETA(DisplayName = "Autonomous Only"),
	COND_SimulatedOrPhysics = 6 UMETA(DisplayName = "Simulated Or Physics"),
	COND_InitialOrOwner = 7 UMETA(DisplayName = "Initial Or Owner"),
	COND_Custom = 8 UMETA(DisplayName = "Custom"),
	COND_ReplayOrOwner = 9 UMETA(DisplayName = "Replay Or Owner"),
	COND_ReplayOnly = 10 UMETA(DisplayName = "Replay Only"),
	COND_SimulatedOnlyNoReplay = 11 UMETA(DisplayName = "Simulated Only No Replay"),
	COND_SimulatedOrPhysicsNoReplay = 12 UMETA(DisplayName = "Simulated Or Physics No Replay"),
	COND_SkipReplay = 13 UMETA(DisplayName = "Skip Replay"),
	COND_Dynamic = 14 UMETA(DisplayName = "Dynamic"),
	COND_Never = 15 UMETA(DisplayName = "Never"),
	COND_NetGroup = 16 UMETA(DisplayName = "Net Group"),
	COND_Max = 17 UMETA(Hidden),
};

// When a rep-notify function is called.
UENUM()
enum ELifetimeRepNotifyCondition : int
{
	REPNOTIFY_OnChanged = 0,
	REPNOTIFY_Always = 1,
};
