// Headless: where the engine's own folders are (the program sets them; tests may too).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct FHeadlessPaths
{
	/** Sets FPaths::EngineDir() (made absolute, given a trailing '/'). */
	CORE_API static void SetEngineDir(const FString& Directory);
	/** Forgets the project file (FPaths::ProjectDir() becomes the working directory again). */
	CORE_API static void ClearProjectFilePath();
};
