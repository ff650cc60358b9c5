#include "HttpServerModule.h"

#include "Headless/HttpServerConfig.h"
#include "HttpListener.h"
#include "HttpRouter.h"
#include "HttpServerLog.h"
#include "HttpStringConv.h"
#include "HttpWireServer.h"

#include "Modules/ModuleManager.h"

#include <memory>
#include <mutex>
#include <vector>

DEFINE_LOG_CATEGORY(LogHttpServerModule);
DEFINE_LOG_CATEGORY(LogHttpListener);
DEFINE_LOG_CATEGORY(LogHttpRouter);

namespace UE::HttpServer
{
	/** Everything the module runs; shared so that routers handed out can reach it safely. */
	struct FServerState
	{
		mutable std::mutex Mutex;
		std::vector<std::shared_ptr<FHttpListener>> Listeners;
		bool bListenersEnabled = false;
		Wire::FWireServer Server{2};

		std::shared_ptr<FHttpListener> Find(uint32 Port) const
		{
			for (const std::shared_ptr<FHttpListener>& Listener : Listeners)
			{
				if (Listener->GetPort() == Port)
				{
					return Listener;
				}
			}
			return nullptr;
		}
	};

	namespace
	{
		std::mutex GStateMutex;
		std::shared_ptr<FServerState> GState;

		std::mutex GConfigMutex;
		FHeadlessHttpServerConfig& ConfigStorage()
		{
			static FHeadlessHttpServerConfig Config;
			return Config;
		}

		std::shared_ptr<FServerState> CurrentState()
		{
			std::lock_guard Lock(GStateMutex);
			return GState;
		}

		void RouteWireLogs()
		{
			Wire::SetWireLogSink([](int Level, const std::string& Message)
			{
				const FString Text = FromUtf8(Message);
				switch (Level)
				{
				case 0: UE_LOG(LogHttpListener, Error, TEXT("%s"), *Text); break;
				case 1: UE_LOG(LogHttpListener, Warning, TEXT("%s"), *Text); break;
				case 2: UE_LOG(LogHttpListener, Log, TEXT("%s"), *Text); break;
				default: UE_LOG(LogHttpListener, Verbose, TEXT("%s"), *Text); break;
				}
			});
		}
	}
}

using namespace UE::HttpServer;

struct FHttpServerModule::FImpl
{
	std::shared_ptr<FServerState> State;
};

FHttpServerModule::FHttpServerModule()
	: Impl(MakeUnique<FImpl>())
{
}

FHttpServerModule::~FHttpServerModule()
{
	ShutdownModule();
}

FHttpServerModule& FHttpServerModule::Get()
{
	return FModuleManager::LoadModuleChecked<FHttpServerModule>(TEXT("HTTPServer"));
}

bool FHttpServerModule::IsAvailable()
{
	return FModuleManager::Get().IsModuleLoaded(TEXT("HTTPServer"));
}

void FHttpServerModule::StartupModule()
{
	if (Impl->State)
	{
		return;
	}
	RouteWireLogs();
	Impl->State = std::make_shared<FServerState>();
	std::lock_guard Lock(GStateMutex);
	GState = Impl->State;
}

void FHttpServerModule::ShutdownModule()
{
	if (!Impl->State)
	{
		return;
	}
	StopAllListeners();
	{
		std::lock_guard Lock(Impl->State->Mutex);
		for (const std::shared_ptr<FHttpListener>& Listener : Impl->State->Listeners)
		{
			Listener->GetRouter()->SetOnRouteBound(nullptr);
		}
		Impl->State->Listeners.clear();
	}
	{
		std::lock_guard Lock(GStateMutex);
		if (GState == Impl->State)
		{
			GState.reset();
		}
	}
	Impl->State.reset();
	Wire::SetWireLogSink(nullptr);
}

TSharedPtr<IHttpRouter> FHttpServerModule::GetHttpRouter(uint32 Port, bool bFailOnBindFailure)
{
	if (!Impl->State)
	{
		StartupModule();
	}
	const std::shared_ptr<FServerState>& State = Impl->State;
	std::lock_guard Lock(State->Mutex);
	std::shared_ptr<FHttpListener> Listener = State->Find(Port);
	if (!Listener)
	{
		Listener = std::make_shared<FHttpListener>(Port);
		// Once listeners run, a port starts listening as soon as it gets its first route.
		const std::weak_ptr<FServerState> WeakState = State;
		const std::weak_ptr<FHttpListener> WeakListener = Listener;
		Listener->GetRouter()->SetOnRouteBound([WeakState, WeakListener]()
		{
			const std::shared_ptr<FServerState> LiveState = WeakState.lock();
			const std::shared_ptr<FHttpListener> LiveListener = WeakListener.lock();
			if (!LiveState || !LiveListener)
			{
				return;
			}
			std::lock_guard StateLock(LiveState->Mutex);
			if (LiveState->bListenersEnabled && LiveListener->GetState() == EHeadlessHttpListenerState::NotStarted)
			{
				LiveListener->StartListening(LiveState->Server, HeadlessHttpServer::GetConfig());
			}
		});
		State->Listeners.push_back(Listener);
	}
	if (bFailOnBindFailure && !Listener->IsListening())
	{
		if (!Listener->StartListening(State->Server, HeadlessHttpServer::GetConfig()))
		{
			return nullptr;
		}
	}
	return Listener->GetRouter();
}

