// TQueue: a FIFO queue; safe for one consumer with many producers (Mpsc) or one of each (Spsc).
#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <deque>
#include <mutex>

enum class EQueueMode
{
	Mpsc,
	Spsc,
	SpscUnsafe,
};

template <typename T, EQueueMode Mode = EQueueMode::Spsc>
class TQueue
{
public:
	typedef T FElementType;

	TQueue() = default;
	TQueue(const TQueue&) = delete;
	TQueue& operator=(const TQueue&) = delete;

	// Every method takes the one Mutex, so any number of threads may enqueue and dequeue at once;
	// the result is always true because std::deque grows as needed.
	bool Enqueue(const FElementType& Item)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Items.push_back(Item);
		return true;
	}
	bool Enqueue(FElementType&& Item)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Items.push_back(MoveTemp(Item));
		return true;
	}
	// Moves the front element into OutItem before popping it; on an empty queue it returns false
	// and leaves OutItem untouched.
	bool Dequeue(FElementType& OutItem)
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (Items.empty())
		{
			return false;
		}
		OutItem = MoveTemp(Items.front());
		Items.pop_front();
		return true;
	}
	bool Pop()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (Items.empty())
		{
			return false;
		}
		Items.pop_front();
		return true;
	}
	// Copies rather than moves the front, so the element stays queued for a later Dequeue.
	bool Peek(FElementType& OutItem) const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		if (Items.empty())
		{
			return false;
		}
		OutItem = Items.front();
		return true;
	}
	bool IsEmpty() const
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		return Items.empty();
	}
	void Empty()
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Items.clear();
	}

private:
	// Mutable so that the const Peek and IsEmpty can lock it; it guards every access to Items.
	mutable std::mutex Mutex;
	std::deque<FElementType> Items;
};
