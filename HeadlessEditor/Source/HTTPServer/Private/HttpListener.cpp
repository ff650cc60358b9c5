#include "HttpListener.h"

#include "HttpRouter.h"
#include "HttpServerLog.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"
#include "HttpStringConv.h"
#include "HttpWireRules.h"
#include "HttpWireServer.h"

#include "Async/Async.h"
#include "Headless/GameThreadActivity.h"

namespace
{
	using namespace UE::HttpServer;

	EHttpServerRequestVerbs ParseVerb(const std::string& Method)
	{
		if (Method == "GET") { return EHttpServerRequestVerbs::VERB_GET; }
		if (Method == "POST") { return EHttpServerRequestVerbs::VERB_POST; }
		if (Method == "PUT") { return EHttpServerRequestVerbs::VERB_PUT; }
		if (Method == "PATCH") { return EHttpServerRequestVerbs::VERB_PATCH; }
		if (Method == "DELETE") { return EHttpServerRequestVerbs::VERB_DELETE; }
		if (Method == "OPTIONS") { return EHttpServerRequestVerbs::VERB_OPTIONS; }
		return EHttpServerRequestVerbs::VERB_NONE;
	}

	const TCHAR* VerbName(EHttpServerRequestVerbs Verb)
	{
		switch (Verb)
		{
		case EHttpServerRequestVerbs::VERB_GET: return TEXT("GET");
		case EHttpServerRequestVerbs::VERB_POST: return TEXT("POST");
		case EHttpServerRequestVerbs::VERB_PUT: return TEXT("PUT");
		case EHttpServerRequestVerbs::VERB_PATCH: return TEXT("PATCH");
		case EHttpServerRequestVerbs::VERB_DELETE: return TEXT("DELETE");
		case EHttpServerRequestVerbs::VERB_OPTIONS: return TEXT("OPTIONS");
		default: return TEXT("?");
		}
	}

	/** A request body stored in the TArray the handler will see, so it is never copied. */
	class FArrayWireBody final : public Wire::FWireBody
	{
	public:
		bool Reserve(uint64_t Capacity) override
		{
			if (Capacity > static_cast<uint64_t>(MAX_int32))
			{
				return false;
			}
			Bytes.Reserve(static_cast<int32>(Capacity));
			return true;
		}

		bool Append(const uint8_t* Data, size_t Count) override
		{
			if (Count > static_cast<size_t>(MAX_int32 - Bytes.Num()))
			{
				return false;
			}
			Bytes.Append(Data, static_cast<int32>(Count));
			return true;
		}

		const uint8_t* Data() const override { return Bytes.GetData(); }
		size_t Size() const override { return static_cast<size_t>(Bytes.Num()); }

		TArray<uint8> Bytes;
	};

	/** The response for the socket layer; its body is sent from the response itself, which it keeps. */
	Wire::FWireResponse ToWire(TUniquePtr<FHttpServerResponse>&& Response)
	{
		Wire::FWireResponse Out;
		if (!Response.IsValid())
		{
			Out.Status = 500;
			Out.Headers.emplace_back("Content-Type", "application/json");
			Out.SetBody(Wire::MakeErrorBody("server_error", "The request handler completed without a response."));
			return Out;
		}
		Out.Status = static_cast<unsigned>(Response->Code);
		for (const auto& Pair : Response->Headers)
		{
			const std::string Name = ToUtf8(Pair.Key);
			for (const FString& Value : Pair.Value)
			{
				Out.Headers.emplace_back(Name, ToUtf8(Value));
			}
		}
		const std::shared_ptr<FHttpServerResponse> Owned(Response.Release());
		Out.BodyData = Owned->Body.GetData();
		Out.BodySize = static_cast<size_t>(Owned->Body.Num());
		Out.BodyOwner = Owned;
		return Out;
	}

	/** Runs on the game thread: offers the request to the router and answers 404 when nobody takes it. */
	void RouteOnGameThread(const TSharedPtr<FHttpRouter>& Router, const FString& Path, FHttpServerRequest& Request,
		const std::shared_ptr<Wire::FWireResponder>& Responder)
	{
		const FHttpResultCallback OnComplete = [Responder](TUniquePtr<FHttpServerResponse>&& Response)
		{
			Responder->Respond(ToWire(MoveTemp(Response)));
		};
		bool bHandled = false;
		const FGameThreadActivityScope Activity(FString::Printf(TEXT("HTTP %s %s"), VerbName(Request.Verb), *Path));
		try
		{
			bHandled = Router->RouteRequest(Path, Request, OnComplete);
		}
		catch (const std::exception& Exception)
		{
			UE_LOG(LogHttpListener, Error, TEXT("A request handler for '%s' threw: %s"), *Path, *FromUtf8(Exception.what()));
			Responder->Respond(ToWire(FHttpServerResponse::Error(EHttpServerResponseCodes::ServerError,
				TEXT("server_error"), TEXT("The request handler failed."))));
			return;
		}
		if (!bHandled)
		{
			Responder->Respond(ToWire(FHttpServerResponse::Error(EHttpServerResponseCodes::NotFound,
				TEXT("not_found"), TEXT("No route handled the request."))));
		}
	}
}

FHttpListener::FHttpListener(uint32 InPort)
	: Port(InPort)
	, Router(MakeShared<FHttpRouter>())
	, RequestedPort(InPort)
{
}

FHttpListener::~FHttpListener()
{
	StopListening();
}

