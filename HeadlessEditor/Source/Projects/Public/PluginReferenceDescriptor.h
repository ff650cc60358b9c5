// Copyright Trelvik headless editor. References from a project or plug-in to a plug-in.
#pragma once

#include "CoreMinimal.h"

class FJsonObject;

/** One entry of a "Plugins" list: a plug-in that a project enables or disables, or that a plug-in needs. */
struct PROJECTS_API FPluginReferenceDescriptor
{
	FString Name;
	bool bEnabled = true;
	/** An optional dependency does not enable the plug-in it names and may be missing. */
	bool bOptional = false;
	FString Description;
	FString MarketplaceURL;

	FPluginReferenceDescriptor(const FString& InName = FString(), bool bInEnabled = false);

	/** Reads one entry: "Name" is required; "Enabled" (default true) and "Optional" (default false) are optional. */
	bool Read(const FJsonObject& Object, FText& OutFailReason);

	static bool ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FPluginReferenceDescriptor>& OutPlugins, FText& OutFailReason);
};
