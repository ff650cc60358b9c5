// FPlatformProcess: the running process, sleeping, folders of the user.
//
// LaunchURL does not start a browser in the headless editor: it logs "LogLinux: LaunchURL <url>" and records the URL (tests read the
// list with FHeadlessProcess::GetLaunchedURLs in Headless/LaunchedURLs.h).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct FPlatformProcess
{
	CORE_API static void Sleep(float Seconds);
	CORE_API static void SleepNoStats(float Seconds);
	CORE_API static void SleepInfinite();
	CORE_API static void YieldThread();

	/** The temporary folder ($TMPDIR or /tmp), with a trailing '/'. */
	CORE_API static const TCHAR* UserTempDir();
	/** The user's documents folder ($HOME/Documents/), with a trailing '/'. */
	CORE_API static const TCHAR* UserDir();
	CORE_API static const TCHAR* UserSettingsDir();
	CORE_API static const TCHAR* UserHomeDir();
	CORE_API static const TCHAR* ApplicationSettingsDir();
	/** The folder of the executable, with a trailing '/'. */
	CORE_API static const TCHAR* BaseDir();
	CORE_API static const TCHAR* ExecutablePath();
	CORE_API static const TCHAR* ExecutableName(bool bRemoveExtension = true);
	CORE_API static const TCHAR* ComputerName();
	CORE_API static const TCHAR* UserName(bool bOnlyAlphaNumeric = true);
	CORE_API static FString GetCurrentWorkingDirectory();
	CORE_API static uint32 GetCurrentProcessId();
	CORE_API static uint32 GetCurrentCoreNumber();
	CORE_API static bool SupportsMultithreading() { return true; }

	/** Records the URL (nothing is opened); Error, when given, is emptied. */
	CORE_API static void LaunchURL(const TCHAR* URL, const TCHAR* Parms, FString* Error);
	CORE_API static bool CanLaunchURL(const TCHAR* URL);
};
