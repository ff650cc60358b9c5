#include "HeadlessEngineGlue.h"

#include "HeadlessConsole.h"
#include "HeadlessLogControl.h"
#include "ProgramSupport.h"

#include "CoreGlobals.h"
#include "Framework/Application/SlateApplication.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/Notifications/NotificationManager.h"
#include "Headless/GameThreadActivity.h"
#include "Headless/GameThreadQueue.h"
#include "Headless/GarbageCollection.h"
#include "Headless/HeadlessConfig.h"
#include "Headless/HttpServerConfig.h"
#include "Headless/HeadlessPlugins.h"
#include "HttpServerModule.h"
#include "Interfaces/IPluginManager.h"
#include "Misc/Paths.h"
#include "ProjectDescriptor.h"
#include "Modules/ModuleManager.h"
#if HE_WITH_PYTHONSCRIPTPLUGIN
#include "Headless/PythonHeadless.h"
#endif
#if HE_WITH_TOOLMENUS
#include "Headless/HeadlessToolMenus.h"
#endif
#if HE_WITH_ASSETREGISTRY
#include "Headless/AssetRegistryStartup.h"
#endif

#include <filesystem>

namespace HeadlessEditor
{
	namespace
	{
		constexpr uint32 RemoteControlPort = 30010;

		FString ToEngine(const std::string& Utf8)
		{
			return FString(UTF8_TO_TCHAR(Utf8.c_str()));
		}

		/** The URL of a listener, with IPv6 addresses in brackets. */
		std::string ListenerUrl(const FHeadlessHttpListenerInfo& Info)
		{
			const std::string Address = ToUtf8(Info.BoundAddress);
			const bool bV6 = Address.find(':') != std::string::npos;
			return "http://" + (bV6 ? "[" + Address + "]" : Address) + ":" + std::to_string(Info.BoundPort);
		}

		/** The build folder: the parent of the folder holding this executable (bin/). Plug-in
		 *  libraries are built into <build>/Plugins/<Name>/Binaries/Linux/. */
		FString EngineBuildDir()
		{
			std::error_code Ec;
			const std::filesystem::path Exe = std::filesystem::read_symlink("/proc/self/exe", Ec);
			if (Ec)
			{
				return FString();
			}
			return ToEngine(Exe.parent_path().parent_path().string());
		}
	}

	namespace
	{
		TArray<FName> EngineModulesInLoadOrder()
		{
			static const TCHAR* const BaseModules[] = {
				TEXT("Core"), TEXT("CoreUObject"), TEXT("Json"), TEXT("Projects"), TEXT("ApplicationCore"),
				TEXT("SlateCore"), TEXT("Slate"), TEXT("ToolMenus"), TEXT("HTTPServer"), TEXT("AssetRegistry"), TEXT("Engine"),
			};
			TArray<FName> Built;
			for (const TCHAR* Module : {HE_ENGINE_MODULE_NAMES})
			{
				Built.Add(FName(Module));
			}
			TArray<FName> Ordered;
			for (const TCHAR* Module : BaseModules)
			{
				if (Built.Contains(FName(Module)))
				{
					Ordered.Add(FName(Module));
				}
			}
			for (const FName& Module : Built)
			{
				if (!Ordered.Contains(Module))
				{
					Ordered.Add(Module);
				}
			}
			return Ordered;
		}
	}

	FStopWatchdogHooks MakeStopWatchdogHooks()
	{
		FStopWatchdogHooks Hooks;
		Hooks.DescribeActivity = []() { return ToUtf8(GameThreadActivity::Describe()); };
#if HE_WITH_PYTHONSCRIPTPLUGIN
		Hooks.RequestInterrupt = []() { return PythonHeadless::RequestInterrupt(); };
#endif
		return Hooks;
	}

	FHeadlessEngine::FHeadlessEngine(const FProgramOptions& InOptions, const std::string& InUprojectFile)
		: Options(InOptions), UprojectFile(InUprojectFile)
	{
		ProjectName = std::filesystem::path(UprojectFile).stem().string();
	}

	FHeadlessEngine::~FHeadlessEngine()
	{
		Stop();
	}

