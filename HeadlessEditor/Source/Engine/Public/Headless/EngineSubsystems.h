// Headless: the engine subsystems (what the engine reaches through GEngine->GetEngineSubsystem).
#pragma once

#include "CoreMinimal.h"

class UClass;
class UEngineSubsystem;

namespace UE::Headless
{
	/**
	 * The one instance of an engine subsystem class, made (and initialised) on first request.
	 * Null for classes that are not concrete engine subsystems. Game thread.
	 */
	ENGINE_API UEngineSubsystem* GetEngineSubsystem(UClass* SubsystemClass);

	template <typename T>
	T* GetEngineSubsystem()
	{
		return static_cast<T*>(GetEngineSubsystem(T::StaticClass()));
	}
}
