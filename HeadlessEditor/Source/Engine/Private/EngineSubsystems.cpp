// Engine subsystems: USubsystem, UEngineSubsystem and the per-class instances.
#include "Subsystems/Subsystem.h"
#include "Subsystems/EngineSubsystem.h"
#include "Headless/EngineSubsystems.h"

#include "Containers/Map.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/StrongObjectPtr.h"

namespace UE::Headless
{
	UEngineSubsystem* GetEngineSubsystem(UClass* SubsystemClass)
	{
		if (SubsystemClass == nullptr || !SubsystemClass->IsChildOf(UEngineSubsystem::StaticClass())
			|| SubsystemClass->HasAnyClassFlags(CLASS_Abstract))
		{
			return nullptr;
		}
		// The engine's subsystem collection holds its subsystems for the life of the engine.
		static TMap<UClass*, TStrongObjectPtr<UEngineSubsystem>>* Instances = new TMap<UClass*, TStrongObjectPtr<UEngineSubsystem>>();
		if (const TStrongObjectPtr<UEngineSubsystem>* Existing = Instances->Find(SubsystemClass); Existing && IsValid(Existing->Get()))
		{
			return Existing->Get();
		}
		UEngineSubsystem* Subsystem = NewObject<UEngineSubsystem>(GetTransientPackage(), SubsystemClass, NAME_None, RF_Transient);
		Instances->Add(SubsystemClass, TStrongObjectPtr<UEngineSubsystem>(Subsystem));
		Subsystem->Initialize();
		return Subsystem;
	}
}
