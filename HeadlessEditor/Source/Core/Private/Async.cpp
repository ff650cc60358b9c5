#include "Async/Async.h"
#include "Async/TaskGraphInterfaces.h"
#include "CoreGlobals.h"
#include "HAL/PlatformTLS.h"
#include "Headless/GameThreadQueue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// ---- Game thread queue ---------------------------------------------------------------------------

struct FGameThreadQueue::FImpl
{
	mutable std::mutex Mutex;
	std::condition_variable Wake;
	std::deque<TUniqueFunction<void()>> Tasks;
	bool bExitRequested = false;
};

FGameThreadQueue& FGameThreadQueue::Get()
{
	// Never destroyed: other threads may still enqueue while the process exits.
	static FGameThreadQueue* Queue = new FGameThreadQueue();
	return *Queue;
}

FGameThreadQueue::FGameThreadQueue()
	: Impl(new FImpl())
{
}

void FGameThreadQueue::SetGameThread()
{
	GGameThreadId = FPlatformTLS::GetCurrentThreadId();
	GIsGameThreadIdInitialized = true;
}

void FGameThreadQueue::Enqueue(TUniqueFunction<void()> Task)
{
	if (!Task)
	{
		return;
	}
	{
		std::lock_guard<std::mutex> Lock(Impl->Mutex);
		Impl->Tasks.push_back(MoveTemp(Task));
	}
	Impl->Wake.notify_all();
}

int32 FGameThreadQueue::RunPending()
{
	std::deque<TUniqueFunction<void()>> Batch;
	{
		std::lock_guard<std::mutex> Lock(Impl->Mutex);
		Batch.swap(Impl->Tasks);
	}
	int32 Count = 0;
	while (!Batch.empty())
	{
		TUniqueFunction<void()> Task = MoveTemp(Batch.front());
		Batch.pop_front();
		Task();
		++Count;
	}
	return Count;
}

int32 FGameThreadQueue::WaitAndRunPending(double TimeoutSeconds)
{
	{
		std::unique_lock<std::mutex> Lock(Impl->Mutex);
		auto Ready = [this]() { return !Impl->Tasks.empty() || Impl->bExitRequested; };
		if (TimeoutSeconds < 0.0)
		{
			Impl->Wake.wait(Lock, Ready);
		}
		else
		{
			Impl->Wake.wait_for(Lock, std::chrono::duration<double>(TimeoutSeconds), Ready);
		}
	}
	return RunPending();
}

void FGameThreadQueue::RequestExit()
{
	{
		std::lock_guard<std::mutex> Lock(Impl->Mutex);
		Impl->bExitRequested = true;
	}
	Impl->Wake.notify_all();
}

bool FGameThreadQueue::IsExitRequested() const
{
	std::lock_guard<std::mutex> Lock(Impl->Mutex);
	return Impl->bExitRequested;
}

void FGameThreadQueue::ResetExitRequest()
{
	std::lock_guard<std::mutex> Lock(Impl->Mutex);
	Impl->bExitRequested = false;
}

int32 FGameThreadQueue::NumPending() const
{
	std::lock_guard<std::mutex> Lock(Impl->Mutex);
	return (int32)Impl->Tasks.size();
}

// ---- Worker pool ---------------------------------------------------------------------------------

namespace
{
	class FWorkerPool
	{
	public:
		static FWorkerPool& Get()
		{
			static FWorkerPool Pool;
			return Pool;
		}

		void Enqueue(TUniqueFunction<void()> Task)
		{
			{
				std::lock_guard<std::mutex> Lock(Mutex);
				if (bStopping)
				{
					return;
				}
				if (Threads.empty())
				{
					const unsigned Hardware = std::thread::hardware_concurrency();
					const unsigned Count = Hardware == 0 ? 2 : (Hardware > 4 ? 4 : Hardware);
					for (unsigned I = 0; I < Count; ++I)
					{
						Threads.emplace_back([this]() { WorkerLoop(); });
					}
				}
				Tasks.push_back(MoveTemp(Task));
			}
			Wake.notify_one();
		}

		~FWorkerPool()
		{
			{
				std::lock_guard<std::mutex> Lock(Mutex);
				bStopping = true;
				Tasks.clear();
			}
			Wake.notify_all();
			for (std::thread& Thread : Threads)
			{
				Thread.join();
			}
		}

	private:
		void WorkerLoop()
		{
			for (;;)
			{
				TUniqueFunction<void()> Task;
				{
					std::unique_lock<std::mutex> Lock(Mutex);
					Wake.wait(Lock, [this]() { return bStopping || !Tasks.empty(); });
					if (bStopping)
					{
						return;
					}
					Task = MoveTemp(Tasks.front());
					Tasks.pop_front();
				}
				Task();
			}
		}

		std::mutex Mutex;
		std::condition_variable Wake;
		std::deque<TUniqueFunction<void()>> Tasks;
		std::vector<std::thread> Threads;
		bool bStopping = false;
	};
}

namespace UE::Core::Private
{
	void DispatchToNamedThread(ENamedThreads::Type Thread, TUniqueFunction<void()> Task)
	{
		if (Thread == ENamedThreads::GameThread || Thread == ENamedThreads::GameThread_Local)
		{
			FGameThreadQueue::Get().Enqueue(MoveTemp(Task));
		}
		else
		{
			FWorkerPool::Get().Enqueue(MoveTemp(Task));
		}
	}
}

// ---- Graph events --------------------------------------------------------------------------------

struct FGraphEvent::FImpl
{
	mutable std::mutex Mutex;
	std::condition_variable Done;
	bool bComplete = false;
};

FGraphEvent::FGraphEvent()
	: Impl(new FImpl())
{
}

FGraphEvent::~FGraphEvent()
{
	delete Impl;
}

bool FGraphEvent::IsComplete() const
{
	std::lock_guard<std::mutex> Lock(Impl->Mutex);
	return Impl->bComplete;
}

void FGraphEvent::DispatchSubsequents()
{
	{
		std::lock_guard<std::mutex> Lock(Impl->Mutex);
		Impl->bComplete = true;
	}
	Impl->Done.notify_all();
}

void FGraphEvent::Wait()
{
	if (IsInGameThread())
	{
		// The task may be queued for this very thread: keep pumping the queue while waiting.
		while (!IsComplete())
		{
			FGameThreadQueue::Get().WaitAndRunPending(0.01);
		}
		return;
	}
	std::unique_lock<std::mutex> Lock(Impl->Mutex);
	Impl->Done.wait(Lock, [this]() { return Impl->bComplete; });
}

FTaskGraphInterface& FTaskGraphInterface::Get()
{
	static FTaskGraphInterface Instance;
	return Instance;
}

void FTaskGraphInterface::ProcessThreadUntilIdle(ENamedThreads::Type CurrentThread)
{
	if (CurrentThread == ENamedThreads::GameThread || IsInGameThread())
	{
		FGameThreadQueue::Get().RunPending();
	}
}

void FTaskGraphInterface::WaitUntilTaskCompletes(const FGraphEventRef& Task, ENamedThreads::Type CurrentThreadIfKnown)
{
	if (Task.IsValid())
	{
		Task->Wait();
	}
}

void FTaskGraphInterface::WaitUntilTasksComplete(const FGraphEventArray& Tasks, ENamedThreads::Type CurrentThreadIfKnown)
{
	for (const FGraphEventRef& Task : Tasks)
	{
		WaitUntilTaskCompletes(Task, CurrentThreadIfKnown);
	}
}
