// Copyright Trelvik headless editor. Module entries of plug-in and project descriptors.
#pragma once

#include "CoreMinimal.h"

class FJsonObject;

/** When a module is loaded during start-up. */
namespace ELoadingPhase
{
	enum Type : int32
	{
		EarliestPossible,
		PostConfigInit,
		PostSplashScreen,
		PreEarlyLoadingScreen,
		PreLoadingScreen,
		PreDefault,
		Default,
		PostDefault,
		PostEngineInit,
		None,
		Max
	};

	/** The phase named by Text (ignoring case), or Max when no phase has that name. */
	PROJECTS_API Type FromString(const TCHAR* Text);
	PROJECTS_API const TCHAR* ToString(const Type Value);
}

/** Which kinds of program load a module. */
namespace EHostType
{
	enum Type : int32
	{
		Runtime,
		RuntimeNoCommandlet,
		RuntimeAndProgram,
		CookedOnly,
		UncookedOnly,
		Developer,
		DeveloperTool,
		Editor,
		EditorNoCommandlet,
		EditorAndProgram,
		Program,
		ServerOnly,
		ClientOnly,
		ClientOnlyNoCommandlet,
		Max
	};

	/** The host type named by Text (ignoring case), or Max when no type has that name. */
	PROJECTS_API Type FromString(const TCHAR* Text);
	PROJECTS_API const TCHAR* ToString(const Type Value);
}

/** One entry of a descriptor's "Modules" list. */
struct PROJECTS_API FModuleDescriptor
{
	FName Name;
	EHostType::Type Type = EHostType::Runtime;
	ELoadingPhase::Type LoadingPhase = ELoadingPhase::Default;

	FModuleDescriptor(const FName InName = NAME_None, EHostType::Type InType = EHostType::Runtime,
		ELoadingPhase::Type InLoadingPhase = ELoadingPhase::Default);

	/** Reads one entry: "Name" is required; "Type" (default Runtime) and "LoadingPhase" (default Default) must be known names when present. */
	bool Read(const FJsonObject& Object, FText& OutFailReason);

	/** Reads the array field Name of Object (absent: no modules). */
	static bool ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FModuleDescriptor>& OutModules, FText& OutFailReason);

	/** Whether the editor loads a module of this host type (the headless editor is an editor). */
	bool IsLoadedInCurrentConfiguration() const;
};
