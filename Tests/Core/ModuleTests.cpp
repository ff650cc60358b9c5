/*
 * Exercises the module manager with a library module found through an added binaries directory and
 * with two modules registered inside this program. The first test checks lookup before and after
 * the directory is added, case-insensitive names, a console command that lives only while the
 * library is loaded, and the exact log order from static construction to static destruction. The
 * second test follows startup and shutdown through a shared static event list and a change
 * delegate, and checks shutdown order and the opt-out from automatic shutdown. Each test unloads
 * what it loaded.
 */
#include "CoreTestUtils.h"

#include "Headless/ConsoleCommands.h"
#include "Headless/LogCapture.h"
#include "Headless/LogControl.h"
#include "Modules/ModuleManager.h"

namespace
{
	// Records "start " or "stop " plus Name in one shared list, so the order of calls can be read
	// after the module objects are gone.
	class FInProcessModule : public IModuleInterface
	{
	public:
		virtual void StartupModule() override { Events().Add(TEXT("start ") + Name); }
		virtual void ShutdownModule() override { Events().Add(TEXT("stop ") + Name); }
		static TArray<FString>& Events()
		{
			// A function-local static shared by both subclasses; it lasts across tests, so the
			// second test resets it before use.
			static TArray<FString> List;
			return List;
		}
		FString Name;
	};
	class FInProcessA : public FInProcessModule
	{
	public:
		FInProcessA() { Name = TEXT("A"); }
	};
	class FInProcessB : public FInProcessModule
	{
	public:
		FInProcessB() { Name = TEXT("B"); }
		// Returning false makes UnloadModulesAtShutdown skip this module, so the test has to
		// unload it by hand.
		virtual bool SupportsAutomaticShutdown() override { return false; }
	};
}

// Registers these classes under the given names, so LoadModule with those names constructs them.
IMPLEMENT_MODULE(FInProcessA, CoreTestInProcessA)
IMPLEMENT_MODULE(FInProcessB, CoreTestInProcessB)

TEST(ModuleManager, LoadsAndUnloadsALibraryModuleWithItsStatics)
{
	// Turns the stderr echo off for this test and back on at its end; the capture still collects
	// the lines.
	FHeadlessLog::SetStdErrEnabled(false);
	FHeadlessLogCapture Capture;
	FModuleManager& Manager = FModuleManager::Get();
	// The directory is not added yet, so the module cannot be found and both load and lookup give
	// null.
	EXPECT_EQ(Manager.LoadModule(TEXT("CoreTestModule"), ELoadModuleFlags::None), nullptr);
	EXPECT_EQ(FModuleManager::GetModulePtr<IModuleInterface>(TEXT("CoreTestModule")), nullptr);

	Manager.AddBinariesDirectory(TEXT(CORE_TEST_MODULE_DIR), false);
	EXPECT_TRUE(Manager.ModuleExists(TEXT("CoreTestModule")));
	IModuleInterface* Module = Manager.LoadModule(TEXT("CoreTestModule"));
	ASSERT_NE(Module, nullptr);
	EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("CoreTestModule")));
	EXPECT_EQ(&FModuleManager::LoadModuleChecked<IModuleInterface>(TEXT("CoreTestModule")), Module);
	// A lowercase lookup returns the same pointer, so module names match regardless of case.
	EXPECT_EQ(FModuleManager::GetModulePtr<IModuleInterface>(TEXT("coretestmodule")), Module);

	// The library's console command exists while it is loaded.
	FStringOutputDevice Output;
	EXPECT_TRUE(FHeadlessConsole::Execute(TEXT("CoreTestModule.Ping"), Output));

	EXPECT_TRUE(Manager.UnloadModule(TEXT("CoreTestModule")));
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestModule")));
	EXPECT_FALSE(FHeadlessConsole::Execute(TEXT("CoreTestModule.Ping"), Output));
	// The library's static object is built before StartupModule and destroyed after
	// ShutdownModule, and PreUnloadCallback comes between the ping and the shutdown.
	EXPECT_EQ(Capture.GetFormattedLines(), (TArray<FString>{
		TEXT("LogCoreTestModule: static built"),
		TEXT("LogCoreTestModule: StartupModule"),
		TEXT("LogCoreTestModule: pong"),
		TEXT("LogCoreTestModule: PreUnloadCallback"),
		TEXT("LogCoreTestModule: ShutdownModule"),
		TEXT("LogCoreTestModule: static destroyed"),
	}));

	// It can be loaded again: the statics are built anew.
	Capture.Clear();
	ASSERT_NE(Manager.LoadModule(TEXT("CoreTestModule")), nullptr);
	EXPECT_TRUE(Capture.ContainsText(TEXT("static built")));
	EXPECT_TRUE(Manager.UnloadModule(TEXT("CoreTestModule")));
	EXPECT_TRUE(Capture.ContainsText(TEXT("static destroyed")));
	FHeadlessLog::SetStdErrEnabled(true);
}

TEST(ModuleManager, ModulesInTheProgramUseTheirRegisteredFactories)
{
	FModuleManager& Manager = FModuleManager::Get();
	FInProcessModule::Events().Reset();
	TArray<FString> Changes;
	// The lambda captures the local Changes, so it is removed at the end, before Changes goes out
	// of scope.
	const FDelegateHandle Handle = Manager.OnModulesChanged().AddLambda([&Changes](FName Name, EModuleChangeReason Reason) {
		Changes.Add(Name.ToString() + (Reason == EModuleChangeReason::ModuleLoaded ? TEXT(" loaded") : TEXT(" unloaded")));
	});
	ASSERT_NE(Manager.LoadModule(TEXT("CoreTestInProcessA")), nullptr);
	ASSERT_NE(Manager.LoadModule(TEXT("CoreTestInProcessB")), nullptr);
	// Loading a module that is already loaded returns the existing instance.
	EXPECT_EQ(Manager.LoadModule(TEXT("CoreTestInProcessA")), Manager.GetModule(TEXT("CoreTestInProcessA")));
	TArray<FName> Loaded;
	Manager.GetLoadedModuleNames(Loaded);
	// The loaded-name list keeps load order, so A comes before B.
	EXPECT_LT(Loaded.Find(FName(TEXT("CoreTestInProcessA"))), Loaded.Find(FName(TEXT("CoreTestInProcessB"))));

	// Shut-down unloads in reverse order, and only modules that allow it.
	Manager.UnloadModulesAtShutdown();
	EXPECT_FALSE(Manager.IsModuleLoaded(TEXT("CoreTestInProcessA")));
	EXPECT_TRUE(Manager.IsModuleLoaded(TEXT("CoreTestInProcessB")));
	EXPECT_TRUE(Manager.UnloadModule(TEXT("CoreTestInProcessB")));
	// A second unload of the same module reports false.
	EXPECT_FALSE(Manager.UnloadModule(TEXT("CoreTestInProcessB")));
	// A is stopped by the shutdown pass and B by the explicit unload, so the stops come in that
	// order.
	EXPECT_EQ(FInProcessModule::Events(), (TArray<FString>{ TEXT("start A"), TEXT("start B"), TEXT("stop A"), TEXT("stop B") }));
	EXPECT_EQ(Changes, (TArray<FString>{ TEXT("CoreTestInProcessA loaded"), TEXT("CoreTestInProcessB loaded"), TEXT("CoreTestInProcessA unloaded"), TEXT("CoreTestInProcessB unloaded") }));
	Manager.OnModulesChanged().Remove(Handle);
}
