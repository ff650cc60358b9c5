// Copyright Trelvik headless editor. A discovered plug-in.
#pragma once

#include "CoreMinimal.h"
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
