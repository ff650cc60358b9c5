// The handler glue (request body to text, JSON reply) and the route bookkeeping of the module:
// custom routes bound in table order, the fallback MCP bind/unbind state machine, their log lines.
#include "ConnectorTestSupport.h"
#include "TrelvikConnectorModule.h"
#include "TrelvikHelpers.h"
#include "TrelvikRoutes.h"

#include "Dom/JsonObject.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"
#include "Misc/ConfigCacheIni.h"

#include <gtest/gtest.h>

using ConnectorTest::FLogCapture;
using ConnectorTest::Utf8;

namespace
{
	FHttpServerRequest MakeRequest(const std::string& Bytes)
	{
		FHttpServerRequest Request;
		Request.Body.Append(reinterpret_cast<const uint8*>(Bytes.data()), static_cast<int32>(Bytes.size()));
		return Request;
	}

	std::string BodyOf(const FHttpServerResponse& Response)
	{
		return std::string(reinterpret_cast<const char*>(Response.Body.GetData()), Response.Body.Num());
	}

	std::string ContentTypeOf(const FHttpServerResponse& Response)
	{
		for (const auto& Pair : Response.Headers)
		{
			if (Pair.Key.Equals(TEXT("content-type"), ESearchCase::IgnoreCase) && Pair.Value.Num() > 0)
			{
				return Utf8(Pair.Value[0]);
			}
		}
		return std::string();
	}

	void SetMcpSetting(bool bEnabled)
	{
		GConfig->SetBool(TEXT("TrelvikConnector"), TEXT("bMcpToolsEnabled"), bEnabled, GEditorPerProjectIni);
	}
}

TEST(RequestBodyToString, ConvertsUtf8UpToTheFirstZeroByte)
{
	struct FCase
	{
		const char* Name;
		std::string Bytes;
		const TCHAR* Text;
	};
	const FCase Cases[] = {
		{"empty body", std::string(), TEXT("")},
		{"plain JSON", "{\"path\":\"/Game/A.A\"}", TEXT("{\"path\":\"/Game/A.A\"}")},
		{"zero byte after the object", std::string("{\"a\":1}\0{\"b\":2}", 15), TEXT("{\"a\":1}")},
		{"zero byte first", std::string("\0abc", 4), TEXT("")},
		{"two- and three-byte sequences", "\xC3\xA9\xE2\x82\xAC", TEXT("\u00E9\u20AC")},
		{"outside the basic plane", "\xF0\x9F\x98\x80", TEXT("\U0001F600")},
		{"byte-order mark kept", "\xEF\xBB\xBFx", TEXT("\uFEFFx")},
	};
	for (const FCase& Case : Cases)
	{
		const FString Text = RequestBodyToString(MakeRequest(Case.Bytes));
		EXPECT_EQ(Utf8(Text), Utf8(Case.Text)) << Case.Name;
	}
	EXPECT_EQ(RequestBodyToString(MakeRequest("\xF0\x9F\x98\x80")).Len(), 2) << "a surrogate pair is two code units";
}

TEST(SendJsonResponse, AnswersCompactUtf8JsonWithTheDefaultStatus)
{
	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	Reply->SetBoolField(TEXT("success"), false);
	Reply->SetStringField(TEXT("error"), TEXT("Invalid asset path \u00E9"));

	TUniquePtr<FHttpServerResponse> Received;
	SendJsonResponse(Reply, [&Received](TUniquePtr<FHttpServerResponse>&& Response)
	{
		Received = MoveTemp(Response);
	});

	ASSERT_TRUE(Received.IsValid());
	EXPECT_EQ(static_cast<int>(Received->Code), 200) << "an error object travels with the success status";
	EXPECT_EQ(BodyOf(*Received), "{\"success\":false,\"error\":\"Invalid asset path \xC3\xA9\"}");
	EXPECT_TRUE(ContentTypeOf(*Received).starts_with("application/json")) << ContentTypeOf(*Received);
}

