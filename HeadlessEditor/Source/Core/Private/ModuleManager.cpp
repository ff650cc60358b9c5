#include "Modules/ModuleManager.h"

#include "CoreGlobals.h"
#include "Headless/StringConv.h"
#include "Logging/LogMacros.h"

#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>

struct FModuleManager::FImpl
{
	struct FModuleEntry
	{
		FName Name;
		IModuleInterface* Module = nullptr;
		void* LibraryHandle = nullptr; // set when the manager opened the library
		bool bShuttingDown = false;
	};

	struct FRegistration
	{
		FName Name;
		FInitializeModuleFunctionPtr Initializer;
	};

	mutable std::recursive_mutex Mutex;
	TArray<FModuleEntry> Modules; // in load order
	TArray<FRegistration> Registrations;
	TArray<FString> BinariesDirectories;

	FModuleEntry* FindEntry(const FName& Name)
	{
		for (FModuleEntry& Entry : Modules)
		{
			if (Entry.Name == Name)
			{
				return &Entry;
			}
		}
		return nullptr;
	}

	FInitializeModuleFunctionPtr FindInitializer(const FName& Name) const
	{
		// The latest registration wins (a library loaded later replaces an earlier one).
		for (int32 I = Registrations.Num() - 1; I >= 0; --I)
		{
			if (Registrations[I].Name == Name)
			{
				return Registrations[I].Initializer;
			}
		}
		return nullptr;
	}

	FString FindLibrary(const FName& Name) const
	{
		const FString FileName = FString(TEXT("libUnrealEditor-")) + Name.ToString() + TEXT(".so");
		for (const FString& Directory : BinariesDirectories)
		{
			const FString Candidate = Directory / FileName;
			struct stat Info;
			if (::stat(ToUtf8Std(Candidate).c_str(), &Info) == 0 && S_ISREG(Info.st_mode))
			{
				return Candidate;
			}
		}
		return FString();
	}
};

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: module statics register and unregister with it until the process ends.
	static FModuleManager* Manager = new FModuleManager();
	return *Manager;
}

FModuleManager::FModuleManager()
	: Impl(new FImpl())
{
	// The folder of the Core library holds the engine modules.
	Dl_info Info;
	if (dladdr((const void*)&FModuleManager::Get, &Info) && Info.dli_fname)
	{
		FString Path = FromUtf8Std(Info.dli_fname);
		int32 Slash = INDEX_NONE;
		if (Path.FindLastChar(u'/', Slash))
		{
			Impl->BinariesDirectories.Add(Path.Left(Slash));
		}
	}
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName, FInitializeModuleFunctionPtr InInitializer)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	Impl->Registrations.Add(FImpl::FRegistration{ InModuleName, InInitializer });
}

void FModuleManager::UnregisterStaticallyLinkedModule(const FName InModuleName, FInitializeModuleFunctionPtr InInitializer)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	Impl->Registrations.RemoveAll([&](const FImpl::FRegistration& Registration) { return Registration.Name == InModuleName && Registration.Initializer == InInitializer; });
}

void FModuleManager::AddBinariesDirectory(const TCHAR* InDirectory, bool bIsGameDirectory)
{
	if (!InDirectory || !*InDirectory)
	{
		return;
	}
	FString Directory(InDirectory);
	while (Directory.Len() > 1 && Directory.EndsWith(TEXT("/")))
	{
		Directory.LeftChopInline(1);
	}
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	if (!Impl->BinariesDirectories.Contains(Directory))
	{
		// Game and plug-in folders are searched before the engine's.
		Impl->BinariesDirectories.Insert(Directory, 0);
	}
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName, ELoadModuleFlags InLoadModuleFlags)
{
	EModuleLoadResult Result;
	return LoadModuleWithFailureReason(InModuleName, Result, InLoadModuleFlags);
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	checkf(Module, TEXT("Module '%s' could not be loaded"), *InModuleName.ToString());
	return *Module;
}