bool FHttpListener::StartListening(Wire::FWireServer& Server, const FHeadlessHttpServerConfig& Config)
{
	std::lock_guard Lock(Mutex);
	if (State == EHeadlessHttpListenerState::Listening)
	{
		return true;
	}

	const uint32* Remapped = Config.PortRemaps.Find(Port);
	RequestedPort = Remapped ? *Remapped : Port;

	Wire::FWireSettings Settings;
	Settings.BindAddress = ToUtf8(Config.BindAddress);
	Settings.Port = static_cast<uint16_t>(RequestedPort);
	// A request body ends up in a TArray, whose size is an int32.
	Settings.MaxBodyBytes = FMath::Min<uint64>(Config.MaxBodyBytes, static_cast<uint64>(MAX_int32));
	Settings.MaxHeaderBytes = Config.MaxHeaderBytes;
	Settings.HeaderTimeout = std::chrono::milliseconds(static_cast<int64>(Config.HeaderTimeoutSeconds * 1000.0));
	Settings.IdleTimeout = std::chrono::milliseconds(static_cast<int64>(Config.IdleTimeoutSeconds * 1000.0));
	Settings.ResponseTimeout = std::chrono::milliseconds(static_cast<int64>(Config.ResponseTimeoutSeconds * 1000.0));
	Settings.MaxConnections = Config.MaxConnections > 0 ? static_cast<size_t>(Config.MaxConnections) : 1;
	Settings.MakeBody = []() { return std::make_unique<FArrayWireBody>(); };

	auto Active = std::make_shared<std::atomic<bool>>(true);
	const TSharedPtr<FHttpRouter> RouterRef = Router;
	Wire::FWireDispatch Dispatch = [RouterRef, Active](Wire::FWireRequest&& Raw, std::shared_ptr<Wire::FWireResponder> Responder)
	{
		// Turned into engine types here, on the I/O thread; the game thread only routes.
		auto Request = std::make_shared<FHttpServerRequest>();
		Request->Verb = ParseVerb(Raw.Method);
		for (const auto& [Name, Value] : Raw.Headers)
		{
			Request->Headers.FindOrAdd(FromUtf8(Name)).Add(FromUtf8(Value));
		}
		for (const auto& [Key, Value] : Raw.QueryParams)
		{
			Request->QueryParams.Add(FromUtf8(Key), FromUtf8(Value));
		}
		// The body arrived in the handler's own array (FArrayWireBody): it moves, it is not copied.
		if (FArrayWireBody* Arrived = dynamic_cast<FArrayWireBody*>(Raw.Body.get()))
		{
			Request->Body = MoveTemp(Arrived->Bytes);
		}
		else if (Raw.Body)
		{
			Request->Body.Append(Raw.Body->Data(), static_cast<int32>(Raw.Body->Size()));
		}
		Raw.Body.reset();
		const FString Path = FromUtf8(Raw.Path);
		Request->RelativePath.SetPath(Path);

		AsyncTask(ENamedThreads::GameThread, [RouterRef, Active, Request, Path, Responder]()
		{
			if (!Active->load())
			{
				return;
			}
			RouteOnGameThread(RouterRef, Path, *Request, Responder);
		});
	};

	Wire::FListenResult Result;
	std::shared_ptr<Wire::FWireListener> NewWire = Server.Listen(Settings, MoveTemp(Dispatch), Result);
	if (!NewWire)
	{
		State = EHeadlessHttpListenerState::BindFailed;
		Error = FromUtf8(Result.Error);
		BoundAddress.Empty();
		BoundPort = 0;
		UE_LOG(LogHttpListener, Error, TEXT("HTTP listener for port %u could not start: %s"), Port, *Error);
		return false;
	}
	Wire = MoveTemp(NewWire);
	bActive = Active;
	State = EHeadlessHttpListenerState::Listening;
	Error.Empty();
	BoundAddress = FromUtf8(Result.Address);
	BoundPort = Result.Port;
	UE_LOG(LogHttpListener, Log, TEXT("HTTP listener for port %u listening on %s:%u"), Port, *BoundAddress, BoundPort);
	return true;
}

void FHttpListener::StopListening()
{
	std::lock_guard Lock(Mutex);
	if (bActive)
	{
		bActive->store(false);
		bActive.reset();
	}
	if (Wire)
	{
		Wire->Close();
		Wire.reset();
	}
	if (State == EHeadlessHttpListenerState::Listening)
	{
		State = EHeadlessHttpListenerState::Stopped;
		UE_LOG(LogHttpListener, Log, TEXT("HTTP listener for port %u stopped"), Port);
	}
}

bool FHttpListener::IsListening() const
{
	std::lock_guard Lock(Mutex);
	return State == EHeadlessHttpListenerState::Listening;
}

EHeadlessHttpListenerState FHttpListener::GetState() const
{
	std::lock_guard Lock(Mutex);
	return State;
}

FHeadlessHttpListenerInfo FHttpListener::GetInfo() const
{
	std::lock_guard Lock(Mutex);
	FHeadlessHttpListenerInfo Info;
	Info.Port = Port;
	Info.RequestedPort = RequestedPort;
	Info.BoundAddress = BoundAddress;
	Info.BoundPort = BoundPort;
	Info.State = State;
	Info.Error = Error;
	Info.NumRoutes = Router->GetNumRoutes();
	Info.NumPreprocessors = Router->GetNumPreprocessors();
	Info.NumConnections = Wire ? static_cast<int32>(Wire->GetConnectionCount()) : 0;
	return Info;
}
