// Copyright Trelvik headless editor. The plug-in manager and the plug-ins it knows (IPlugin).
#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "PluginDescriptor.h"

enum class EPluginType : uint8
{
	/** Provided by the editor itself. */
	Engine,
	Enterprise,
	/** Found under the project's Plugins folder. */
	Project,
	External,
	Mod,
};

enum class EPluginLoadedFrom : uint8
{
	Engine,
	Project,
};

/** A plug-in the plug-in manager knows about (enabled or not). */
class IPlugin : public TSharedFromThis<IPlugin>
{
public:
	virtual ~IPlugin() = default;

	virtual const FString& GetName() const = 0;
	virtual const FString& GetFriendlyName() const = 0;
	/** Full path of the .uplugin file. */
	virtual const FString& GetDescriptorFileName() const = 0;
	/** The folder holding the .uplugin file (no trailing slash). */
	virtual FString GetBaseDir() const = 0;
	/** GetBaseDir() / "Content". */
	virtual FString GetContentDir() const = 0;
	/** "/<Name>/", the root of the plug-in's assets. */
	virtual FString GetMountedAssetPath() const = 0;
	virtual EPluginType GetType() const = 0;
	virtual EPluginLoadedFrom GetLoadedFrom() const = 0;
	virtual bool IsEnabled() const = 0;
	virtual bool IsEnabledByDefault(bool bAllowEnginePluginsEnabledByDefault) const = 0;
	virtual bool IsHidden() const = 0;
	virtual bool CanContainContent() const = 0;
	virtual const FPluginDescriptor& GetDescriptor() const = 0;
};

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
