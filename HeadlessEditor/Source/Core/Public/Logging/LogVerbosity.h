// Log verbosity levels.
#pragma once

#include "CoreTypes.h"

class FString;

namespace ELogVerbosity
{
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
		NumVerbosity,
		VerbosityMask = 0xf,
		SetColor = 0x40,
		BreakOnLog = 0x80,
	};
}

static_assert(ELogVerbosity::NumVerbosity - 1 < ELogVerbosity::VerbosityMask, "Bad verbosity mask.");

/** "Fatal", "Error", "Warning", "Display", "Log", "Verbose", "VeryVerbose" ("NoLogging" for 0). */
CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);

/** Parses a verbosity name (any case); NoLogging when unknown. */
CORE_API ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString);
