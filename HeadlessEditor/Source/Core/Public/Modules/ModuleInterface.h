// IModuleInterface: the object a module hands to the module manager.
#pragma once

#include "CoreTypes.h"

class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	/** Called right after the module is loaded and its object created. */
	virtual void StartupModule() {}
	/** Called before the module is unloaded, before ShutdownModule (at shut-down, for every module first). */
	virtual void PreUnloadCallback() {}
	/** Called after a module was reloaded (not used by the headless editor). */
	virtual void PostLoadCallback() {}
	/** Called before the module object is destroyed and its library unloaded. */
	virtual void ShutdownModule() {}
	virtual bool SupportsDynamicReloading() { return true; }
	/** Whether UnloadModulesAtShutdown unloads this module. */
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};
