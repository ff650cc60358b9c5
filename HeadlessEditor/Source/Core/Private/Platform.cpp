#include "CoreGlobals.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"
#include "Headless/GameThreadQueue.h"
#include "Headless/LaunchedURLs.h"
#include "Headless/StringConv.h"
#include "Logging/LogMacros.h"
#include "Misc/Guid.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <sched.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <sys/utsname.h>

// ---- Time ----------------------------------------------------------------------------------------

double FPlatformTime::Seconds()
{
	timespec Now;
	clock_gettime(CLOCK_MONOTONIC, &Now);
	return (double)Now.tv_sec + (double)Now.tv_nsec * 1e-9;
}

uint64 FPlatformTime::Cycles64()
{
	timespec Now;
	clock_gettime(CLOCK_MONOTONIC, &Now);
	return (uint64)Now.tv_sec * 1000000000ull + (uint64)Now.tv_nsec;
}

uint32 FPlatformTime::Cycles()
{
	return (uint32)Cycles64();
}

// ---- Process -------------------------------------------------------------------------------------

namespace
{
	/** Text kept for the process lifetime (the API hands out const TCHAR*). */
	const TCHAR* Persist(const FString& Value)
	{
		static std::mutex Mutex;
		static TArray<FString*>* Strings = new TArray<FString*>();
		std::lock_guard<std::mutex> Lock(Mutex);
		for (FString* Existing : *Strings)
		{
			if (Existing->Equals(Value, ESearchCase::CaseSensitive))
			{
				return **Existing;
			}
		}
		Strings->Add(new FString(Value));
		return **Strings->Last();
	}

	FString WithSlash(FString Path)
	{
		if (!Path.EndsWith(TEXT("/")))
		{
			Path.AppendChar(u'/');
		}
		return Path;
	}

	FString ReadExecutablePath()
	{
		char Buffer[PATH_MAX + 1];
		const ssize_t Len = ::readlink("/proc/self/exe", Buffer, PATH_MAX);
		return Len > 0 ? FromUtf8Std(std::string_view(Buffer, (size_t)Len)) : FString();
	}

	FString HomeDir()
	{
		FString Home = FPlatformMisc::GetEnvironmentVariable(TEXT("HOME"));
		if (Home.IsEmpty())
		{
			if (const passwd* Entry = getpwuid(getuid()))
			{
				Home = FromUtf8Std(Entry->pw_dir ? Entry->pw_dir : "");
			}
		}
		return Home.IsEmpty() ? FString(TEXT("/tmp")) : Home;
	}

	std::mutex GLaunchedMutex;
	TArray<FString>& LaunchedURLs()
	{
		static TArray<FString>* URLs = new TArray<FString>();
		return *URLs;
	}
}

void FPlatformProcess::Sleep(float Seconds)
{
	SleepNoStats(Seconds);
}

void FPlatformProcess::SleepNoStats(float Seconds)
{
	if (Seconds <= 0.0f)
	{
		std::this_thread::yield();
		return;
	}
	std::this_thread::sleep_for(std::chrono::duration<double>((double)Seconds));
}

void FPlatformProcess::SleepInfinite()
{
	for (;;)
	{
		pause();
	}
}

void FPlatformProcess::YieldThread()
{
	std::this_thread::yield();
}

const TCHAR* FPlatformProcess::UserTempDir()
{
	FString Temp = FPlatformMisc::GetEnvironmentVariable(TEXT("TMPDIR"));
	if (Temp.IsEmpty())
	{
		Temp = TEXT("/tmp");
	}
	return Persist(WithSlash(Temp));
}

const TCHAR* FPlatformProcess::UserDir()
{
	return Persist(WithSlash(HomeDir() / TEXT("Documents")));
}

const TCHAR* FPlatformProcess::UserSettingsDir()
{
	FString Config = FPlatformMisc::GetEnvironmentVariable(TEXT("XDG_CONFIG_HOME"));
	return Persist(WithSlash(Config.IsEmpty() ? HomeDir() / TEXT(".config") : Config));
}

const TCHAR* FPlatformProcess::UserHomeDir()
{
	return Persist(WithSlash(HomeDir()));
}

const TCHAR* FPlatformProcess::ApplicationSettingsDir()
{
	return UserSettingsDir();
}

const TCHAR* FPlatformProcess::BaseDir()
{
	const FString Exe = ReadExecutablePath();
	int32 Slash = INDEX_NONE;
	return Persist(Exe.FindLastChar(u'/', Slash) ? Exe.Left(Slash + 1) : WithSlash(GetCurrentWorkingDirectory()));
}

const TCHAR* FPlatformProcess::ExecutablePath()
{
	return Persist(ReadExecutablePath());
}

const TCHAR* FPlatformProcess::ExecutableName(bool bRemoveExtension)
{
	FString Exe = ReadExecutablePath();
	int32 Slash = INDEX_NONE;
	if (Exe.FindLastChar(u'/', Slash))
	{
		Exe.RightChopInline(Slash + 1);
	}
	int32 Dot = INDEX_NONE;
	if (bRemoveExtension && Exe.FindLastChar(u'.', Dot))
	{
		Exe.LeftInline(Dot);
	}
	return Persist(Exe);
}

