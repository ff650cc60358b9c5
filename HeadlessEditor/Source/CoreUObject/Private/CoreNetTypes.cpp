// Reflection of the replication condition enums.
#include "UObject/CoreNetTypes.h"
#include "UObject/Class.h"
#include "Headless/ClassRegistration.h"

BEGIN_ENUM(ELifetimeCondition, "/Script/CoreUObject")
	ENUM_VALUE_META(COND_None, "DisplayName=None")
	ENUM_VALUE_META(COND_InitialOnly, "DisplayName=Initial Only")
	ENUM_VALUE_META(COND_OwnerOnly, "DisplayName=Owner Only")
	ENUM_VALUE_META(COND_SkipOwner, "DisplayName=Skip Owner")
	ENUM_VALUE_META(COND_SimulatedOnly, "DisplayName=Simulated Only")
	ENUM_VALUE_META(COND_AutonomousOnly, "DisplayName=Autonomous Only")
	ENUM_VALUE_META(COND_SimulatedOrPhysics, "DisplayName=Simulated Or Physics")
	ENUM_VALUE_META(COND_InitialOrOwner, "DisplayName=Initial Or Owner")
	ENUM_VALUE_META(COND_Custom, "DisplayName=Custom")
	ENUM_VALUE_META(COND_ReplayOrOwner, "DisplayName=Replay Or Owner")
	ENUM_VALUE_META(COND_ReplayOnly, "DisplayName=Replay Only")
	ENUM_VALUE_META(COND_SimulatedOnlyNoReplay, "DisplayName=Simulated Only No Replay")
	ENUM_VALUE_META(COND_SimulatedOrPhysicsNoReplay, "DisplayName=Simulated Or Physics No Replay")
	ENUM_VALUE_META(COND_SkipReplay, "DisplayName=Skip Replay")
	ENUM_VALUE_META(COND_Dynamic, "DisplayName=Dynamic")
	ENUM_VALUE_META(COND_Never, "DisplayName=Never")
	ENUM_VALUE_META(COND_NetGroup, "DisplayName=Net Group")
	ENUM_VALUE_META(COND_Max, "Hidden")
END_ENUM

BEGIN_ENUM(ELifetimeRepNotifyCondition, "/Script/CoreUObject")
	ENUM_VALUE(REPNOTIFY_OnChanged)
	ENUM_VALUE(REPNOTIFY_Always)
END_ENUM
