// FModuleManager: loads modules by name and keeps their objects.
//
// IMPLEMENT_MODULE(Class, Name) registers a factory for the module name when the library that
// contains it is loaded (static registrant): engine modules linked into the program register at
// start, plug-in modules when their library is opened. LoadModule uses a registered factory or
// else opens libUnrealEditor-<Name>.so from the binaries directories (AddBinariesDirectory; the
// directory of the Core library is always searched), creates the module object and calls
// StartupModule. UnloadModule calls ShutdownModule, deletes the object and closes a library it
// opened (its statics are destroyed). Lookups are thread-safe; loading and unloading are meant
// for the game thread.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Delegates/Delegate.h"
#include "Misc/AssertionMacros.h"
#include "Misc/EnumClassFlags.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

typedef IModuleInterface* (*FInitializeModuleFunctionPtr)();

enum class EModuleLoadResult
{
	Success,
	FileNotFound,
	FileIncompatible,
	CouldNotBeLoadedByOS,
	FailedToInitialize,
	NotLoadedByGameThread,
};

enum class EModuleChangeReason
{
	ModuleLoaded,
	ModuleUnloaded,
	PluginDirectoryChanged,
};

enum class ELoadModuleFlags
{
	None = 0x0,
	LogFailures = 1 << 0,
};
ENUM_CLASS_FLAGS(ELoadModuleFlags)

class FModuleManager
{
public:
	DECLARE_EVENT_TwoParams(FModuleManager, FModulesChangedEvent, FName, EModuleChangeReason);

	CORE_API static FModuleManager& Get();

	/** Loads the module (or returns it when loaded); null when it cannot be found or loaded. */
	CORE_API IModuleInterface* LoadModule(const FName InModuleName, ELoadModuleFlags InLoadModuleFlags = ELoadModuleFlags::LogFailures);
	CORE_API IModuleInterface& LoadModuleChecked(const FName InModuleName);
	CORE_API IModuleInterface* LoadModuleWithFailureReason(const FName InModuleName, EModuleLoadResult& OutFailureReason, ELoadModuleFlags InLoadModuleFlags = ELoadModuleFlags::LogFailures);

	/** Shuts the module down, deletes its object and closes its library when the manager opened it. */
	CORE_API bool UnloadModule(const FName InModuleName, bool bIsShutdown = false, bool bAllowUnloadCode = true);
	/** Unloads every module that supports automatic shut-down, in reverse load order. */
	CORE_API void UnloadModulesAtShutdown();

	CORE_API bool IsModuleLoaded(const FName InModuleName) const;
	/** The module object, or null when not loaded (never loads). */
	CORE_API IModuleInterface* GetModule(const FName InModuleName);
	CORE_API bool ModuleExists(const TCHAR* ModuleName) const;
	CORE_API int32 GetModuleCount() const;
	/** Names of the loaded modules, in load order. */
	CORE_API void GetLoadedModuleNames(TArray<FName>& OutModuleNames) const;

	/** Adds a folder where module libraries (libUnrealEditor-<Name>.so) are searched. */
	CORE_API void AddBinariesDirectory(const TCHAR* InDirectory, bool bIsGameDirectory);

	/** Called by IMPLEMENT_MODULE's static registrant. */
	CORE_API void RegisterStaticallyLinkedModule(const FName InModuleName, FInitializeModuleFunctionPtr InInitializer);
	CORE_API void UnregisterStaticallyLinkedModule(const FName InModuleName, FInitializeModuleFunctionPtr InInitializer);

	FModulesChangedEvent& OnModulesChanged() { return ModulesChangedEvent; }

	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName InModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(InModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(InModuleName));
	}

	/** The module, or null when it is not loaded (never loads). */
	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName InModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(InModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName InModuleName)
	{
		IModuleInterface* Module = Get().GetModule(InModuleName);
		checkf(Module, TEXT("Module '%s' is not loaded"), *InModuleName.ToString());
		return static_cast<TModuleInterface&>(*Module);
	}

private:
	FModuleManager();
	~FModuleManager() = delete;
	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

	struct FImpl;
	FImpl* Impl;
	FModulesChangedEvent ModulesChangedEvent;
};

/** Registers a module factory while the library that holds it is loaded. */
class FStaticallyLinkedModuleRegistrant
{
public:
	FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName, FInitializeModuleFunctionPtr InInitializer)
		: ModuleName(InModuleName), Initializer(InInitializer)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(ModuleName, Initializer);
	}
	~FStaticallyLinkedModuleRegistrant()
	{
		FModuleManager::Get().UnregisterStaticallyLinkedModule(ModuleName, Initializer);
	}
	FStaticallyLinkedModuleRegistrant(const FStaticallyLinkedModuleRegistrant&) = delete;
	FStaticallyLinkedModuleRegistrant& operator=(const FStaticallyLinkedModuleRegistrant&) = delete;

private:
	FName ModuleName;
	FInitializeModuleFunctionPtr Initializer;
};

/** A module with no code of its own. */
class FDefaultModuleImpl : public IModuleInterface
{
};

class FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	virtual bool IsGameModule() const override { return true; }
};

// The factory has internal linkage: several modules live in one process, and an exported
// "InitializeModule" in each library would resolve to the first one loaded.
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName) \
	namespace \
	{ \
		IModuleInterface* InitializeModule##ModuleName() { return new ModuleImplClass(); } \
		FStaticallyLinkedModuleRegistrant ModuleRegistrant##ModuleName(TEXT(#ModuleName), &InitializeModule##ModuleName); \
	}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)
