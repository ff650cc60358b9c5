#include "HeTestProbe.h"

#include <mutex>

namespace
{
	std::mutex& Lock()
	{
		static std::mutex Mutex;
		return Mutex;
	}
	std::vector<std::string>& Events()
	{
		static std::vector<std::string> List;
		return List;
	}
	std::string& LibraryPath()
	{
		static std::string Path;
		return Path;
	}
}

void HeTestProbeRecord(const std::string& Event)
{
	std::lock_guard<std::mutex> Guard(Lock());
	Events().push_back(Event);
}

std::vector<std::string> HeTestProbeTake()
{
	std::lock_guard<std::mutex> Guard(Lock());
	std::vector<std::string> Result;
	Result.swap(Events());
	return Result;
}

void HeTestProbeSetLibraryPath(const std::string& Path)
{
	std::lock_guard<std::mutex> Guard(Lock());
	LibraryPath() = Path;
}

std::string HeTestProbeLibraryPath()
{
	std::lock_guard<std::mutex> Guard(Lock());
	return LibraryPath();
}