TEST(RouteTable, HasEachPathOnceUnderTrelvikWithOneEndpoint)
{
	const TArray<FTrelvikRoute>& Table = GetTrelvikRouteTable();
	ASSERT_GT(Table.Num(), 0);
	EXPECT_EQ(Utf8(Table[0].Path), "/trelvik/status") << "the status route is bound first";

	TSet<FString> Seen;
	for (const FTrelvikRoute& Route : Table)
	{
		const FString Path(Route.Path);
		EXPECT_TRUE(Path.StartsWith(TEXT("/trelvik/"), ESearchCase::CaseSensitive)) << Utf8(Path);
		EXPECT_FALSE(Seen.Contains(Path)) << "bound twice: " << Utf8(Path);
		Seen.Add(Path);
		EXPECT_NE(Route.Endpoint == nullptr, Route.BodyEndpoint == nullptr) << Utf8(Path);
		EXPECT_TRUE(Route.Verb == EHttpServerRequestVerbs::VERB_GET || Route.Verb == EHttpServerRequestVerbs::VERB_POST) << Utf8(Path);
		if (Route.Verb == EHttpServerRequestVerbs::VERB_GET)
		{
			EXPECT_NE(Route.Endpoint, nullptr) << "a GET route never reads a body: " << Utf8(Path);
		}
	}
}

TEST(ModuleRoutes, RegisterBindsTheTableAndTheFallbackWhenTheEngineServerIsAbsent)
{
	SetMcpSetting(true);
	FTrelvikConnectorModule Module;
	FLogCapture Log;

	Module.RegisterCustomRoutes();
	EXPECT_EQ(Module.GetNumCustomRouteHandles(), GetTrelvikRouteTable().Num());
	EXPECT_TRUE(Module.IsFallbackMcpBound());

	Module.UnbindFallbackMcpRoute();
	Module.UnregisterCustomRoutes();
	EXPECT_EQ(Module.GetNumCustomRouteHandles(), 0);

	const std::string Count = "Registered " + std::to_string(GetTrelvikRouteTable().Num()) + " custom HTTP endpoints on port 30010.";
	EXPECT_EQ(Log.Lines(), (std::vector<std::string>{
		Count,
		"Fallback MCP server bound at POST /trelvik/mcp (port 30010).",
		"Fallback MCP route unbound.",
		"Custom HTTP endpoints unregistered.",
	}));
}

TEST(ModuleRoutes, WithTheSettingOffNoMcpRouteIsBound)
{
	SetMcpSetting(false);
	FTrelvikConnectorModule Module;
	FLogCapture Log;

	Module.RegisterCustomRoutes();
	EXPECT_FALSE(Module.IsFallbackMcpBound());
	Module.UnbindFallbackMcpRoute();
	Module.UnregisterCustomRoutes();
	SetMcpSetting(true);

	const std::vector<std::string> Lines = Log.Lines();
	ASSERT_EQ(Lines.size(), 3u);
	EXPECT_EQ(Lines[1], "MCP tools disabled in settings - no MCP endpoints exposed.");
	EXPECT_EQ(Lines[2], "Custom HTTP endpoints unregistered.");
}

TEST(ModuleRoutes, FallbackBindIsATwoStateMachine)
{
	FTrelvikConnectorModule Module;
	FLogCapture Log;

	Module.UnbindFallbackMcpRoute();
	EXPECT_TRUE(Log.Lines().empty()) << "unbinding while unbound says nothing";

	Module.BindFallbackMcpRoute();
	Module.BindFallbackMcpRoute();
	EXPECT_TRUE(Module.IsFallbackMcpBound());
	Module.UnbindFallbackMcpRoute();
	EXPECT_FALSE(Module.IsFallbackMcpBound());
	Module.UnbindFallbackMcpRoute();
	Module.BindFallbackMcpRoute();
	Module.UnbindFallbackMcpRoute();

	EXPECT_EQ(Log.Lines(), (std::vector<std::string>{
		"Fallback MCP server bound at POST /trelvik/mcp (port 30010).",
		"Fallback MCP route already bound.",
		"Fallback MCP route unbound.",
		"Fallback MCP server bound at POST /trelvik/mcp (port 30010).",
		"Fallback MCP route unbound.",
	}));
}
