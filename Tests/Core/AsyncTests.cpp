/*
 * Tests the game-thread queue, a singleton that collects tasks sent by AsyncTask or Enqueue from
 * any thread and runs them only when the thread registered by SetGameThread pumps it with
 * RunPending or WaitAndRunPending. The queue's state carries over between tests, so each test
 * first registers the current thread and drains leftovers. The tests check four things: arrival
 * order, that a pump runs only what was queued before it began, feeding from several threads with
 * an exit flag, and task-graph waits made on the game thread.
 */
#include "CoreTestUtils.h"

#include "Async/Async.h"
#include "Headless/GameThreadQueue.h"

#include <atomic>
#include <thread>
#include <vector>

TEST(GameThreadQueue, RunsTasksInArrivalOrderOnThePumpingThread)
{
	FGameThreadQueue& Queue = FGameThreadQueue::Get();
	Queue.SetGameThread();
	// Drains tasks left by earlier tests so the counts below start from zero.
	Queue.RunPending();
	TArray<int32> Order;
	for (int32 I = 0; I < 5; ++I)
	{
		AsyncTask(ENamedThreads::GameThread, [&Order, I]() {
			EXPECT_TRUE(IsInGameThread());
			Order.Add(I);
		});
	}
	// Enqueue feeds the same queue as AsyncTask to the game thread, so this task is sixth, after
	// the five above.
	Queue.Enqueue([&Order, &Queue]() {
		Order.Add(100);
		// Work queued by a task waits for the next pump.
		Queue.Enqueue([&Order]() { Order.Add(200); });
	});
	// Five AsyncTask calls plus one Enqueue give 6; the nested task does not exist until the sixth
	// task runs.
	EXPECT_EQ(Queue.NumPending(), 6);
	// RunPending returns how many tasks it ran: 6, not 7, because the task added during this pump
	// waits.
	EXPECT_EQ(Queue.RunPending(), 6);
	EXPECT_EQ(Order, (TArray<int32>{ 0, 1, 2, 3, 4, 100 }));
	EXPECT_EQ(Queue.RunPending(), 1);
	EXPECT_EQ(Order.Last(), 200);
}

TEST(GameThreadQueue, OtherThreadsFeedTheWaitingLoop)
{
	FGameThreadQueue& Queue = FGameThreadQueue::Get();
	Queue.SetGameThread();
	Queue.RunPending();
	// Clears an exit flag an earlier test may have left set; otherwise the wait loop below would
	// end at once.
	Queue.ResetExitRequest();
	std::atomic<int32> Ran{ 0 };
	std::vector<std::thread> Producers;
	// Four producers of 25 tasks each give the 100 counted in Ran.
	for (int32 T = 0; T < 4; ++T)
	{
		Producers.emplace_back([&Ran]() {
			EXPECT_FALSE(IsInGameThread());
			for (int32 I = 0; I < 25; ++I)
			{
				AsyncTask(ENamedThreads::GameThread, [&Ran]() { ++Ran; });
			}
		});
	}
	// Per producer, tasks stay in the order they were queued.
	TArray<int32> Sequence;
	// This thread queues its 50 numbered tasks before the exit request, so they all run before the
	// loop below ends.
	std::thread Ordered([&Sequence]() {
		for (int32 I = 0; I < 50; ++I)
		{
			AsyncTask(ENamedThreads::GameThread, [&Sequence, I]() { Sequence.Add(I); });
		}
		AsyncTask(ENamedThreads::GameThread, []() { FGameThreadQueue::Get().RequestExit(); });
	});
	// All threads are joined before pumping, so every task is already queued when the loop starts.
	for (std::thread& Producer : Producers)
	{
		Producer.join();
	}
	Ordered.join();
	// Each wait runs whatever is queued or gives up after one second; the loop ends once the exit
	// task has run.
	while (!Queue.IsExitRequested())
	{
		Queue.WaitAndRunPending(1.0);
	}
	// Runs any tasks still queued after the pump that ran the exit request.
	Queue.RunPending();
	EXPECT_EQ(Ran.load(), 100);
	ASSERT_EQ(Sequence.Num(), 50);
	for (int32 I = 0; I < 50; ++I)
	{
		EXPECT_EQ(Sequence[I], I);
	}
	Queue.ResetExitRequest();
	// A wait with nothing queued returns at the timeout.
	EXPECT_EQ(Queue.WaitAndRunPending(0.01), 0);
}

TEST(GameThreadQueue, WorkerTasksAndGraphEvents)
{
	FGameThreadQueue::Get().SetGameThread();
	std::atomic<bool> bRanOnWorker{ false };
	// The flag is true only if the task ran off the game thread; Event->Wait blocks until it has.
	FGraphEventRef Event = FFunctionGraphTask::CreateAndDispatchWhenReady([&bRanOnWorker]() { bRanOnWorker = !IsInGameThread(); }, TStatId(), nullptr, ENamedThreads::AnyBackgroundThreadNormalTask);
	Event->Wait();
	EXPECT_TRUE(bRanOnWorker.load());
	// Waiting on the game thread for a game-thread task pumps the queue instead of dead-locking.
	bool bRan = false;
	FGraphEventRef GameEvent = FFunctionGraphTask::CreateAndDispatchWhenReady([&bRan]() { bRan = true; }, TStatId(), nullptr, ENamedThreads::GameThread);
	FTaskGraphInterface::Get().WaitUntilTaskCompletes(GameEvent);
	// bRan needs no atomic because the task runs on this same thread during the wait.
	EXPECT_TRUE(bRan);
}
