/*
 * Captures one log category as UTF-8 strings for the object's lifetime: the constructor adds it to
 * the global log and the destructor removes it, while Serialize filters each line by category,
 * prefixes it and stores it.
 */
#include "HeTest/LogCapture.h"

#include "Misc/OutputDeviceRedirector.h"
#include "Misc/ScopeLock.h"

namespace HeTest
{
	std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	FLogCapture::FLogCapture(const TCHAR* InCategory)
		: Category(InCategory)
	{
		GLog->AddOutputDevice(this);
	}

	FLogCapture::~FLogCapture()
	{
		GLog->RemoveOutputDevice(this);
	}

	void FLogCapture::Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& InCategory)
	{
		if (InCategory != Category)
		{
			return;
		}
		std::string Line;
		if (Verbosity == ELogVerbosity::Warning)
		{
			Line = "Warning: ";
		}
		else if (Verbosity == ELogVerbosity::Error)
		{
			Line = "Error: ";
		}
		Line += TCHAR_TO_UTF8(Text);
		// Prefixing and conversion happen outside the lock, so only the append is guarded,
		// matching Lines and Clear.
		FScopeLock ScopeLock(&Lock);
		Captured.push_back(Line);
	}

	std::vector<std::string> FLogCapture::Lines() const
	{
		FScopeLock ScopeLock(&Lock);
		return Captured;
	}

	void FLogCapture::Clear()
	{
		FScopeLock ScopeLock(&Lock);
		Captured.clear();
	}
}
