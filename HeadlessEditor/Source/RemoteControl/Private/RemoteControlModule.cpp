#include "IRemoteControlModule.h"

#include "HttpServerModule.h"
#include "IHttpRouter.h"
#include "Logging/LogMacros.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY_STATIC(LogRemoteControl, Log, All);

namespace RemoteControl
{
	static const TCHAR* const SettingsSection = TEXT("/Script/RemoteControlCommon.RemoteControlSettings");

	/** The plug-in's config file: the project's Saved/Config/LinuxEditor/RemoteControl.ini over Config/DefaultRemoteControl.ini. */
	static FString SettingsFile()
	{
		const FString File = FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("Config"), TEXT("LinuxEditor"), TEXT("RemoteControl.ini"));
		if (GConfig && !GConfig->Find(File))
		{
			TArray<FString> Bases;
			Bases.Add(FPaths::Combine(FPaths::ProjectConfigDir(), TEXT("DefaultRemoteControl.ini")));
			GConfig->AddFile(File, Bases);
		}
		return File;
	}
}

class FRemoteControlModule : public IRemoteControlModule
{
public:
	virtual void StartupModule() override
	{
		bool bAutoStartWebServer = true;
		int32 HttpServerPort = 30010;
		if (GConfig)
		{
			const FString File = RemoteControl::SettingsFile();
			GConfig->GetBool(RemoteControl::SettingsSection, TEXT("bAutoStartWebServer"), bAutoStartWebServer, File);
			GConfig->GetInt(RemoteControl::SettingsSection, TEXT("RemoteControlHttpServerPort"), HttpServerPort, File);
		}
		if (!bAutoStartWebServer)
		{
			UE_LOG(LogRemoteControl, Log, TEXT("Web remote control HTTP server not started (bAutoStartWebServer is off)."));
			return;
		}
		if (HttpServerPort <= 0 || HttpServerPort > 65535)
		{
			UE_LOG(LogRemoteControl, Error, TEXT("Web remote control HTTP server not started: port %d is not a port."), HttpServerPort);
			return;
		}

		// The web server's router, then every listener: ports with routes listen from now on, and a
		// port that gets its first route later listens at once.
		FHttpServerModule& HttpServer = FHttpServerModule::Get();
		HttpServer.GetHttpRouter(static_cast<uint32>(HttpServerPort));
		HttpServer.StartAllListeners();
		UE_LOG(LogRemoteControl, Log, TEXT("Web remote control HTTP server started on port %d."), HttpServerPort);
	}
};

IMPLEMENT_MODULE(FRemoteControlModule, RemoteControl)
