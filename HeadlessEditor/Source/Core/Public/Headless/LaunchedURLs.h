// Headless: the URLs that FPlatformProcess::LaunchURL was asked to open (nothing is opened).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

struct FHeadlessProcess
{
	CORE_API static TArray<FString> GetLaunchedURLs();
	CORE_API static void ClearLaunchedURLs();
};
