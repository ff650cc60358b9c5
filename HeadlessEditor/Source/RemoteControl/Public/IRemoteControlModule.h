#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

/**
 * The Remote Control API module of the editor's "RemoteControl" plug-in. In the headless editor the
 * program itself serves port 30010 (the Remote Control port), so the module only marks the API as
 * loaded: callers ask whether it is there with FModuleManager::IsModuleLoaded("RemoteControl").
 */
class IRemoteControlModule : public IModuleInterface
{
public:
	static IRemoteControlModule& Get()
	{
		return FModuleManager::LoadModuleChecked<IRemoteControlModule>(TEXT("RemoteControl"));
	}

	static bool IsAvailable()
	{
		return FModuleManager::Get().IsModuleLoaded(TEXT("RemoteControl"));
	}
};
