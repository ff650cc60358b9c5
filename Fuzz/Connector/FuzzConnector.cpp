// Fuzz target: whatever bytes a client posts, the connector's request handling turns them into
// text, parses them as a JSON body and dispatches them as an MCP request without crashing, and
// every MCP reply is either empty (a notification, status 202) or a JSON object (status 200).
#include "TrelvikHelpers.h"
#include "TrelvikMcpServer.h"
#include "TrelvikRoutes.h"

#include "Dom/JsonObject.h"
#include "HttpServerRequest.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	FHttpServerRequest Request;
	Request.Body.Append(Data, static_cast<int32>(Size));
	const FString Text = RequestBodyToString(Request);

	if (const TSharedPtr<FJsonObject> Body = ParseJsonObject(Text))
	{
		JsonObjectToString(Body);
		FString Path;
		if (Body->TryGetStringField(TEXT("path"), Path))
		{
			IsValidAssetPath(Path);
		}
	}

	int32 Status = 0;
	const FString Reply = HandleMcpRequest(Text, Status);
	if (Status == 202)
	{
		if (!Reply.IsEmpty())
		{
			std::abort();
		}
	}
	else if (Status != 200 || !ParseJsonObject(Reply).IsValid())
	{
		std::abort();
	}
	return 0;
}
