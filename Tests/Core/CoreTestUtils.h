// Shared helpers of the Core tests.
#pragma once

#include "CoreMinimal.h"
#include "HAL/PlatformFileManager.h"
#include "Headless/CoreTestPrinters.h"
#include "Headless/StringConv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

/** A fresh temporary folder, deleted with everything in it at the end of the test. */
class FTempDir
{
public:
	FTempDir()
	{
		std::string Template = "/tmp/coretest-XXXXXX";
		Path = FromUtf8Std(mkdtemp(Template.data()));
	}
	~FTempDir() { FPlatformFileManager::Get().GetPlatformFile().DeleteDirectoryRecursively(*Path); }
	FTempDir(const FTempDir&) = delete;
	FTempDir& operator=(const FTempDir&) = delete;

	FString operator/(const TCHAR* Child) const { return Path / Child; }
	FString Path;
};