	int FHeadlessEngine::Start(std::string& OutError)
	{
		// A project whose descriptor cannot be read is refused before anything is written into it.
		{
			FProjectDescriptor Descriptor;
			FText FailReason;
			if (!Descriptor.Load(ToEngine(UprojectFile), FailReason))
			{
				OutError = "cannot read " + UprojectFile + ": " + ToUtf8(FailReason.ToString());
				return ExitBadProject;
			}
		}

		// Project, configuration and the game thread.
		FPaths::SetProjectFilePath(ToEngine(UprojectFile));
		FCString::Strncpy(GInternalProjectName, *ToEngine(ProjectName), UE_ARRAY_COUNT(GInternalProjectName));
		FGameThreadQueue::Get().SetGameThread();
		const FGameThreadActivityScope Activity(TEXT("start-up"));
		InitHeadlessConfig();
		bEngineStarted = true;

		for (const FLogVerbosityOverride& Override : Options.LogOverrides)
		{
			FString Error;
			if (!SetLogCategoryVerbosity(ToEngine(Override.Category), ToEngine(Override.Verbosity), Error))
			{
				OutError = ToUtf8(Error);
				return ExitBadArguments;
			}
		}

		// How the HTTP listeners will bind (read when they start).
		FHeadlessHttpServerConfig HttpConfig = HeadlessHttpServer::GetConfig();
		HttpConfig.BindAddress = ToEngine(Options.BindAddress);
		for (const FPortRemap& Remap : Options.PortRemaps)
		{
			HttpConfig.PortRemaps.Add(static_cast<uint32>(Remap.From), static_cast<uint32>(Remap.To));
		}
		if (Options.MaxBodyMb)
		{
			HttpConfig.MaxBodyBytes = *Options.MaxBodyMb * 1024ull * 1024ull;
		}
		HeadlessHttpServer::SetConfig(HttpConfig);

#if HE_WITH_PYTHONSCRIPTPLUGIN
		if (Options.PythonInitDelaySeconds)
		{
			PythonHeadless::SetDelayedInitialization(*Options.PythonInitDelaySeconds);
		}
#endif

		// The project's enabled plug-ins.
		FString PluginError;
		if (!InitHeadlessPlugins(ToEngine(UprojectFile), EngineBuildDir(), PluginError))
		{
			OutError = ToUtf8(PluginError);
			return ExitPluginFailed;
		}

		// Engine modules, then the project's assets.
		// The base modules first, in dependency order, then the others by name. Modules without a
		// module object of their own (no IMPLEMENT_MODULE) are plain libraries and are skipped quietly.
		for (const FName Module : EngineModulesInLoadOrder())
		{
			FModuleManager::Get().LoadModule(Module, ELoadModuleFlags::None);
		}
#if HE_WITH_ASSETREGISTRY
		UE::AssetRegistry::Headless::ScanProjectContent();
#endif

		// UI code may register tabs from now on.
		FSlateApplication::Create();

		for (const ELoadingPhase::Type Phase : GetHeadlessLoadingPhases())
		{
			FString LoadError;
			if (!LoadHeadlessPluginModules(Phase, LoadError))
			{
				OutError = LoadError.IsEmpty() ? std::string("a plug-in module failed to load") : ToUtf8(LoadError);
				return ExitPluginFailed;
			}
		}

#if HE_WITH_TOOLMENUS
		HeadlessToolMenus::RunStartupCallbacks();
#endif

		// The HTTP listeners were started by whatever starts them in the editor (the Remote Control
		// web server, when the project enables it and its settings say so); nothing starts them here.
		for (const FHeadlessHttpListenerInfo& Info : HeadlessHttpServer::GetListeners())
		{
			if (Info.State == EHeadlessHttpListenerState::BindFailed)
			{
				// One line naming the address, the port and the router it serves.
				OutError = "cannot listen on " + Options.BindAddress + " port " + std::to_string(Info.RequestedPort)
					+ " (router of port " + std::to_string(Info.Port) + ")";
				if (!Info.Error.IsEmpty())
				{
					OutError += ": " + ToUtf8(Info.Error);
				}
				return ExitPortInUse;
			}
		}

		Console = std::make_unique<FProgramConsole>();
		return ExitClean;
	}

	std::string FHeadlessEngine::ReadyLine() const
	{
		std::string Urls;
		for (const FHeadlessHttpListenerInfo& Info : HeadlessHttpServer::GetListeners())
		{
			if (Info.State == EHeadlessHttpListenerState::Listening)
			{
				Urls += (Urls.empty() ? "" : ", ") + ListenerUrl(Info);
			}
		}
		if (Urls.empty())
		{
			return "headless-editor: project " + ProjectName + " ready (no HTTP listener)";
		}
		return "headless-editor: project " + ProjectName + " ready at " + Urls;
	}

	std::string FHeadlessEngine::ReadyFileContent() const
	{
		const TOptional<FHeadlessHttpListenerInfo> Info = HeadlessHttpServer::FindListener(RemoteControlPort);
		if (Info.IsSet() && Info->State == EHeadlessHttpListenerState::Listening)
		{
			return ListenerUrl(*Info);
		}
		return "none";
	}

	void FHeadlessEngine::Run()
	{
		for (const std::string& Command : Options.ExecCommands)
		{
			if (!Console->Execute(ToEngine(Command)))
			{
				return;
			}
		}

		// Standard input: each line becomes a task on the game thread, in arrival order.
		FProgramConsole* ConsolePtr = Console.get();
		StdinReader = std::make_unique<FStdinReader>([ConsolePtr](std::string Line)
		{
			FGameThreadQueue::Get().Enqueue([ConsolePtr, Line = ToEngine(Line)]()
			{
				ConsolePtr->Execute(Line);
			});
		});
		StdinReader->Start();

		FGameThreadQueue& Queue = FGameThreadQueue::Get();
		while (!Console->IsQuitRequested() && GetStopSignal() == 0 && !Queue.IsExitRequested())
		{
			Queue.WaitAndRunPending(0.05);
			if (FSlateApplication::IsInitialized())
			{
				FSlateApplication::Get().Tick();
			}
			// Between tasks, as the editor's tick does: the periodic garbage collection.
			UE::CoreUObject::ConditionalCollectGarbage();
		}
	}

	void FHeadlessEngine::Stop()
	{
		if (bStopped)
		{
			return;
		}
		bStopped = true;

		// No more console lines: the reader stops before anything it could call goes away.
		if (StdinReader)
		{
			StdinReader->Stop();
			StdinReader.reset();
		}
		if (!bEngineStarted)
		{
			return;
		}
		const FGameThreadActivityScope Activity(TEXT("shut-down"));

		// Listeners first, so no request reaches a module that is shutting down.
		if (FModuleManager::Get().IsModuleLoaded(TEXT("HTTPServer")))
		{
			FHttpServerModule::Get().StopAllListeners();
		}
		// Work queued before the stop still runs (notifications, handler completions).
		FGameThreadQueue::Get().RunPending();

		// Open tabs close while the code of their widgets is still loaded; modules then shut
		// down in reverse load order with Slate still current, and Slate goes last.
		FGlobalTabmanager::Get()->CloseAllTabs();
		FModuleManager::Get().UnloadModulesAtShutdown();
		FSlateApplication::Shutdown();
		Console.reset();

		// Settings written during the run reach their files.
		ShutdownHeadlessConfig();
	}
}
