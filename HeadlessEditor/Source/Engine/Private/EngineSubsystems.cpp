// Engine subsystems: USubsystem, UEngineSubsystem and the per-class instances.
#include "Subsystems/Subsystem.h"
#include "Subsystems/EngineSubsystem.h"
#include "Headless/EngineSubsystems.h"

#include "Containers/Map.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/WeakObjectPtr.h"

namespace UE::Headless
{
	UEngineSubsystem* GetEngineSubsystem(UClass* SubsystemClass)
	{
		if (SubsystemClass == nullptr || !SubsystemClass->IsChildOf(UEngineSubsystem::StaticClass())
			|| SubsystemClass->HasAnyClassFlags(CLASS_Abstract))
		{
			return nullptr;
		}
		static TMap<UClass*, FWeakObjectPtr> Instances;
		if (UEngineSubsystem* Existing = Cast<UEngineSubsystem>(Instances.FindRef(SubsystemClass).Get()))
		{
			return Existing;
		}
		UEngineSubsystem* Subsystem = NewObject<UEngineSubsystem>(GetTransientPackage(), SubsystemClass, NAME_None, RF_Transient);
		Instances.Add(SubsystemClass, FWeakObjectPtr(Subsystem));
		Subsystem->Initialize();
		return Subsystem;
	}
}
