#include "ModelContextProtocolServer.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Headless/HttpServerConfig.h"
#include "HttpServerModule.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"
#include "IHttpRouter.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/FileHelper.h"
#include "Misc/Guid.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogModelContextProtocol, Log, All);

namespace ModelContextProtocol
{
	static const TCHAR* const SettingsSection = TEXT("/Script/ModelContextProtocolEngine.ModelContextProtocolSettings");
	static const TCHAR* const ProtocolVersions[] = { TEXT("2025-06-18"), TEXT("2025-03-26"), TEXT("2024-11-05") };

	static FString Condensed(const TSharedPtr<FJsonObject>& Object)
	{
		FString Text;
		const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text);
		FJsonSerializer::Serialize(Object, Writer);
		return Text;
	}

	static TSharedPtr<FJsonObject> Envelope(const TSharedPtr<FJsonValue>& Id)
	{
		TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
		Reply->SetStringField(TEXT("jsonrpc"), TEXT("2.0"));
		Reply->SetField(TEXT("id"), Id.IsValid() ? Id : MakeShared<FJsonValueNull>());
		return Reply;
	}

	static FString Error(const TSharedPtr<FJsonValue>& Id, int32 Code, const FString& Message)
	{
		TSharedPtr<FJsonObject> Reply = Envelope(Id);
		TSharedPtr<FJsonObject> Body = MakeShared<FJsonObject>();
		Body->SetNumberField(TEXT("code"), Code);
		Body->SetStringField(TEXT("message"), Message);
		Reply->SetObjectField(TEXT("error"), Body);
		return Condensed(Reply);
	}

	static FString Result(const TSharedPtr<FJsonValue>& Id, const TSharedPtr<FJsonObject>& Result)
	{
		TSharedPtr<FJsonObject> Reply = Envelope(Id);
		Reply->SetObjectField(TEXT("result"), Result);
		return Condensed(Reply);
	}

	/** The values of a header, its name matched without case. */
	static TArray<FString> HeaderValues(const FHttpServerRequest& Request, const TCHAR* Name)
	{
		TArray<FString> Values;
		for (const TPair<FString, TArray<FString>>& Pair : Request.Headers)
		{
			if (Pair.Key.Equals(Name, ESearchCase::IgnoreCase))
			{
				Values.Append(Pair.Value);
			}
		}
		return Values;
	}

	/** "name[:port]" with a loopback name. */
	static bool IsLoopbackHost(const FString& HostAndPort)
	{
		for (const TCHAR* Name : { TEXT("localhost"), TEXT("127.0.0.1"), TEXT("[::1]") })
		{
			const FString Text(Name);
			if (!HostAndPort.StartsWith(Text, ESearchCase::IgnoreCase))
			{
				continue;
			}
			const FString Rest = HostAndPort.RightChop(Text.Len());
			if (Rest.IsEmpty())
			{
				return true;
			}
			if (Rest[0] != u':' || Rest.Len() < 2 || Rest.Len() > 6)
			{
				return false;
			}
			for (int32 Index = 1; Index < Rest.Len(); ++Index)
			{
				if (!FChar::IsDigit(Rest[Index]))
				{
					return false;
				}
			}
			return true;
		}
		return false;
	}

	/** Why a request from a web page (DNS rebinding, cross-site posts) is refused, or empty. */
	static FString WhyRefused(const FHttpServerRequest& Request)
	{
		for (const FString& Origin : HeaderValues(Request, TEXT("Origin")))
		{
			FString Host;
			if (Origin.StartsWith(TEXT("http://"), ESearchCase::IgnoreCase))
			{
				Host = Origin.RightChop(7);
			}
			else if (Origin.StartsWith(TEXT("https://"), ESearchCase::IgnoreCase))
			{
				Host = Origin.RightChop(8);
			}
			if (Host.IsEmpty() || !IsLoopbackHost(Host))
			{
				return FString::Printf(TEXT("Origin '%s' is not allowed"), *Origin.Left(200));
			}
		}
		for (const FString& Host : HeaderValues(Request, TEXT("Host")))
		{
			if (!IsLoopbackHost(Host))
			{
				return FString::Printf(TEXT("Host '%s' is not allowed"), *Host.Left(200));
			}
		}
		return FString();
	}

	static void Send(const FHttpResultCallback& OnComplete, int32 Status, const FString& Body, const FString& SessionId = FString())
	{
		TUniquePtr<FHttpServerResponse> Response = FHttpServerResponse::Create(Body, TEXT("application/json"));
		Response->Code = static_cast<EHttpServerResponseCodes>(Status);
		if (!SessionId.IsEmpty())
		{
			Response->Headers.Add(TEXT("Mcp-Session-Id"), { SessionId });
		}
		OnComplete(MoveTemp(Response));
	}

	/** The toolset registry's reflected library, when its plug-in is loaded. */
	static UClass* FindRegistryLibrary()
	{
		return FindObject<UClass>(nullptr, TEXT("/Script/ToolsetRegistry.ToolsetRegistry"));
	}

	/** Calls a static function of a class through reflection with string arguments. */
	static bool CallStatic(UClass* Class, const TCHAR* FunctionName, const TArray<FString>& Arguments, TFunctionRef<void(const FProperty*, const void*)> ReadResult)
	{
		UFunction* Function = Class ? Class->FindFunctionByName(FunctionName) : nullptr;
		if (!Function)
		{
			return false;
		}
		TArray<uint8> Buffer;
		Buffer.SetNumZeroed(FMath::Max<int32>(Function->ParmsSize, 1));
		int32 ArgumentIndex = 0;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			It->InitializeValue_InContainer(Buffer.GetData());
			if (!It->HasAnyPropertyFlags(CPF_ReturnParm) && CastField<FStrProperty>(*It) && Arguments.IsValidIndex(ArgumentIndex))
			{
				*It->ContainerPtrToValuePtr<FString>(Buffer.GetData()) = Arguments[ArgumentIndex++];
			}
		}
		Class->GetDefaultObject()->ProcessEvent(Function, Buffer.GetData());
		if (const FProperty* Return = Function->GetReturnProperty())
		{
			ReadResult(Return, Return->ContainerPtrToValuePtr<void>(Buffer.GetData()));
		}
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			It->DestroyValue_InContainer(Buffer.GetData());
		}
		return true;
	}
}

