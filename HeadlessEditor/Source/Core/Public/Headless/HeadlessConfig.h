// Headless: sets up GConfig for a project.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

/**
 * Creates GConfig when there is none and registers the project's config files:
 * GEditorPerProjectIni, GEngineIni, GEditorIni, GGameIni, GGameUserSettingsIni and GInputIni are
 * "<ProjectDir>/Saved/Config/LinuxEditor/<Name>.ini", each over "<ProjectDir>/Config/Default<Name>.ini".
 */
CORE_API void InitHeadlessConfig(const FString& ProjectDir);

/** The same for FPaths::ProjectDir() (the project file set with FPaths::SetProjectFilePath). */
CORE_API void InitHeadlessConfig();

/** Flushes and deletes GConfig, and clears the file names (a later InitHeadlessConfig starts afresh). */
CORE_API void ShutdownHeadlessConfig();
