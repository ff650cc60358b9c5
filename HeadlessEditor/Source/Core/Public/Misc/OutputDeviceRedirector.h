// FOutputDeviceRedirector: GLog, which hands every log line to the registered output devices.
#pragma once

#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

class FOutputDeviceRedirector : public FOutputDevice
{
public:
	/** The process-wide redirector (GLog). */
	CORE_API static FOutputDeviceRedirector* Get();

	CORE_API void AddOutputDevice(FOutputDevice* OutputDevice);
	/** After this returns, the device receives no more lines (it may be destroyed). */
	CORE_API void RemoveOutputDevice(FOutputDevice* OutputDevice);
	CORE_API bool IsRedirectingTo(FOutputDevice* OutputDevice);

	CORE_API virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, const double Time) override;
	CORE_API virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	CORE_API virtual void Flush() override;
	CORE_API virtual void TearDown() override;
	virtual bool CanBeUsedOnAnyThread() const override { return true; }
	virtual bool CanBeUsedOnMultipleThreads() const override { return true; }

	CORE_API void FlushThreadedLogs() {}
	CORE_API void SetCurrentThreadAsPrimaryThread() {}

private:
	FOutputDeviceRedirector() = default;
	struct FImpl;
	FImpl* Impl = nullptr;
	friend struct FOutputDeviceRedirectorAccess;
};
