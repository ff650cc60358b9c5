// Shared fixtures of the connector's unit tests.
#pragma once

#include "CoreMinimal.h"
#include "HeTest/LogCapture.h"

#include <string>
#include <vector>

namespace ConnectorTest
{
	/** The temporary project folder that the test program set up (absolute, ends with "/"). */
	const FString& ProjectDir();

	using HeTest::FLogCapture;
	using HeTest::Utf8;

	/** Reads a whole file as bytes; empty when missing. */
	std::string ReadFileBytes(const FString& Path);
}
