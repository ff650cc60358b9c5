// FApp: facts about the running application.
#pragma once

#include "CoreTypes.h"
#include "CoreGlobals.h"
#include "Containers/UnrealString.h"
#include "Misc/Guid.h"

// Answers questions about the running program through static calls; many of the answers are fixed
// here, such as Development for the build configuration and false for IsGame.
class FApp
{
public:
	/** The open project's name (GInternalProjectName). */
	static const TCHAR* GetProjectName() { return GInternalProjectName; }
	CORE_API static void SetProjectName(const TCHAR* InProjectName);
	// Tests only the first character of GInternalProjectName, which must point to a valid string.
	static bool HasProjectName() { return GInternalProjectName[0] != 0; }
	static const TCHAR* GetName() { return TEXT("UnrealEditor"); }
	CORE_API static FString GetBranchName();
	CORE_API static const TCHAR* GetBuildVersion();
	static const TCHAR* GetBuildConfiguration() { return TEXT("Development"); }
	static bool IsGame() { return false; }
	static bool IsEngineInstalled() { return true; }
	static bool IsInstalled() { return false; }
	/** True when started with -unattended (the program sets it). */
	CORE_API static bool IsUnattended();
	// Sets the flag that IsUnattended reports.
	CORE_API static void SetUnattended(bool bInUnattended);
	static bool CanEverRender() { return true; }
	static bool CanEverRenderAudio() { return false; }
	static bool IsBenchmarking() { return false; }
	static bool UseFixedTimeStep() { return false; }
	CORE_API static double GetCurrentTime();
	CORE_API static double GetDeltaTime();
	// Stores the value that GetDeltaTime later returns.
	CORE_API static void SetDeltaTime(double Seconds);
	CORE_API static FGuid GetInstanceId();
	CORE_API static FGuid GetSessionId();
	CORE_API static FString GetSessionName();
};
