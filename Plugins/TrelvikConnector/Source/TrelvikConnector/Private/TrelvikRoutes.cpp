#include "TrelvikRoutes.h"

#include "TrelvikConnectorModule.h"
#include "TrelvikHelpers.h"
#include "TrelvikMcpServer.h"
#include "TrelvikPendingStore.h"
#include "Endpoints/TrelvikEndpoints.h"

#include "Containers/StringView.h"
#include "Dom/JsonObject.h"
#include "HttpPath.h"
#include "HttpServerModule.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"
#include "IHttpRouter.h"

namespace TrelvikRoutes
{
	static constexpr uint32 Port = 30010;
	static const TCHAR* McpPath = TEXT("/trelvik/mcp");

	static constexpr EHttpServerRequestVerbs VerbGet = EHttpServerRequestVerbs::VERB_GET;
	static constexpr EHttpServerRequestVerbs VerbPost = EHttpServerRequestVerbs::VERB_POST;

	/** "name[:port]" where name is localhost (any case), 127.0.0.1 or [::1] and the port is digits. */
	static bool IsLoopbackHostAndPort(const FString& HostAndPort)
	{
		static const TCHAR* const LoopbackNames[] = { TEXT("localhost"), TEXT("127.0.0.1"), TEXT("[::1]") };
		for (const TCHAR* Name : LoopbackNames)
		{
			const int32 NameLen = FCString::Strlen(Name);
			if (!HostAndPort.StartsWith(Name, ESearchCase::IgnoreCase))
			{
				continue;
			}
			if (HostAndPort.Len() == NameLen)
			{
				return true;
			}
			if (HostAndPort[NameLen] != TCHAR(':') || HostAndPort.Len() == NameLen + 1 || HostAndPort.Len() > NameLen + 6)
			{
				return false;
			}
			for (int32 Index = NameLen + 1; Index < HostAndPort.Len(); ++Index)
			{
				if (!FChar::IsDigit(HostAndPort[Index]))
				{
					return false;
				}
			}
			return true;
		}
		return false;
	}

	/** An origin is scheme://host[:port] and nothing more; loopback when the scheme is http(s) and the host loopback. */
	static bool IsLoopbackOrigin(const FString& Origin)
	{
		for (const TCHAR* Scheme : { TEXT("http://"), TEXT("https://") })
		{
			if (Origin.StartsWith(Scheme, ESearchCase::IgnoreCase))
			{
				return IsLoopbackHostAndPort(Origin.RightChop(FCString::Strlen(Scheme)));
			}
		}
		return false;
	}

	/** Why a web page's request is refused, or empty when it may pass. */
	static FString WhyRefused(const FHttpServerRequest& Request)
	{
		const auto Values = [&Request](const TCHAR* Name)
		{
			const TArray<FString>* Found = Request.Headers.Find(Name);
			return Found ? *Found : TArray<FString>();
		};
		for (const FString& Origin : Values(TEXT("Origin")))
		{
			if (!IsLoopbackOrigin(Origin))
			{
				return FString::Printf(TEXT("Origin '%s' is not allowed"), *Origin.Left(200));
			}
		}
		for (const FString& Host : Values(TEXT("Host")))
		{
			if (!IsLoopbackHostAndPort(Host))
			{
				return FString::Printf(TEXT("Host '%s' is not allowed"), *Host.Left(200));
			}
		}
		for (const FString& Site : Values(TEXT("Sec-Fetch-Site")))
		{
			if (Site.Equals(TEXT("cross-site"), ESearchCase::IgnoreCase) || Site.Equals(TEXT("same-site"), ESearchCase::IgnoreCase))
			{
				return FString::Printf(TEXT("%s requests are not allowed"), *Site.ToLower());
			}
		}
		return FString();
	}

