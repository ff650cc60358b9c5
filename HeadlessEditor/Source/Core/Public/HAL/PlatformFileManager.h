// FPlatformFileManager: gives the platform file.
#pragma once

#include "CoreTypes.h"
#include "GenericPlatform/GenericPlatformFile.h"

class FPlatformFileManager
{
public:
	CORE_API static FPlatformFileManager& Get();
	CORE_API IPlatformFile& GetPlatformFile();
	/** Replaces the platform file (tests); null restores the physical one. */
	CORE_API void SetPlatformFile(IPlatformFile* NewTopmostPlatformFile);
	CORE_API static IPlatformFile& GetPlatformPhysical();

private:
	FPlatformFileManager() = default;
	IPlatformFile* TopmostPlatformFile = nullptr;
};
