// Headless: captures log lines for tests. Registers itself with GLog on construction and removes
// itself on destruction. Thread-safe.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"

#include <mutex>

class FHeadlessLogCapture : public FOutputDevice
{
public:
	struct FLine
	{
		FName Category;
		ELogVerbosity::Type Verbosity;
		FString Message;

		/** The line as written to standard error: "LogTrelvik: Warning: text". */
		FString Formatted() const { return FOutputDeviceHelper::FormatLogLine(Verbosity, Category, *Message); }
	};

	CORE_API FHeadlessLogCapture();
	CORE_API virtual ~FHeadlessLogCapture();

	CORE_API virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	using FOutputDevice::Serialize;
	virtual bool CanBeUsedOnAnyThread() const override { return true; }
	virtual bool CanBeUsedOnMultipleThreads() const override { return true; }

	CORE_API TArray<FLine> GetLines() const;
	/** Every line formatted as on standard error. */
	CORE_API TArray<FString> GetFormattedLines() const;
	/** Lines of one category. */
	CORE_API TArray<FLine> GetLines(const FName& Category) const;
	/** True when some formatted line contains Text (case-sensitive). */
	CORE_API bool ContainsText(const TCHAR* Text) const;
	/** Number of formatted lines equal to Line exactly. */
	CORE_API int32 CountExact(const TCHAR* Line) const;
	CORE_API void Clear();

private:
	mutable std::mutex Mutex;
	TArray<FLine> Lines;
};
