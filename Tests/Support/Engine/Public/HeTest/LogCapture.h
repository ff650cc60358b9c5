// Test support for suites that run engine modules in their own process (unit tests): UTF-8 of
// engine strings and the capture of one log category.
#pragma once

#include "CoreMinimal.h"
#include "HAL/CriticalSection.h"
#include "Misc/OutputDevice.h"

#include <string>
#include <vector>

namespace HeTest
{
	/** UTF-8 of an engine string, for readable comparisons. */
	std::string Utf8(const FString& Text);

	/** Collects the lines of one log category while it lives. */
	class FLogCapture : public FOutputDevice
	{
	public:
		explicit FLogCapture(const TCHAR* InCategory = TEXT("LogTrelvik"));
		virtual ~FLogCapture() override;

		virtual void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
		using FOutputDevice::Serialize;

		/** The captured lines: "Warning: text" for warnings, "Error: text" for errors, "text" for the rest. */
		std::vector<std::string> Lines() const;

		void Clear();

	private:
		FName Category;
		mutable FCriticalSection Lock;
		std::vector<std::string> Captured;
	};
}
