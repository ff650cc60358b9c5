// AsyncTask: runs a function on a named thread (the game thread, or the worker pool).
#pragma once

#include "CoreTypes.h"
#include "Async/TaskGraphInterfaces.h"
#include "CoreGlobals.h"
#include "Templates/Function.h"

/** Queues Function for the given thread; AsyncTask(ENamedThreads::GameThread, ...) runs on the game loop. */
inline void AsyncTask(ENamedThreads::Type Thread, TUniqueFunction<void()> Function)
{
	UE::Core::Private::DispatchToNamedThread(Thread, MoveTemp(Function));
}

enum class EAsyncExecution
{
	TaskGraph,
	TaskGraphMainThread,
	Thread,
	ThreadIfForkSafe,
	ThreadPool,
	LargeThreadPool,
};
