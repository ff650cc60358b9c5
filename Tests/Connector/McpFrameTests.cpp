// The fallback MCP endpoint's protocol frame: parse errors, missing method, notifications and
// unknown methods, as pretty-printed JSON-RPC replies.
#include "ConnectorTestSupport.h"
#include "TrelvikHelpers.h"
#include "TrelvikMcpServer.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"

#include <gtest/gtest.h>

using ConnectorTest::Utf8;

namespace
{
	struct FFrameCase
	{
		const char* Name;
		const TCHAR* Request;
		int32 Status;
		// Expected reply, compact; empty for an empty body.
		const char* CompactReply;
	};
}

TEST(McpFrame, AnswersEachRequestShape)
{
	const FFrameCase Cases[] = {
		{"not JSON", TEXT("hello"), 200,
			"{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error: request body is not valid JSON\"}}"},
		{"empty body", TEXT(""), 200,
			"{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error: request body is not valid JSON\"}}"},
		{"a batch (array)", TEXT("[{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"ping\"}]"), 200,
			"{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error: request body is not valid JSON\"}}"},
		{"no method", TEXT("{\"jsonrpc\":\"2.0\",\"id\":3}"), 200,
			"{\"jsonrpc\":\"2.0\",\"id\":3,\"error\":{\"code\":-32600,\"message\":\"Invalid request: missing method\"}}"},
		{"method is an object", TEXT("{\"id\":\"x\",\"method\":{}}"), 200,
			"{\"jsonrpc\":\"2.0\",\"id\":\"x\",\"error\":{\"code\":-32600,\"message\":\"Invalid request: missing method\"}}"},
		{"notification", TEXT("{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}"), 202, ""},
		{"notification in capitals", TEXT("{\"method\":\"NOTIFICATIONS/cancelled\",\"id\":9}"), 202, ""},
		{"unknown method, numeric id", TEXT("{\"jsonrpc\":\"2.0\",\"id\":7,\"method\":\"resources/list\"}"), 200,
			"{\"jsonrpc\":\"2.0\",\"id\":7,\"error\":{\"code\":-32601,\"message\":\"Method not found: resources/list\"}}"},
		{"method without id", TEXT("{\"method\":\"initialize\"}"), 200,
			"{\"jsonrpc\":\"2.0\",\"id\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found: initialize\"}}"},
		{"id kept as it came", TEXT("{\"id\":{\"k\":[1,true]},\"method\":\"ping\"}"), 200,
			"{\"jsonrpc\":\"2.0\",\"id\":{\"k\":[1,true]},\"error\":{\"code\":-32601,\"message\":\"Method not found: ping\"}}"},
		{"quote in the method", TEXT("{\"id\":1,\"method\":\"a\\\"b\"}"), 200,
			"{\"jsonrpc\":\"2.0\",\"id\":1,\"error\":{\"code\":-32601,\"message\":\"Method not found: a\\\"b\"}}"},
	};

	for (const FFrameCase& Case : Cases)
	{
		int32 Status = -1;
		const FString Reply = HandleMcpRequest(Case.Request, Status);
		EXPECT_EQ(Status, Case.Status) << Case.Name;
		if (Case.CompactReply[0] == 0)
		{
			EXPECT_TRUE(Reply.IsEmpty()) << Case.Name;
			continue;
		}
		const TSharedPtr<FJsonObject> Parsed = ParseJsonObject(Reply);
		ASSERT_TRUE(Parsed.IsValid()) << Case.Name << ": " << Utf8(Reply);
		EXPECT_EQ(Utf8(JsonObjectToString(Parsed)), Case.CompactReply) << Case.Name;
		EXPECT_TRUE(Reply.Contains(TEXT("\r\n\t\"jsonrpc\": \"2.0\""), ESearchCase::CaseSensitive))
			<< Case.Name << ": replies are pretty-printed with tabs and CR LF: " << Utf8(Reply);
	}
}

TEST(McpFrame, PostCarriesTheStatusAndGetAnswers405)
{
	FHttpServerRequest Notification;
	const std::string Bytes = "{\"method\":\"notifications/initialized\"}";
	Notification.Body.Append(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));

	TUniquePtr<FHttpServerResponse> Received;
	const auto Capture = [&Received](TUniquePtr<FHttpServerResponse>&& Response)
	{
		Received = MoveTemp(Response);
	};

	EXPECT_TRUE(HandleMcpPost(Notification, Capture));
	ASSERT_TRUE(Received.IsValid());
	EXPECT_EQ(static_cast<int>(Received->Code), 202);
	EXPECT_EQ(Received->Body.Num(), 0);

	Received.Reset();
	EXPECT_TRUE(HandleMcpGet(Notification, Capture));
	ASSERT_TRUE(Received.IsValid());
	EXPECT_EQ(static_cast<int>(Received->Code), 405);
	EXPECT_EQ(Received->Body.Num(), 0);

	Received.Reset();
	FHttpServerRequest Unknown;
	const std::string UnknownBytes = "{\"id\":1,\"method\":\"tools/list\"}";
	Unknown.Body.Append(reinterpret_cast<const uint8*>(UnknownBytes.data()), static_cast<int32>(UnknownBytes.size()));
	EXPECT_TRUE(HandleMcpPost(Unknown, Capture));
	ASSERT_TRUE(Received.IsValid());
	EXPECT_EQ(static_cast<int>(Received->Code), 200) << "protocol errors travel with status 200";
}

TEST(McpFrame, ResultEnvelopeKeepsFieldOrder)
{
	TSharedPtr<FJsonObject> Result = MakeShared<FJsonObject>();
	const FString Text = MakeJsonRpcResult(MakeShared<FJsonValueString>(TEXT("a")), Result);
	const TSharedPtr<FJsonObject> Parsed = ParseJsonObject(Text);
	ASSERT_TRUE(Parsed.IsValid());
	EXPECT_EQ(Utf8(JsonObjectToString(Parsed)), "{\"jsonrpc\":\"2.0\",\"id\":\"a\",\"result\":{}}");
}