IModuleInterface* FModuleManager::LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason, ELoadModuleFlags InLoadModuleFlags)
{
	const bool bLogFailures = EnumHasAnyFlags(InLoadModuleFlags, ELoadModuleFlags::LogFailures);
	FInitializeModuleFunctionPtr Initializer = nullptr;
	{
		std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
		if (FImpl::FModuleEntry* Existing = Impl->FindEntry(InModuleName))
		{
			OutFailureReason = EModuleLoadResult::Success;
			return Existing->Module;
		}
		Initializer = Impl->FindInitializer(InModuleName);
	}

	void* LibraryHandle = nullptr;
	if (!Initializer)
	{
		FString LibraryPath;
		{
			std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
			LibraryPath = Impl->FindLibrary(InModuleName);
		}
		if (LibraryPath.IsEmpty())
		{
			OutFailureReason = EModuleLoadResult::FileNotFound;
			if (bLogFailures)
			{
				UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s' - 0 instances of that module name found."), *InModuleName.ToString());
			}
			return nullptr;
		}
		// Opening the library builds its statics; its IMPLEMENT_MODULE registrant registers the factory.
		LibraryHandle = dlopen(ToUtf8Std(LibraryPath).c_str(), RTLD_NOW | RTLD_LOCAL);
		if (!LibraryHandle)
		{
			OutFailureReason = EModuleLoadResult::CouldNotBeLoadedByOS;
			if (bLogFailures)
			{
				const char* Error = dlerror();
				UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s' because the file '%s' couldn't be loaded by the OS: %hs"), *InModuleName.ToString(), *LibraryPath, Error ? Error : "");
			}
			return nullptr;
		}
		std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
		if (FImpl::FModuleEntry* Existing = Impl->FindEntry(InModuleName))
		{
			// Loaded by the library's own statics meanwhile.
			dlclose(LibraryHandle);
			OutFailureReason = EModuleLoadResult::Success;
			return Existing->Module;
		}
		Initializer = Impl->FindInitializer(InModuleName);
		if (!Initializer)
		{
			dlclose(LibraryHandle);
			OutFailureReason = EModuleLoadResult::FailedToInitialize;
			if (bLogFailures)
			{
				UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s' because '%s' does not implement it (no IMPLEMENT_MODULE)."), *InModuleName.ToString(), *LibraryPath);
			}
			return nullptr;
		}
	}

	IModuleInterface* Module = Initializer();
	if (!Module)
	{
		if (LibraryHandle)
		{
			dlclose(LibraryHandle);
		}
		OutFailureReason = EModuleLoadResult::FailedToInitialize;
		if (bLogFailures)
		{
			UE_LOG(LogModuleManager, Warning, TEXT("ModuleManager: Unable to load module '%s' because InitializeModule function failed (returned nullptr.)"), *InModuleName.ToString());
		}
		return nullptr;
	}
	{
		std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
		FImpl::FModuleEntry Entry;
		Entry.Name = InModuleName;
		Entry.Module = Module;
		Entry.LibraryHandle = LibraryHandle;
		Impl->Modules.Add(Entry);
	}
	UE_LOG(LogModuleManager, Verbose, TEXT("Loading module %s"), *InModuleName.ToString());
	// Registered before StartupModule so that the module counts as loaded while it starts, as in the engine.
	Module->StartupModule();
	ModulesChangedEvent.Broadcast(InModuleName, EModuleChangeReason::ModuleLoaded);
	OutFailureReason = EModuleLoadResult::Success;
	return Module;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown, bool bAllowUnloadCode)
{
	IModuleInterface* Module = nullptr;
	{
		std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
		FImpl::FModuleEntry* Entry = Impl->FindEntry(InModuleName);
		if (!Entry || Entry->bShuttingDown)
		{
			return false;
		}
		Entry->bShuttingDown = true;
		Module = Entry->Module;
	}
	UE_LOG(LogModuleManager, Verbose, TEXT("Unloading module %s"), *InModuleName.ToString());
	if (!bIsShutdown)
	{
		Module->PreUnloadCallback();
	}
	Module->ShutdownModule();

	void* LibraryHandle = nullptr;
	{
		std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
		for (int32 I = 0; I < Impl->Modules.Num(); ++I)
		{
			if (Impl->Modules[I].Name == InModuleName)
			{
				LibraryHandle = Impl->Modules[I].LibraryHandle;
				Impl->Modules.RemoveAt(I);
				break;
			}
		}
	}
	delete Module;
	if (LibraryHandle && bAllowUnloadCode)
	{
		// Destroys the library's statics (and unregisters its factory).
		dlclose(LibraryHandle);
	}
	ModulesChangedEvent.Broadcast(InModuleName, EModuleChangeReason::ModuleUnloaded);
	return true;
}

void FModuleManager::UnloadModulesAtShutdown()
{
	TArray<FName> Order;
	{
		std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
		for (const FImpl::FModuleEntry& Entry : Impl->Modules)
		{
			if (Entry.Module->SupportsAutomaticShutdown())
			{
				Order.Add(Entry.Name);
			}
		}
	}
	// Every module hears PreUnloadCallback before any is shut down, then they go in reverse load order.
	for (int32 I = Order.Num() - 1; I >= 0; --I)
	{
		if (IModuleInterface* Module = GetModule(Order[I]))
		{
			Module->PreUnloadCallback();
		}
	}
	for (int32 I = Order.Num() - 1; I >= 0; --I)
	{
		UnloadModule(Order[I], true);
	}
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	return const_cast<FImpl*>(Impl)->FindEntry(InModuleName) != nullptr;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	FImpl::FModuleEntry* Entry = Impl->FindEntry(InModuleName);
	return Entry ? Entry->Module : nullptr;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	const FName Name(ModuleName);
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	return Impl->FindEntry(Name) || Impl->FindInitializer(Name) || !Impl->FindLibrary(Name).IsEmpty();
}

int32 FModuleManager::GetModuleCount() const
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	return Impl->Modules.Num();
}

void FModuleManager::GetLoadedModuleNames(TArray<FName>& OutModuleNames) const
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	OutModuleNames.Reset();
	for (const FImpl::FModuleEntry& Entry : Impl->Modules)
	{
		OutModuleNames.Add(Entry.Name);
	}
}

// Core is a module like any other: LoadModule("Core") succeeds.
IMPLEMENT_MODULE(FDefaultModuleImpl, Core)