FModelContextProtocolServer::FModelContextProtocolServer() = default;

FModelContextProtocolServer::~FModelContextProtocolServer()
{
	Stop();
}

bool FModelContextProtocolServer::Start()
{
	using namespace ModelContextProtocol;
	if (IsRunning())
	{
		return true;
	}
	int32 Port = 8000;
	FString UrlPath = TEXT("/mcp");
	if (GConfig)
	{
		GConfig->GetInt(SettingsSection, TEXT("ServerPortNumber"), Port, GEditorPerProjectIni);
		GConfig->GetString(SettingsSection, TEXT("ServerUrlPath"), UrlPath, GEditorPerProjectIni);
	}
	if (Port < 0 || Port > 65535)
	{
		UE_LOG(LogModelContextProtocol, Error, TEXT("MCP server not started: ServerPortNumber %d is not a port."), Port);
		return false;
	}
	if (!UrlPath.StartsWith(TEXT("/")))
	{
		UrlPath = TEXT("/") + UrlPath;
	}

	FHttpServerModule& HttpServer = FHttpServerModule::Get();
	RouterPort = static_cast<uint32>(Port);
	HttpRouter = HttpServer.GetHttpRouter(RouterPort);
	if (!HttpRouter.IsValid())
	{
		UE_LOG(LogModelContextProtocol, Error, TEXT("MCP server not started: no HTTP router for port %d."), Port);
		return false;
	}
	RouteHandles.Add(HttpRouter->BindRoute(FHttpPath(UrlPath), EHttpServerRequestVerbs::VERB_POST,
		FHttpRequestHandler::CreateLambda([this](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
		{
			const FString Refused = WhyRefused(Request);
			if (!Refused.IsEmpty())
			{
				UE_LOG(LogModelContextProtocol, Warning, TEXT("Request refused: %s."), *Refused);
				Send(OnComplete, 403, Error(nullptr, -32600, Refused));
				return true;
			}
			const TArray<FString> Sessions = HeaderValues(Request, TEXT("Mcp-Session-Id"));
			FString Body;
			FFileHelper::BufferToString(Body, Request.Body.GetData(), Request.Body.Num());
			int32 Status = 200;
			FString NewSession;
			const FString Reply = HandleMessage(Body, Sessions.Num() > 0 ? Sessions[0] : FString(), Status, NewSession);
			Send(OnComplete, Status, Reply, NewSession);
			return true;
		})));
	RouteHandles.Add(HttpRouter->BindRoute(FHttpPath(UrlPath), EHttpServerRequestVerbs::VERB_GET,
		FHttpRequestHandler::CreateLambda([](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
		{
			// No server-sent event stream is offered.
			Send(OnComplete, 405, FString());
			return true;
		})));
	RouteHandles.Add(HttpRouter->BindRoute(FHttpPath(UrlPath), EHttpServerRequestVerbs::VERB_DELETE,
		FHttpRequestHandler::CreateLambda([this](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
		{
			const FString Refused = WhyRefused(Request);
			const TArray<FString> Ids = HeaderValues(Request, TEXT("Mcp-Session-Id"));
			if (!Refused.IsEmpty())
			{
				Send(OnComplete, 403, FString());
			}
			else if (Ids.Num() == 0)
			{
				Send(OnComplete, 400, FString());
			}
			else
			{
				Send(OnComplete, Sessions.Remove(Ids[0]) > 0 ? 200 : 404, FString());
			}
			return true;
		})));
	HttpServer.StartAllListeners();

	const TOptional<FHeadlessHttpListenerInfo> Listener = HeadlessHttpServer::FindListener(RouterPort);
	if (!Listener.IsSet() || Listener->State != EHeadlessHttpListenerState::Listening)
	{
		UE_LOG(LogModelContextProtocol, Error, TEXT("MCP server not started: %s"), Listener.IsSet() ? *Listener->Error : TEXT("no listener"));
		Stop();
		return false;
	}
	FString Address = Listener->BoundAddress;
	if (Address.Contains(TEXT(":")))
	{
		Address = TEXT("[") + Address + TEXT("]");
	}
	ServerUrl = FString::Printf(TEXT("http://%s:%u%s"), *Address, Listener->BoundPort, *UrlPath);
	UE_LOG(LogModelContextProtocol, Log, TEXT("MCP server listening at %s"), *ServerUrl);
	return true;
}

void FModelContextProtocolServer::Stop()
{
	if (HttpRouter.IsValid())
	{
		for (const FHttpRouteHandle& Handle : RouteHandles)
		{
			HttpRouter->UnbindRoute(Handle);
		}
		if (!ServerUrl.IsEmpty())
		{
			UE_LOG(LogModelContextProtocol, Log, TEXT("MCP server stopped."));
		}
	}
	RouteHandles.Reset();
	HttpRouter.Reset();
	ServerUrl.Reset();
	Sessions.Reset();
}

FString FModelContextProtocolServer::HandleMessage(const FString& Body, const FString& SessionId, int32& OutStatus, FString& OutNewSessionId)
{
	using namespace ModelContextProtocol;
	OutStatus = 200;
	TSharedPtr<FJsonObject> Message;
	const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Body);
	if (!FJsonSerializer::Deserialize(Reader, Message) || !Message.IsValid())
	{
		OutStatus = 400;
		return Error(nullptr, -32700, TEXT("Parse error"));
	}
	const TSharedPtr<FJsonValue> Id = Message->TryGetField(TEXT("id"));
	FString Method;
	if (!Message->TryGetStringField(TEXT("method"), Method))
	{
		if (!Id.IsValid() || !(Message->HasField(TEXT("result")) || Message->HasField(TEXT("error"))))
		{
			OutStatus = 400;
			return Error(Id, -32600, TEXT("Invalid Request"));
		}
		// A client's answer to a server request: nothing is asked, so nothing waits for it.
		OutStatus = 202;
		return FString();
	}

	if (Method == TEXT("initialize"))
	{
		if (!Id.IsValid())
		{
			OutStatus = 400;
			return Error(nullptr, -32600, TEXT("Invalid Request: initialize needs an id"));
		}
		FString Version = ProtocolVersions[0];
		const TSharedPtr<FJsonObject>* Params = nullptr;
		FString Asked;
		if (Message->TryGetObjectField(TEXT("params"), Params) && (*Params)->TryGetStringField(TEXT("protocolVersion"), Asked))
		{
			for (const TCHAR* Known : ProtocolVersions)
			{
				if (Asked == Known)
				{
					Version = Asked;
				}
			}
		}
		OutNewSessionId = FGuid::NewGuid().ToString(EGuidFormats::DigitsWithHyphensLower);
		Sessions.Add(OutNewSessionId);
		TSharedPtr<FJsonObject> Result = MakeShared<FJsonObject>();
		Result->SetStringField(TEXT("protocolVersion"), Version);
		TSharedPtr<FJsonObject> Capabilities = MakeShared<FJsonObject>();
		TSharedPtr<FJsonObject> Tools = MakeShared<FJsonObject>();
		Tools->SetBoolField(TEXT("listChanged"), false);
		Capabilities->SetObjectField(TEXT("tools"), Tools);
		Result->SetObjectField(TEXT("capabilities"), Capabilities);
		TSharedPtr<FJsonObject> ServerInfo = MakeShared<FJsonObject>();
		ServerInfo->SetStringField(TEXT("name"), TEXT("ModelContextProtocol"));
		ServerInfo->SetStringField(TEXT("version"), TEXT("1.0"));
		Result->SetObjectField(TEXT("serverInfo"), ServerInfo);
		return ModelContextProtocol::Result(Id, Result);
	}

	// Everything after initialize belongs to a session.
	if (SessionId.IsEmpty())
	{
		OutStatus = 400;
		return Error(Id, -32600, TEXT("Bad Request: Mcp-Session-Id header is required"));
	}
	if (!Sessions.Contains(SessionId))
	{
		OutStatus = 404;
		return Error(Id, -32001, TEXT("Session not found"));
	}
	if (!Id.IsValid())
	{
		// A notification (notifications/initialized, cancellations, ...): accepted, nothing answers.
		OutStatus = 202;
		return FString();
	}
	if (Method == TEXT("ping"))
	{
		return ModelContextProtocol::Result(Id, MakeShared<FJsonObject>());
	}
	if (Method == TEXT("tools/list"))
	{
		return ModelContextProtocol::Result(Id, HandleToolsList());
	}
	if (Method == TEXT("tools/call"))
	{
		const TSharedPtr<FJsonObject>* Params = nullptr;
		FString ErrorMessage;
		const TSharedPtr<FJsonObject> Result = HandleToolsCall(Message->TryGetObjectField(TEXT("params"), Params) ? *Params : nullptr, ErrorMessage);
		return Result.IsValid() ? ModelContextProtocol::Result(Id, Result) : Error(Id, -32602, ErrorMessage);
	}
	return Error(Id, -32601, FString::Printf(TEXT("Method not found: %s"), *Method));
}

TSharedPtr<FJsonObject> FModelContextProtocolServer::HandleToolsList() const
{
	using namespace ModelContextProtocol;
	TArray<TSharedPtr<FJsonValue>> Tools;
	FString SchemasText = TEXT("[]");
	CallStatic(FindRegistryLibrary(), TEXT("GetAllToolsetJsonSchemas"), {}, [&SchemasText](const FProperty*, const void* Value)
	{
		SchemasText = *static_cast<const FString*>(Value);
	});
	TArray<TSharedPtr<FJsonValue>> Toolsets;
	const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(SchemasText);
	FJsonSerializer::Deserialize(Reader, Toolsets);
	for (const TSharedPtr<FJsonValue>& ToolsetValue : Toolsets)
	{
		const TSharedPtr<FJsonObject> Toolset = ToolsetValue->AsObject();
		if (!Toolset.IsValid())
		{
			continue;
		}
		const FString ToolsetName = Toolset->GetStringField(TEXT("name"));
		const TArray<TSharedPtr<FJsonValue>>* ToolsetTools = nullptr;
		if (!Toolset->TryGetArrayField(TEXT("tools"), ToolsetTools))
		{
			continue;
		}
		for (const TSharedPtr<FJsonValue>& ToolValue : *ToolsetTools)
		{
			const TSharedPtr<FJsonObject> Source = ToolValue->AsObject();
			if (!Source.IsValid())
			{
				continue;
			}
			TSharedPtr<FJsonObject> Tool = MakeShared<FJsonObject>();
			Tool->SetStringField(TEXT("name"), ToolsetName + TEXT(".") + Source->GetStringField(TEXT("name")));
			Tool->SetStringField(TEXT("description"), Source->GetStringField(TEXT("description")));
			Tool->SetObjectField(TEXT("inputSchema"), Source->GetObjectField(TEXT("inputSchema")));
			Tools.Add(MakeShared<FJsonValueObject>(Tool));
		}
	}
	TSharedPtr<FJsonObject> Result = MakeShared<FJsonObject>();
	Result->SetArrayField(TEXT("tools"), Tools);
	return Result;
}

TSharedPtr<FJsonObject> FModelContextProtocolServer::HandleToolsCall(const TSharedPtr<FJsonObject>& Params, FString& OutErrorMessage) const
{
	using namespace ModelContextProtocol;
	FString Name;
	if (!Params.IsValid() || !Params->TryGetStringField(TEXT("name"), Name))
	{
		OutErrorMessage = TEXT("Invalid params: tools/call needs a tool name");
		return nullptr;
	}
	int32 Dot = INDEX_NONE;
	UClass* Library = FindRegistryLibrary();
	if (!Name.FindChar(u'.', Dot) || Dot == 0 || !Library)
	{
		OutErrorMessage = FString::Printf(TEXT("Unknown tool: %s"), *Name);
		return nullptr;
	}
	FString ArgumentsText = TEXT("{}");
	const TSharedPtr<FJsonValue> Arguments = Params->TryGetField(TEXT("arguments"));
	if (Arguments.IsValid() && Arguments->Type != EJson::Null)
	{
		if (Arguments->Type != EJson::Object)
		{
			OutErrorMessage = TEXT("Invalid params: arguments must be an object");
			return nullptr;
		}
		ArgumentsText = Condensed(Arguments->AsObject());
	}

	// The registry answers with a result object: its Value (JSON text) or its Error.
	FString Value;
	FString Error;
	bool bCalled = false;
	CallStatic(Library, TEXT("ExecuteTool"), { Name.Left(Dot), Name.Mid(Dot + 1), ArgumentsText }, [&](const FProperty*, const void* ResultPtr)
	{
		const UObject* Result = *static_cast<UObject* const*>(ResultPtr);
		if (!Result)
		{
			return;
		}
		bCalled = true;
		if (const FStrProperty* ValueProperty = CastField<FStrProperty>(Result->GetClass()->FindPropertyByName(TEXT("Value"))))
		{
			Value = *ValueProperty->ContainerPtrToValuePtr<FString>(Result);
		}
		if (const FStrProperty* ErrorProperty = CastField<FStrProperty>(Result->GetClass()->FindPropertyByName(TEXT("Error"))))
		{
			Error = *ErrorProperty->ContainerPtrToValuePtr<FString>(Result);
		}
	});
	if (!bCalled)
	{
		OutErrorMessage = FString::Printf(TEXT("Unknown tool: %s"), *Name);
		return nullptr;
	}
	const bool bUnknownTool = Error.StartsWith(TEXT("Toolset '"));
	if (bUnknownTool)
	{
		OutErrorMessage = FString::Printf(TEXT("Unknown tool: %s"), *Name);
		return nullptr;
	}

	// A string result is handed over as the text itself, other results as their JSON text.
	FString Text = Error.IsEmpty() ? Value : Error;
	if (Error.IsEmpty())
	{
		TSharedPtr<FJsonValue> Parsed;
		const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Value);
		if (FJsonSerializer::Deserialize(Reader, Parsed) && Parsed.IsValid() && Parsed->Type == EJson::String)
		{
			Text = Parsed->AsString();
		}
	}
	TSharedPtr<FJsonObject> Item = MakeShared<FJsonObject>();
	Item->SetStringField(TEXT("type"), TEXT("text"));
	Item->SetStringField(TEXT("text"), Text);
	TSharedPtr<FJsonObject> Result = MakeShared<FJsonObject>();
	Result->SetArrayField(TEXT("content"), { MakeShared<FJsonValueObject>(Item) });
	Result->SetBoolField(TEXT("isError"), !Error.IsEmpty());
	return Result;
}
