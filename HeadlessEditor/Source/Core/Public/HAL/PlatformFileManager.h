// FPlatformFileManager: the chain of platform files, topmost first, physical last.
#pragma once

#include "CoreTypes.h"
#include "GenericPlatform/GenericPlatformFile.h"

class FPlatformFileManager
{
public:
	CORE_API static FPlatformFileManager& Get();

	/** The topmost platform file of the chain (the physical one when nothing wraps it). */
	CORE_API IPlatformFile& GetPlatformFile();

	/** Makes NewTopmostPlatformFile the top of the chain (its lower levels are its own business). */
	CORE_API void SetPlatformFile(IPlatformFile& NewTopmostPlatformFile);

	/** The platform file of the chain with this type name; null when the chain has none. */
	CORE_API IPlatformFile* FindPlatformFile(const TCHAR* Name);

	/**
	 * Puts NewPlatformFile into the chain just above its lower level (set it with Initialize
	 * first); on top of the chain when its lower level is the topmost file. False when that lower
	 * level is not in the chain.
	 */
	CORE_API bool InsertPlatformFile(IPlatformFile* NewPlatformFile);

	/** Takes a platform file out of the chain; the file above it wraps its lower level from now on. */
	CORE_API void RemovePlatformFile(IPlatformFile* PlatformFileToRemove);

	CORE_API static IPlatformFile& GetPlatformPhysical();

private:
	FPlatformFileManager() = default;
	IPlatformFile* TopmostPlatformFile = nullptr;
};