	static FHttpRequestHandler MakeHandler(const FTrelvikRoute& Route)
	{
		if (Route.BodyEndpoint)
		{
			const FTrelvikBodyEndpoint BodyEndpoint = Route.BodyEndpoint;
			return FHttpRequestHandler::CreateLambda(
				[BodyEndpoint](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
				{
					SendJsonResponse(BodyEndpoint(RequestBodyToString(Request)), OnComplete);
					return true;
				});
		}

		const FTrelvikEndpoint Endpoint = Route.Endpoint;
		return FHttpRequestHandler::CreateLambda(
			[Endpoint](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
			{
				SendJsonResponse(Endpoint(), OnComplete);
				return true;
			});
	}
}

const TArray<FTrelvikRoute>& GetTrelvikRouteTable()
{
	using TrelvikRoutes::VerbGet;
	using TrelvikRoutes::VerbPost;

	// Fixed binding order. Routes whose endpoints are not built yet have no row; each joins at
	// its place in this order when it lands: status, blueprints, sequencer cameras and
	// sequences, level actors, materials (list, detail, deploy, paste-t3d, enrich), textures
	// (list, thumbnail, thumbnail batch, analyse, analyse batch, export, import), skeletons,
	// skeleton hierarchy, skeletal meshes, animations, animation detail, anim blueprints and
	// their graph, blend spaces, montages, control rigs (list, hierarchy, read, snapshot,
	// pending), skeletal mesh geometry, metasounds and their graph, niagara systems, emitters
	// and graph, clipboard get and set, blueprint paste-nodes and deploy, widget deploy, read
	// and pending, content folders, blueprint enrich, component library enrich, blueprint
	// pending, material pending, material thumbnail, asset details, batch and exists.
	static const TArray<FTrelvikRoute> Table = {
		FTrelvikRoute(TEXT("/trelvik/status"), VerbGet, &BuildStatusJson),
		FTrelvikRoute(TEXT("/trelvik/blueprints"), VerbGet, &HandleListBlueprints),
		FTrelvikRoute(TEXT("/trelvik/materials"), VerbGet, &HandleMaterials),
		FTrelvikRoute(TEXT("/trelvik/materials/detail"), VerbPost, &HandleMaterialDetail),
		FTrelvikRoute(TEXT("/trelvik/material/deploy"), VerbPost, &HandleMaterialDeploy),
		FTrelvikRoute(TEXT("/trelvik/material/paste-t3d"), VerbPost, &HandleMaterialPasteT3D),
		FTrelvikRoute(TEXT("/trelvik/material/enrich"), VerbPost, &HandleMaterialEnrich),
		FTrelvikRoute(TEXT("/trelvik/textures"), VerbGet, &HandleTextures),
		FTrelvikRoute(TEXT("/trelvik/textures/thumbnail"), VerbPost, &HandleTextureThumbnail),
		FTrelvikRoute(TEXT("/trelvik/textures/thumbnail/batch"), VerbPost, &HandleTextureThumbnailBatch),
		FTrelvikRoute(TEXT("/trelvik/texture/analyse"), VerbPost, &HandleTextureAnalyse),
		FTrelvikRoute(TEXT("/trelvik/texture/analyse/batch"), VerbPost, &HandleTextureAnalyseBatch),
		FTrelvikRoute(TEXT("/trelvik/textures/export"), VerbPost, &HandleTexturesExport),
		FTrelvikRoute(TEXT("/trelvik/textures/import"), VerbPost, &HandleTexturesImport),
		FTrelvikRoute(TEXT("/trelvik/controlrig/pending"), VerbGet, &TakePendingControlRig),
		FTrelvikRoute(TEXT("/trelvik/clipboard/get"), VerbPost, &HandleClipboardGet),
		FTrelvikRoute(TEXT("/trelvik/clipboard/set"), VerbPost, &HandleClipboardSet),
		FTrelvikRoute(TEXT("/trelvik/blueprint/paste-nodes"), VerbPost, &HandlePasteNodes),
		FTrelvikRoute(TEXT("/trelvik/blueprint/deploy"), VerbPost, &HandleBlueprintDeploy),
		FTrelvikRoute(TEXT("/trelvik/widget/deploy"), VerbPost, &HandleWidgetDeploy),
		FTrelvikRoute(TEXT("/trelvik/widget/read"), VerbPost, &HandleWidgetRead),
		FTrelvikRoute(TEXT("/trelvik/widget/pending"), VerbGet, &TakePendingWidget),
		FTrelvikRoute(TEXT("/trelvik/content/folders"), VerbGet, &HandleContentFolders),
		FTrelvikRoute(TEXT("/trelvik/blueprint/enrich"), VerbPost, &HandleBlueprintEnrich),
		FTrelvikRoute(TEXT("/trelvik/components/library/enrich"), VerbPost, &HandleEnrichComponentLibrary),
		FTrelvikRoute(TEXT("/trelvik/blueprint/pending"), VerbGet, &TakePendingBlueprint),
		FTrelvikRoute(TEXT("/trelvik/material/pending"), VerbGet, &TakePendingMaterial),
	};
	return Table;
}

bool RefuseBrowserRequest(const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
{
	const FString Reason = TrelvikRoutes::WhyRefused(Request);
	if (Reason.IsEmpty())
	{
		return false;
	}
	UE_LOG(LogTrelvik, Warning, TEXT("Refused a request to %s: %s."), *Request.RelativePath.GetPath(), *Reason);
	OnComplete(FHttpServerResponse::Error(EHttpServerResponseCodes::Forbidden, TEXT("forbidden"), Reason + TEXT(".")));
	return true;
}

FString RequestBodyToString(const FHttpServerRequest& Request)
{
	// The text ends at the first zero byte (a zero inside the body ends it there). The bytes are
	// converted once, straight into the string: a large body is neither copied nor terminated first.
	const ANSICHAR* Bytes = reinterpret_cast<const ANSICHAR*>(Request.Body.GetData());
	const int32 Length = FCStringAnsi::Strnlen(Bytes, Request.Body.Num());
	return FString(FUtf8StringView(reinterpret_cast<const UTF8CHAR*>(Bytes), Length));
}

void SendJsonResponse(TSharedPtr<FJsonObject> Reply, const FHttpResultCallback& OnComplete)
{
	if (!Reply.IsValid())
	{
		// Endpoints never answer null; should one do so, the client still gets a JSON object.
		Reply = MakeShared<FJsonObject>();
	}
	TUniquePtr<FHttpServerResponse> Response = FHttpServerResponse::Create(JsonObjectToString(Reply), TEXT("application/json"));
	OnComplete(MoveTemp(Response));
}

void FTrelvikConnectorModule::RegisterCustomRoutes()
{
	const TSharedPtr<IHttpRouter> Router = FHttpServerModule::Get().GetHttpRouter(TrelvikRoutes::Port);
	if (!Router.IsValid())
	{
		UE_LOG(LogTrelvik, Warning, TEXT("Could not get HTTP router on port 30010. Routes not registered."));
		return;
	}

	// Before any route: requests a web page may have sent are refused.
	RequestPreprocessorHandle = Router->RegisterRequestPreprocessor(FHttpRequestHandler::CreateStatic(&RefuseBrowserRequest));

	for (const FTrelvikRoute& Route : GetTrelvikRouteTable())
	{
		RouteHandles.Add(Router->BindRoute(FHttpPath(Route.Path), Route.Verb, TrelvikRoutes::MakeHandler(Route)));
	}

	UE_LOG(LogTrelvik, Log, TEXT("Registered %d custom HTTP endpoints on port 30010."), RouteHandles.Num());

	if (!IsMcpToolsEnabled())
	{
		UE_LOG(LogTrelvik, Log, TEXT("MCP tools disabled in settings - no MCP endpoints exposed."));
	}
	else if (!IsBuiltInMcpAvailable())
	{
		BindFallbackMcpRoute();
	}
	else
	{
		UE_LOG(LogTrelvik, Log, TEXT("UE built-in MCP detected - fallback MCP route not bound (TrelvikToolset registers with the engine server instead)."));
	}
}

void FTrelvikConnectorModule::BindFallbackMcpRoute()
{
	if (bFallbackMcpBound)
	{
		UE_LOG(LogTrelvik, Log, TEXT("Fallback MCP route already bound."));
		return;
	}

	const TSharedPtr<IHttpRouter> Router = FHttpServerModule::Get().GetHttpRouter(TrelvikRoutes::Port);
	if (!Router.IsValid())
	{
		UE_LOG(LogTrelvik, Warning, TEXT("Could not get HTTP router on port 30010. Fallback MCP route not bound."));
		return;
	}

	McpRouteHandles.Add(Router->BindRoute(FHttpPath(TrelvikRoutes::McpPath), TrelvikRoutes::VerbPost,
		FHttpRequestHandler::CreateStatic(&HandleMcpPost)));
	McpRouteHandles.Add(Router->BindRoute(FHttpPath(TrelvikRoutes::McpPath), TrelvikRoutes::VerbGet,
		FHttpRequestHandler::CreateStatic(&HandleMcpGet)));

	bFallbackMcpBound = true;
	UE_LOG(LogTrelvik, Log, TEXT("Fallback MCP server bound at POST /trelvik/mcp (port 30010)."));
}

void FTrelvikConnectorModule::UnregisterCustomRoutes()
{
	if (const TSharedPtr<IHttpRouter> Router = FHttpServerModule::Get().GetHttpRouter(TrelvikRoutes::Port))
	{
		for (const FHttpRouteHandle& Handle : RouteHandles)
		{
			Router->UnbindRoute(Handle);
		}
		if (RequestPreprocessorHandle.IsValid())
		{
			Router->UnregisterRequestPreprocessor(RequestPreprocessorHandle);
		}
	}
	RouteHandles.Empty();
	RequestPreprocessorHandle.Reset();

	UE_LOG(LogTrelvik, Log, TEXT("Custom HTTP endpoints unregistered."));
}

void FTrelvikConnectorModule::UnbindFallbackMcpRoute()
{
	if (!bFallbackMcpBound)
	{
		return;
	}

	if (const TSharedPtr<IHttpRouter> Router = FHttpServerModule::Get().GetHttpRouter(TrelvikRoutes::Port))
	{
		for (const FHttpRouteHandle& Handle : McpRouteHandles)
		{
			Router->UnbindRoute(Handle);
		}
	}
	McpRouteHandles.Empty();
	bFallbackMcpBound = false;

	UE_LOG(LogTrelvik, Log, TEXT("Fallback MCP route unbound."));
}
