// Copyright Trelvik headless editor. The .uplugin file.
#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "PluginReferenceDescriptor.h"

class FJsonObject;

enum class EPluginEnabledByDefault : uint8
{
	Unspecified,
	Enabled,
	Disabled,
};

/** What a .uplugin file says. Unknown fields are ignored. */
struct PROJECTS_API FPluginDescriptor
{
	int32 FileVersion = 3;
	int32 Version = 0;
	FString VersionName;
	FString FriendlyName;
	FString Description;
	FString Category;
	FString CreatedBy;
	FString CreatedByURL;
	FString DocsURL;
	FString MarketplaceURL;
	FString SupportURL;
	FString EngineVersion;
	TArray<FModuleDescriptor> Modules;
	EPluginEnabledByDefault EnabledByDefault = EPluginEnabledByDefault::Unspecified;
	bool bCanContainContent = false;
	bool bIsBetaVersion = false;
	bool bIsExperimentalVersion = false;
	bool bInstalled = false;
	bool bIsHidden = false;
	bool bExplicitlyLoaded = false;
	TArray<FPluginReferenceDescriptor> Plugins;

	FPluginDescriptor() = default;

	/** Reads the file. False (with the reason) when it cannot be read or is not a valid descriptor. */
	bool Load(const FString& FileName, FText& OutFailReason);
	bool Read(const FString& Text, FText& OutFailReason);
	bool Read(const FJsonObject& Object, FText& OutFailReason);
};
