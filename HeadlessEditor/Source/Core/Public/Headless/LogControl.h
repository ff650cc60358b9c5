// Headless: run-time control of log categories and of the standard error output.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

struct FHeadlessLog
{
	/** The category of that name, or null when no loaded module defines it. */
	CORE_API static FLogCategoryBase* FindCategory(const FName& CategoryName);

	/** Names of every registered category. */
	CORE_API static TArray<FName> GetCategoryNames();

	/**
	 * Sets a category's verbosity; remembered for categories that register later (a plug-in loaded
	 * afterwards). The name "Global" applies to every category.
	 */
	CORE_API static void SetVerbosity(const FName& CategoryName, ELogVerbosity::Type Verbosity);

	/**
	 * Applies a -LogCmds style list: "LogTrelvik Verbose, LogHttp Warning" (also "LogTrelvik=Verbose").
	 * Returns false (and applies nothing) when an entry is malformed or names an unknown verbosity.
	 */
	CORE_API static bool ApplyLogCommands(const FString& Commands);

	/** Puts every category back to its default verbosity and forgets pending settings. */
	CORE_API static void ResetAllToDefaults();

	/** Switches the standard error output device on or off (on by default). */
	CORE_API static void SetStdErrEnabled(bool bEnabled);
	CORE_API static bool IsStdErrEnabled();

	/** Number of ensure failures reported so far in this process. */
	CORE_API static int32 GetEnsureFailureCount();
};
