#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"

/**
 * The Remote Control API module of the editor's "RemoteControl" plug-in. What the headless editor
 * models of it is its web server: at start-up, as the plug-in's settings say (bAutoStartWebServer,
 * RemoteControlHttpServerPort in section [/Script/RemoteControlCommon.RemoteControlSettings] of the
 * RemoteControl config, default on and 30010), it takes the router of its port and starts the HTTP
 * listeners. Nothing else starts them, so a project without Remote Control serves no HTTP, as in
 * the editor. The Remote Control API's own routes are not provided.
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
