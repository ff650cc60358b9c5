// Scoped read/write locks for FRWLock.
#pragma once

#include "CoreTypes.h"
#include "HAL/CriticalSection.h"

enum FRWScopeLockType
{
	SLT_ReadOnly = 0,
	SLT_Write,
};

class FReadScopeLock
{
public:
	[[nodiscard]] explicit FReadScopeLock(FRWLock& InLock) : Lock(InLock) { Lock.ReadLock(); }
	~FReadScopeLock() { Lock.ReadUnlock(); }
	FReadScopeLock(const FReadScopeLock&) = delete;
	FReadScopeLock& operator=(const FReadScopeLock&) = delete;

private:
	FRWLock& Lock;
};

class FWriteScopeLock
{
public:
	[[nodiscard]] explicit FWriteScopeLock(FRWLock& InLock) : Lock(InLock) { Lock.WriteLock(); }
	~FWriteScopeLock() { Lock.WriteUnlock(); }
	FWriteScopeLock(const FWriteScopeLock&) = delete;
	FWriteScopeLock& operator=(const FWriteScopeLock&) = delete;

private:
	FRWLock& Lock;
};

class FRWScopeLock
{
public:
	[[nodiscard]] FRWScopeLock(FRWLock& InLock, FRWScopeLockType InLockType) : Lock(InLock), LockType(InLockType)
	{
		if (LockType == SLT_ReadOnly)
		{
			Lock.ReadLock();
		}
		else
		{
			Lock.WriteLock();
		}
	}
	~FRWScopeLock()
	{
		if (LockType == SLT_ReadOnly)
		{
			Lock.ReadUnlock();
		}
		else
		{
			Lock.WriteUnlock();
		}
	}
	FRWScopeLock(const FRWScopeLock&) = delete;
	FRWScopeLock& operator=(const FRWScopeLock&) = delete;

private:
	FRWLock& Lock;
	FRWScopeLockType LockType;
};

typedef FRWScopeLock FScopeRWLock;
