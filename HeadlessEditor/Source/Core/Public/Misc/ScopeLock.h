// FScopeLock: holds an FCriticalSection for a scope.
#pragma once

#include "CoreTypes.h"
#include "HAL/CriticalSection.h"
#include "Misc/AssertionMacros.h"

class FScopeLock
{
public:
	[[nodiscard]] explicit FScopeLock(FCriticalSection* InSynchObject) : SynchObject(InSynchObject)
	{
		check(SynchObject);
		SynchObject->Lock();
	}
	~FScopeLock() { Unlock(); }
	void Unlock()
	{
		if (SynchObject)
		{
			SynchObject->Unlock();
			SynchObject = nullptr;
		}
	}
	FScopeLock(const FScopeLock&) = delete;
	FScopeLock& operator=(const FScopeLock&) = delete;

private:
	FCriticalSection* SynchObject;
};

/** Releases an FCriticalSection for a scope and takes it again at its end. */
class FScopeUnlock
{
public:
	explicit FScopeUnlock(FCriticalSection* InSynchObject) : SynchObject(InSynchObject)
	{
		if (SynchObject)
		{
			SynchObject->Unlock();
		}
	}
	~FScopeUnlock()
	{
		if (SynchObject)
		{
			SynchObject->Lock();
		}
	}
	FScopeUnlock(const FScopeUnlock&) = delete;
	FScopeUnlock& operator=(const FScopeUnlock&) = delete;

private:
	FCriticalSection* SynchObject;
};
