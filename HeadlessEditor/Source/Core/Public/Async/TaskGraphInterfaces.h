// Named threads and a small task-graph facade. Game-thread tasks go to FGameThreadQueue; other
// named threads run on a small worker pool.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Stats/Stats.h"
#include "Templates/Function.h"
#include "Templates/SharedPointer.h"

namespace ENamedThreads
{
	enum Type : int32
	{
		UnusedAnchor = -1,
		RHIThread = 0,
		GameThread,
		ActualRenderingThread,
		AnyThread = 0xff,
		AnyHiPriThreadNormalTask,
		AnyHiPriThreadHiPriTask,
		AnyNormalThreadNormalTask,
		AnyNormalThreadHiPriTask,
		AnyBackgroundThreadNormalTask,
		AnyBackgroundHiPriTask,
		GameThread_Local,
	};
}

/** Completion of a dispatched task. */
class FGraphEvent
{
public:
	CORE_API FGraphEvent();
	CORE_API ~FGraphEvent();
	CORE_API bool IsComplete() const;
	/** Blocks until the task ran. On the game thread, runs game-thread tasks while waiting. */
	CORE_API void Wait();
	CORE_API void DispatchSubsequents();

private:
	struct FImpl;
	FImpl* Impl;
};

typedef TSharedPtr<FGraphEvent, ESPMode::ThreadSafe> FGraphEventRef;
typedef TArray<FGraphEventRef> FGraphEventArray;

namespace UE::Core::Private
{
	/** Runs the task on the named thread (game thread queue or worker pool). */
	CORE_API void DispatchToNamedThread(ENamedThreads::Type Thread, TUniqueFunction<void()> Task);
}

class FFunctionGraphTask
{
public:
	static FGraphEventRef CreateAndDispatchWhenReady(TUniqueFunction<void()> InFunction, TStatId StatId = TStatId(), const FGraphEventArray* Prerequisites = nullptr, ENamedThreads::Type DesiredThread = ENamedThreads::AnyThread)
	{
		FGraphEventRef Event = MakeShared<FGraphEvent, ESPMode::ThreadSafe>();
		UE::Core::Private::DispatchToNamedThread(DesiredThread, [Event, Function = MoveTemp(InFunction)]() mutable
		{
			Function();
			Event->DispatchSubsequents();
		});
		return Event;
	}
};

class FTaskGraphInterface
{
public:
	CORE_API static FTaskGraphInterface& Get();
	static bool IsRunning() { return true; }
	/** On the game thread: runs the queued game-thread tasks. */
	CORE_API void ProcessThreadUntilIdle(ENamedThreads::Type CurrentThread);
	CORE_API void WaitUntilTaskCompletes(const FGraphEventRef& Task, ENamedThreads::Type CurrentThreadIfKnown = ENamedThreads::AnyThread);
	CORE_API void WaitUntilTasksComplete(const FGraphEventArray& Tasks, ENamedThreads::Type CurrentThreadIfKnown = ENamedThreads::AnyThread);
};