const TCHAR* FPlatformProcess::ComputerName()
{
	char Buffer[256] = {};
	gethostname(Buffer, sizeof(Buffer) - 1);
	return Persist(FromUtf8Std(Buffer));
}

const TCHAR* FPlatformProcess::UserName(bool bOnlyAlphaNumeric)
{
	FString Name;
	if (const passwd* Entry = getpwuid(getuid()))
	{
		Name = FromUtf8Std(Entry->pw_name ? Entry->pw_name : "");
	}
	if (bOnlyAlphaNumeric)
	{
		FString Filtered;
		for (TCHAR C : Name)
		{
			if (FChar::IsAlnum(C))
			{
				Filtered.AppendChar(C);
			}
		}
		Name = Filtered;
	}
	return Persist(Name);
}

FString FPlatformProcess::GetCurrentWorkingDirectory()
{
	char Buffer[PATH_MAX + 1];
	return ::getcwd(Buffer, sizeof(Buffer)) ? FromUtf8Std(Buffer) : FString(TEXT("/"));
}

uint32 FPlatformProcess::GetCurrentProcessId()
{
	return (uint32)::getpid();
}

uint32 FPlatformProcess::GetCurrentCoreNumber()
{
	const int Cpu = sched_getcpu();
	return Cpu < 0 ? 0u : (uint32)Cpu;
}

DEFINE_LOG_CATEGORY_STATIC(LogLinux, Log, All);

void FPlatformProcess::LaunchURL(const TCHAR* URL, const TCHAR* Parms, FString* Error)
{
	if (Error)
	{
		Error->Empty();
	}
	FString Entry(URL ? URL : TEXT(""));
	if (Parms && *Parms)
	{
		Entry += TEXT(" ");
		Entry += Parms;
	}
	// The editor logs each URL it hands to the desktop; here that line is all that happens.
	UE_LOG(LogLinux, Log, TEXT("LaunchURL %s"), *Entry);
	std::lock_guard<std::mutex> Lock(GLaunchedMutex);
	LaunchedURLs().Add(Entry);
}

bool FPlatformProcess::CanLaunchURL(const TCHAR* URL)
{
	return URL != nullptr && *URL != 0;
}

TArray<FString> FHeadlessProcess::GetLaunchedURLs()
{
	std::lock_guard<std::mutex> Lock(GLaunchedMutex);
	return LaunchedURLs();
}

void FHeadlessProcess::ClearLaunchedURLs()
{
	std::lock_guard<std::mutex> Lock(GLaunchedMutex);
	LaunchedURLs().Empty();
}

// ---- Misc ----------------------------------------------------------------------------------------

FString FPlatformMisc::GetEnvironmentVariable(const TCHAR* VariableName)
{
	if (!VariableName || !*VariableName)
	{
		return FString();
	}
	const char* Value = ::getenv(ToUtf8Std(FString(VariableName)).c_str());
	return Value ? FromUtf8Std(Value) : FString();
}

void FPlatformMisc::SetEnvironmentVar(const TCHAR* VariableName, const TCHAR* Value)
{
	if (!VariableName || !*VariableName)
	{
		return;
	}
	const std::string Name = ToUtf8Std(FString(VariableName));
	if (!Value || !*Value)
	{
		::unsetenv(Name.c_str());
	}
	else
	{
		::setenv(Name.c_str(), ToUtf8Std(FString(Value)).c_str(), 1);
	}
}

int32 FPlatformMisc::NumberOfCores()
{
	const unsigned Count = std::thread::hardware_concurrency();
	return Count == 0 ? 1 : (int32)Count;
}

int32 FPlatformMisc::NumberOfCoresIncludingHyperthreads()
{
	return NumberOfCores();
}

FString FPlatformMisc::GetOSVersion()
{
	utsname Info;
	return ::uname(&Info) == 0 ? FromUtf8Std(Info.release) : FString();
}

void FPlatformMisc::LowLevelOutputDebugString(const TCHAR* Message)
{
	const std::string Text = ToUtf8Std(FString(Message ? Message : TEXT("")));
	::write(STDERR_FILENO, Text.data(), Text.size());
}

void FPlatformMisc::RequestExit(bool Force, const TCHAR* CallSite)
{
	if (Force)
	{
		std::_Exit(0);
	}
	RequestEngineExit(CallSite ? CallSite : TEXT("FPlatformMisc::RequestExit"));
	FGameThreadQueue::Get().RequestExit();
}

FString FPlatformMisc::GetLoginId()
{
	return FString(FPlatformProcess::UserName(true)) + TEXT("@") + FPlatformProcess::ComputerName();
}

uint32 FPlatformMisc::GetLastError()
{
	return (uint32)errno;
}

void FPlatformMisc::CreateGuid(FGuid& Result)
{
	Result = FGuid::NewGuid();
}
