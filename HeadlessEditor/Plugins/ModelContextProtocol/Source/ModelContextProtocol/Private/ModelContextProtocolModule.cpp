#include "HAL/IConsoleManager.h"
#include "Misc/ConfigCacheIni.h"
#include "ModelContextProtocolServer.h"
#include "Modules/ModuleManager.h"

/** Starts the MCP server at start-up when the settings say so; console commands start and stop it. */
class FModelContextProtocolModule : public IModuleInterface
{
public:
	virtual void StartupModule() override
	{
		Server = MakeUnique<FModelContextProtocolServer>();
		bool bAutoStartServer = false;
		if (GConfig)
		{
			GConfig->GetBool(TEXT("/Script/ModelContextProtocolEngine.ModelContextProtocolSettings"), TEXT("bAutoStartServer"), bAutoStartServer, GEditorPerProjectIni);
		}
		if (bAutoStartServer)
		{
			Server->Start();
		}
	}

	virtual void ShutdownModule() override
	{
		Server.Reset();
	}

	FModelContextProtocolServer* GetServer() const
	{
		return Server.Get();
	}

private:
	TUniquePtr<FModelContextProtocolServer> Server;
};

IMPLEMENT_MODULE(FModelContextProtocolModule, ModelContextProtocol)

namespace ModelContextProtocol
{
	static FModelContextProtocolServer* FindServer()
	{
		FModelContextProtocolModule* Module = FModuleManager::GetModulePtr<FModelContextProtocolModule>(TEXT("ModelContextProtocol"));
		return Module ? Module->GetServer() : nullptr;
	}

	static FAutoConsoleCommand StartServerCommand(
		TEXT("ModelContextProtocol.StartServer"),
		TEXT("Start the MCP server on the port and path of the Model Context Protocol settings."),
		FConsoleCommandDelegate::CreateLambda([]()
		{
			if (FModelContextProtocolServer* Server = FindServer())
			{
				Server->Start();
			}
		}));

	static FAutoConsoleCommand StopServerCommand(
		TEXT("ModelContextProtocol.StopServer"),
		TEXT("Stop the MCP server."),
		FConsoleCommandDelegate::CreateLambda([]()
		{
			if (FModelContextProtocolServer* Server = FindServer())
			{
				Server->Stop();
			}
		}));
}
