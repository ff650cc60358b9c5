// FPlatformMisc: environment and small platform queries.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct FPlatformMisc
{
	/** The variable's value, empty when unset. */
	CORE_API static FString GetEnvironmentVariable(const TCHAR* VariableName);
	CORE_API static void SetEnvironmentVar(const TCHAR* VariableName, const TCHAR* Value);
	CORE_API static int32 NumberOfCores();
	CORE_API static int32 NumberOfCoresIncludingHyperthreads();
	static const TCHAR* GetDefaultPathSeparator() { return TEXT("/"); }
	static const TCHAR* GetPlatformName() { return TEXT("Linux"); }
	static const TCHAR* GetUBTPlatform() { return TEXT("Linux"); }
	static const TCHAR* LineTerminator() { return TEXT("\n"); }
	CORE_API static FString GetOSVersion();
	CORE_API static void LowLevelOutputDebugString(const TCHAR* Message);
	/** Asks the main loop to end (headless: RequestEngineExit and the game-thread queue's exit). */
	CORE_API static void RequestExit(bool Force, const TCHAR* CallSite = nullptr);
	CORE_API static bool IsDebuggerPresent() { return false; }
	CORE_API static FString GetLoginId();
	CORE_API static FString GetDeviceId() { return GetLoginId(); }
	CORE_API static uint32 GetLastError();
	CORE_API static void CreateGuid(struct FGuid& Result);
};

typedef FPlatformMisc FGenericPlatformMisc;
