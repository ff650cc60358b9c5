// Copyright Trelvik headless editor. The .uproject file.
#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"
#include "PluginReferenceDescriptor.h"

class FJsonObject;

/** What a .uproject file says. Unknown fields are ignored. */
struct PROJECTS_API FProjectDescriptor
{
	int32 FileVersion = 3;
	FString EngineAssociation;
	FString Category;
	FString Description;
	TArray<FModuleDescriptor> Modules;
	TArray<FPluginReferenceDescriptor> Plugins;
	TArray<FString> TargetPlatforms;

	FProjectDescriptor() = default;

	bool Load(const FString& FileName, FText& OutFailReason);
	bool Read(const FString& Text, FText& OutFailReason);
	bool Read(const FJsonObject& Object, FText& OutFailReason);

	/** The project's entry for a plug-in (matched ignoring case), or null. */
	const FPluginReferenceDescriptor* FindPluginReference(const FString& PluginName) const;
};
