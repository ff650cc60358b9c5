// Headless: run console commands by text and list them (the program's console and "help").
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"
#include "Templates/Tuple.h"

struct FHeadlessConsole
{
	/**
	 * Runs a command line "Name arg1 "arg two" ..." (arguments split at blanks; double quotes group).
	 * Returns false when no console object has that name.
	 */
	CORE_API static bool Execute(const FString& CommandLine, FOutputDevice& Output);
	/** Names and help texts of every registered command and variable, sorted by name (case ignored). */
	CORE_API static TArray<TPair<FString, FString>> ListCommands();
	/** Splits a command line as Execute does. */
	CORE_API static TArray<FString> SplitArguments(const FString& Arguments);
};