void FHttpServerModule::StartAllListeners()
{
	if (!Impl->State)
	{
		StartupModule();
	}
	const std::shared_ptr<FServerState>& State = Impl->State;
	const FHeadlessHttpServerConfig Config = HeadlessHttpServer::GetConfig();
	std::lock_guard Lock(State->Mutex);
	State->bListenersEnabled = true;
	for (const std::shared_ptr<FHttpListener>& Listener : State->Listeners)
	{
		if (!Listener->IsListening() && Listener->GetRouter()->GetNumRoutes() > 0)
		{
			Listener->StartListening(State->Server, Config);
		}
	}
}

void FHttpServerModule::StopAllListeners()
{
	if (!Impl->State)
	{
		return;
	}
	const std::shared_ptr<FServerState>& State = Impl->State;
	std::lock_guard Lock(State->Mutex);
	State->bListenersEnabled = false;
	for (const std::shared_ptr<FHttpListener>& Listener : State->Listeners)
	{
		Listener->StopListening();
	}
	State->Server.Shutdown();
}

bool FHttpServerModule::HasPendingListeners() const
{
	if (!Impl->State)
	{
		return false;
	}
	std::lock_guard Lock(Impl->State->Mutex);
	for (const std::shared_ptr<FHttpListener>& Listener : Impl->State->Listeners)
	{
		const EHeadlessHttpListenerState ListenerState = Listener->GetState();
		if (ListenerState != EHeadlessHttpListenerState::Listening && ListenerState != EHeadlessHttpListenerState::BindFailed
			&& Listener->GetRouter()->GetNumRoutes() > 0)
		{
			return true;
		}
	}
	return false;
}

namespace HeadlessHttpServer
{
	void SetConfig(const FHeadlessHttpServerConfig& Config)
	{
		std::lock_guard Lock(GConfigMutex);
		ConfigStorage() = Config;
	}

	FHeadlessHttpServerConfig GetConfig()
	{
		std::lock_guard Lock(GConfigMutex);
		return ConfigStorage();
	}

	bool ParsePortRemap(const FString& Text, uint32& OutFrom, uint32& OutTo)
	{
		FString Left;
		FString Right;
		if (!Text.Split(TEXT("="), &Left, &Right))
		{
			return false;
		}
		const auto ParsePort = [](const FString& Digits, uint32 Min, uint32& Out)
		{
			if (Digits.IsEmpty() || Digits.Len() > 5)
			{
				return false;
			}
			uint32 Value = 0;
			for (int32 Index = 0; Index < Digits.Len(); ++Index)
			{
				const TCHAR C = Digits[Index];
				if (C < u'0' || C > u'9')
				{
					return false;
				}
				Value = Value * 10 + static_cast<uint32>(C - u'0');
			}
			if (Value < Min || Value > 65535)
			{
				return false;
			}
			Out = Value;
			return true;
		};
		uint32 From = 0;
		uint32 To = 0;
		if (!ParsePort(Left, 1, From) || !ParsePort(Right, 0, To))
		{
			return false;
		}
		OutFrom = From;
		OutTo = To;
		return true;
	}

	TArray<FHeadlessHttpListenerInfo> GetListeners()
	{
		TArray<FHeadlessHttpListenerInfo> Infos;
		if (const std::shared_ptr<FServerState> State = CurrentState())
		{
			std::lock_guard Lock(State->Mutex);
			for (const std::shared_ptr<FHttpListener>& Listener : State->Listeners)
			{
				Infos.Add(Listener->GetInfo());
			}
		}
		return Infos;
	}

	TOptional<FHeadlessHttpListenerInfo> FindListener(uint32 Port)
	{
		if (const std::shared_ptr<FServerState> State = CurrentState())
		{
			std::lock_guard Lock(State->Mutex);
			if (const std::shared_ptr<FHttpListener> Listener = State->Find(Port))
			{
				return Listener->GetInfo();
			}
		}
		return TOptional<FHeadlessHttpListenerInfo>();
	}
}

IMPLEMENT_MODULE(FHttpServerModule, HTTPServer)
