#include "TrelvikMcpServer.h"

#include "TrelvikHelpers.h"
#include "TrelvikRoutes.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "HttpServerConstants.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"

namespace TrelvikMcp
{
	static constexpr int32 ParseErrorCode = -32700;
	static constexpr int32 InvalidRequestCode = -32600;
	static constexpr int32 MethodNotFoundCode = -32601;
}

bool HandleMcpPost(const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
{
	int32 Status = 200;
	const FString RequestText = RequestBodyToString(Request);
	const FString ReplyText = HandleMcpRequest(RequestText, Status);

	TUniquePtr<FHttpServerResponse> Response = FHttpServerResponse::Create(ReplyText, TEXT("application/json"));
	Response->Code = static_cast<EHttpServerResponseCodes>(Status);
	OnComplete(MoveTemp(Response));
	return true;
}

bool HandleMcpGet(const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
{
	TUniquePtr<FHttpServerResponse> Response = FHttpServerResponse::Create(FString(), TEXT("application/json"));
	Response->Code = EHttpServerResponseCodes::BadMethod;
	OnComplete(MoveTemp(Response));
	return true;
}

FString HandleMcpRequest(const FString& RequestText, int32& OutStatus)
{
	OutStatus = 200;

	const TSharedPtr<FJsonObject> RequestObject = ParseJsonObject(RequestText);
	if (!RequestObject.IsValid())
	{
		return MakeJsonRpcError(nullptr, TrelvikMcp::ParseErrorCode, TEXT("Parse error: request body is not valid JSON"));
	}

	const TSharedPtr<FJsonValue> Id = RequestObject->TryGetField(TEXT("id"));

	FString Method;
	if (!RequestObject->TryGetStringField(TEXT("method"), Method))
	{
		return MakeJsonRpcError(Id, TrelvikMcp::InvalidRequestCode, TEXT("Invalid request: missing method"));
	}

	if (Method.StartsWith(TEXT("notifications/"), ESearchCase::IgnoreCase))
	{
		OutStatus = 202;
		return FString();
	}

	// The methods (initialize, ping, tools/list, tools/call) are dispatched here once the
	// tools they serve exist; until then every method is unknown.
	return MakeJsonRpcError(Id, TrelvikMcp::MethodNotFoundCode, FString::Printf(TEXT("Method not found: %s"), *Method));
}

TSharedPtr<FJsonObject> MakeJsonRpcEnvelope(const TSharedPtr<FJsonValue>& Id)
{
	TSharedPtr<FJsonObject> Envelope = MakeShared<FJsonObject>();
	Envelope->SetStringField(TEXT("jsonrpc"), TEXT("2.0"));
	Envelope->SetField(TEXT("id"), Id.IsValid() ? Id : MakeShared<FJsonValueNull>());
	return Envelope;
}

FString MakeJsonRpcResult(const TSharedPtr<FJsonValue>& Id, const TSharedPtr<FJsonObject>& Result)
{
	TSharedPtr<FJsonObject> Envelope = MakeJsonRpcEnvelope(Id);
	Envelope->SetObjectField(TEXT("result"), Result);
	return SerializeMcpJson(Envelope);
}

FString MakeJsonRpcError(const TSharedPtr<FJsonValue>& Id, int32 Code, const FString& Message)
{
	TSharedPtr<FJsonObject> Error = MakeShared<FJsonObject>();
	Error->SetNumberField(TEXT("code"), Code);
	Error->SetStringField(TEXT("message"), Message);

	TSharedPtr<FJsonObject> Envelope = MakeJsonRpcEnvelope(Id);
	Envelope->SetObjectField(TEXT("error"), Error);
	return SerializeMcpJson(Envelope);
}

FString SerializeMcpJson(const TSharedPtr<FJsonObject>& Object)
{
	FString Text;
	const TSharedRef<TJsonWriter<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>> Writer =
		TJsonWriterFactory<TCHAR, TPrettyJsonPrintPolicy<TCHAR>>::Create(&Text);
	FJsonSerializer::Serialize(Object.ToSharedRef(), Writer);
	Writer->Close();
	return Text;
}
