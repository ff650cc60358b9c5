// Shared fixtures of the connector's unit tests.
#pragma once

#include "CoreMinimal.h"
#include "Misc/OutputDevice.h"
#include "Misc/ScopeLock.h"
#include "HAL/CriticalSection.h"

#include <string>
#include <vector>

namespace ConnectorTest
{
	/** The temporary project folder that the test program set up (absolute, ends with "/"). */
	const FString& ProjectDir();

	/** UTF-8 of an engine string, for readable comparisons. */
	std::string Utf8(const FString& Text);

	/** Reads a whole file as bytes; empty when missing. */
	std::string ReadFileBytes(const FString& Path);

	/** Collects the lines of one log category while it lives. */
	class FLogCapture : public FOutputDevice
	{
	public:
		explicit FLogCapture(const TCHAR* InCategory = TEXT("LogTrelvik"));
		virtual ~FLogCapture() override;

		virtual void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;

		/** The captured lines, as "Warning: text" for warnings and "text" for Log lines. */
		std::vector<std::string> Lines() const;

		void Clear();

	private:
		FName Category;
		mutable FCriticalSection Lock;
		std::vector<std::string> Captured;
	};
}
