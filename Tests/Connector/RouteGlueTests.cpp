// The handler glue (request body to text, JSON reply) and the route bookkeeping of the module:
// custom routes bound in table order, the fallback MCP bind/unbind state machine, their log lines.
#include "ConnectorTestSupport.h"
#include "TrelvikConnectorModule.h"
#include "TrelvikHelpers.h"
#include "TrelvikRoutes.h"

#include "Dom/JsonObject.h"
#include "Headless/HttpServerConfig.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"
#include "Misc/ConfigCacheIni.h"

#include <gtest/gtest.h>

#include <iterator>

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

// The published order of all custom routes. The table binds the routes built so far; each row
// must sit at its place in this order with its verb, so that later rows slot in between.
TEST(RouteTable, FollowsTheFixedBindingOrder)
{
	struct FPublishedRoute
	{
		const char* Path;
		EHttpServerRequestVerbs Verb;
	};
	const FPublishedRoute Published[] = {
		{"/trelvik/status", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/blueprints", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/sequencer/cameras", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/sequencer/sequences", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/level/actors", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/materials", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/materials/detail", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/material/deploy", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/material/paste-t3d", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/material/enrich", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/textures", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/textures/thumbnail", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/textures/thumbnail/batch", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/texture/analyse", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/texture/analyse/batch", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/textures/export", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/textures/import", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/skeletons", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/skeletons/hierarchy", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/skeletalmeshes", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/animations", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/animations/detail", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/animbps", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/animbps/graph", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/blendspaces", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/montages", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/controlrigs", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/controlrigs/hierarchy", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/controlrig/read", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/controlrig/snapshot", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/controlrig/pending", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/skeletalmesh/geometry", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/metasounds", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/metasounds/graph", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/niagara/systems", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/niagara/emitters", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/niagara/graph", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/clipboard/get", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/clipboard/set", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/blueprint/paste-nodes", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/blueprint/deploy", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/widget/deploy", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/widget/read", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/widget/pending", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/content/folders", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/blueprint/enrich", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/components/library/enrich", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/blueprint/pending", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/material/pending", EHttpServerRequestVerbs::VERB_GET},
		{"/trelvik/material/thumbnail", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/asset/details", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/asset/batch", EHttpServerRequestVerbs::VERB_POST},
		{"/trelvik/asset/exists", EHttpServerRequestVerbs::VERB_POST},
	};

	size_t Next = 0;
	for (const FTrelvikRoute& Route : GetTrelvikRouteTable())
	{
		const std::string Path = Utf8(Route.Path);
		size_t At = Next;
		while (At < std::size(Published) && Path != Published[At].Path)
		{
			++At;
		}
		ASSERT_LT(At, std::size(Published)) << Path << " is unknown or out of order";
		EXPECT_TRUE(Route.Verb == Published[At].Verb) << Path << " has the wrong verb";
		Next = At + 1;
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
	EXPECT_EQ(HeadlessHttpServer::FindListener(30010)->NumPreprocessors, 1) << "the request preprocessor guards the routes";

	Module.UnbindFallbackMcpRoute();
	Module.UnregisterCustomRoutes();
	EXPECT_EQ(Module.GetNumCustomRouteHandles(), 0);
	EXPECT_EQ(HeadlessHttpServer::FindListener(30010)->NumPreprocessors, 0) << "and goes with them";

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
