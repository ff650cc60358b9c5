// Output devices: where log lines go.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

namespace ELogTimes
{
	enum Type
	{
		None,
		UTC,
		SinceGStartTime,
		Local,
		Timecode,
	};
}

class FOutputDevice
{
public:
	FOutputDevice() = default;
	FOutputDevice(const FOutputDevice&) = default;
	FOutputDevice& operator=(const FOutputDevice&) = default;
	virtual ~FOutputDevice() = default;

	/** Receives one log line: the message without category or verbosity prefix. */
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) = 0;
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, const double Time)
	{
		Serialize(V, Verbosity, Category);
	}
	virtual void Flush() {}
	virtual void TearDown() {}
	virtual bool CanBeUsedOnAnyThread() const { return false; }
	virtual bool CanBeUsedOnMultipleThreads() const { return false; }
	virtual bool IsMemoryOnly() const { return false; }

	void SetSuppressEventTag(bool bInSuppressEventTag) { bSuppressEventTag = bInSuppressEventTag; }
	bool GetSuppressEventTag() const { return bSuppressEventTag; }
	void SetAutoEmitLineTerminator(bool bInAutoEmitLineTerminator) { bAutoEmitLineTerminator = bInAutoEmitLineTerminator; }
	bool GetAutoEmitLineTerminator() const { return bAutoEmitLineTerminator; }

	CORE_API void Log(const TCHAR* S);
	CORE_API void Log(ELogVerbosity::Type Verbosity, const TCHAR* S);
	CORE_API void Log(const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Str);
	CORE_API void Log(const FString& S);
	CORE_API void Log(const FText& S);
	CORE_API void Log(ELogVerbosity::Type Verbosity, const FString& S);
	CORE_API void Log(const FName& Category, ELogVerbosity::Type Verbosity, const FString& S);

	template <typename... ArgTypes>
	void Logf(UE::Core::Private::TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		Log(FString::Printf(Fmt, Args...));
	}
	template <typename... ArgTypes>
	void Logf(ELogVerbosity::Type Verbosity, UE::Core::Private::TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		Log(Verbosity, FString::Printf(Fmt, Args...));
	}

protected:
	bool bSuppressEventTag = false;
	bool bAutoEmitLineTerminator = true;
};

/** Formatting of log lines as the engine writes them to a console. */
struct FOutputDeviceHelper
{
	/** "LogTrelvik: text" for Log and Display, "LogTrelvik: Warning: text" otherwise; no category for NAME_None. */
	CORE_API static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message = nullptr, ELogTimes::Type LogTime = ELogTimes::None, const double Time = -1.0);
};

/** Collects everything written to it into one string. */
class FStringOutputDevice : public FString, public FOutputDevice
{
public:
	FStringOutputDevice(const TCHAR* OutputDeviceName = TEXT("")) : FString(OutputDeviceName) { bAutoEmitLineTerminator = false; }
	virtual void Serialize(const TCHAR* Data, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		FString::operator+=(Data);
		if (bAutoEmitLineTerminator)
		{
			FString::operator+=(TEXT("\n"));
		}
	}
	using FOutputDevice::Serialize;
};

/** Swallows everything. */
class FOutputDeviceNull : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override {}
	using FOutputDevice::Serialize;
};
