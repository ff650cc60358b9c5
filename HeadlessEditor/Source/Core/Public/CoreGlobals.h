// Process-wide globals of the engine's Core module.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogMacros.h"
#include "Misc/OutputDeviceRedirector.h"

class FConfigCacheIni;
class FOutputDeviceRedirector;

/** The log redirector (same object as FOutputDeviceRedirector::Get()). */
extern CORE_API FOutputDeviceRedirector* GLog;

/** The config cache; null until the program (or InitHeadlessConfig) creates it. */
extern CORE_API FConfigCacheIni* GConfig;

/** Config file names (set by the headless config initialisation). */
extern CORE_API FString GEngineIni;
extern CORE_API FString GEditorIni;
extern CORE_API FString GEditorPerProjectIni;
extern CORE_API FString GGameIni;
extern CORE_API FString GGameUserSettingsIni;
extern CORE_API FString GInputIni;

/** The open project's name, set by the program. */
extern CORE_API TCHAR GInternalProjectName[64];

/** Always true in the headless editor. */
extern CORE_API bool GIsEditor;
extern CORE_API bool GIsRunning;
extern CORE_API bool GIsCriticalError;
extern CORE_API bool GIsSilent;
extern CORE_API bool GIsAutomationTesting;
extern CORE_API uint64 GFrameCounter;

/** Id of the game thread (the thread that loaded Core, or the one that called FGameThreadQueue::SetGameThread). */
extern CORE_API uint32 GGameThreadId;
extern CORE_API bool GIsGameThreadIdInitialized;

/** True on the game thread. */
CORE_API bool IsInGameThread();

CORE_API bool IsEngineExitRequested();
CORE_API void RequestEngineExit(const TCHAR* ReasonString);
CORE_API void RequestEngineExit(const FString& ReasonString);

CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogInit, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogExit, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogHAL, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogOutputDevice, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogModuleManager, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogConsoleManager, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogConfig, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogStreaming, Log, All);
CORE_API DECLARE_LOG_CATEGORY_EXTERN(LogPlatformFile, Log, All);
