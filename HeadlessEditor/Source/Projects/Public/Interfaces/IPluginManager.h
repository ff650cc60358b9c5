// Copyright Trelvik headless editor. The plug-in manager.
#pragma once

#include "CoreMinimal.h"
#include "Interfaces/IPlugin.h"
#include "ModuleDescriptor.h"

/**
 * Knows every discovered plug-in (the editor's own and the project's) and which are enabled.
 * The headless editor fills it with InitHeadlessPlugins (Headless/HeadlessPlugins.h).
 */
class PROJECTS_API IPluginManager
{
public:
	virtual ~IPluginManager() = default;

	static IPluginManager& Get();

	/** Discovers plug-ins again (same project and editor folders as the last initialisation). */
	virtual void RefreshPluginsList() = 0;

	/**
	 * Loads the modules of every enabled plug-in whose loading phase is LoadingPhase, dependencies
	 * first. False when a module of a project plug-in could not be loaded.
	 */
	virtual bool LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase) = 0;

	/** The plug-in with this name (ignoring case), enabled or not; null when there is none. */
	virtual TSharedPtr<IPlugin> FindPlugin(const FString& Name) = 0;
	/** The plug-in with this name when it is enabled; otherwise null. */
	virtual TSharedPtr<IPlugin> FindEnabledPlugin(const FString& Name) = 0;

	virtual TArray<TSharedRef<IPlugin>> GetEnabledPlugins() = 0;
	virtual TArray<TSharedRef<IPlugin>> GetEnabledPluginsWithContent() const = 0;
	virtual TArray<TSharedRef<IPlugin>> GetDiscoveredPlugins() = 0;
};
