#include "Headless/GameThreadActivity.h"

#include "CoreGlobals.h"

#include <mutex>
#include <vector>

namespace
{
	struct FActivityStack
	{
		std::mutex Mutex;
		std::vector<FString> Labels;
	};

	FActivityStack& Stack()
	{
		// Never destroyed: a watchdog may read it while the process exits.
		static FActivityStack* Instance = new FActivityStack();
		return *Instance;
	}
}

FGameThreadActivityScope::FGameThreadActivityScope(const FString& Label)
{
	if (!IsInGameThread())
	{
		return;
	}
	FActivityStack& Activities = Stack();
	std::lock_guard Lock(Activities.Mutex);
	Activities.Labels.push_back(Label);
	bRecorded = true;
}

FGameThreadActivityScope::~FGameThreadActivityScope()
{
	if (!bRecorded)
	{
		return;
	}
	FActivityStack& Activities = Stack();
	std::lock_guard Lock(Activities.Mutex);
	if (!Activities.Labels.empty())
	{
		Activities.Labels.pop_back();
	}
}

FString GameThreadActivity::Describe()
{
	FActivityStack& Activities = Stack();
	std::lock_guard Lock(Activities.Mutex);
	FString Text;
	for (const FString& Label : Activities.Labels)
	{
		if (!Text.IsEmpty())
		{
			Text += TEXT(" > ");
		}
		Text += Label;
	}
	return Text;
}
