// Headless: the game thread's work queue. HTTP handlers, console commands and
// AsyncTask(ENamedThreads::GameThread, ...) tasks are enqueued here from any thread and run, in
// arrival order, by whoever pumps the queue on the game thread (the program's main loop, tests).
#pragma once

#include "CoreTypes.h"
#include "Templates/Function.h"

class FGameThreadQueue
{
public:
	CORE_API static FGameThreadQueue& Get();

	/** Makes the calling thread the game thread (IsInGameThread() becomes true there only). */
	CORE_API void SetGameThread();

	/** Adds a task; callable from any thread. Wakes a waiting WaitAndRunPending. */
	CORE_API void Enqueue(TUniqueFunction<void()> Task);

	/**
	 * Runs the tasks queued before this call, in order; tasks they enqueue wait for the next call.
	 * Returns how many ran.
	 */
	CORE_API int32 RunPending();

	/**
	 * Waits until a task is queued, exit is requested or the timeout passes (seconds; negative =
	 * no limit), then runs what is pending. Returns how many tasks ran.
	 */
	CORE_API int32 WaitAndRunPending(double TimeoutSeconds);

	/** Wakes the waiter and makes IsExitRequested true (the main loop then ends). */
	CORE_API void RequestExit();
	CORE_API bool IsExitRequested() const;
	/** Clears the exit request (tests that run several loops in one process). */
	CORE_API void ResetExitRequest();

	CORE_API int32 NumPending() const;

private:
	FGameThreadQueue();
	struct FImpl;
	FImpl* Impl;
};
