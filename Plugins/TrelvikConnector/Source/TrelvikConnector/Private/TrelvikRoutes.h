#pragma once

#include "CoreMinimal.h"
#include "HttpResultCallback.h"
#include "HttpServerRequest.h"

class FJsonObject;

/** An endpoint that does not read the request (the GET routes and the clipboard-get route). */
using FTrelvikEndpoint = TSharedPtr<FJsonObject> (*)();

/** An endpoint of the request body, which it receives as text. */
using FTrelvikBodyEndpoint = TSharedPtr<FJsonObject> (*)(const FString& Body);

/** One record of the route table: a path under /trelvik/, one verb and one endpoint of either form. */
struct FTrelvikRoute
{
	const TCHAR* Path;
	EHttpServerRequestVerbs Verb;
	FTrelvikEndpoint Endpoint = nullptr;
	FTrelvikBodyEndpoint BodyEndpoint = nullptr;

	FTrelvikRoute(const TCHAR* InPath, EHttpServerRequestVerbs InVerb, FTrelvikEndpoint InEndpoint)
		: Path(InPath)
		, Verb(InVerb)
		, Endpoint(InEndpoint)
	{
	}

	FTrelvikRoute(const TCHAR* InPath, EHttpServerRequestVerbs InVerb, FTrelvikBodyEndpoint InBodyEndpoint)
		: Path(InPath)
		, Verb(InVerb)
		, BodyEndpoint(InBodyEndpoint)
	{
	}
};

/** The custom routes in their fixed binding order. */
const TArray<FTrelvikRoute>& GetTrelvikRouteTable();

/**
 * The request preprocessor of the router of port 30010: refuses with 403, before any route runs, a
 * request that a web page may have sent - an Origin that is not a loopback origin, a Host that is
 * not a loopback name, or a Sec-Fetch-Site of cross-site or same-site. Clients that are not
 * browsers send none of these and pass. Returns true when it answered the request.
 */
bool RefuseBrowserRequest(const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete);

/** The request body as text: UTF-8 up to the first zero byte; empty for an empty body. */
FString RequestBodyToString(const FHttpServerRequest& Request);

/** Answers the request with the compact JSON text of Reply, content type application/json. */
void SendJsonResponse(TSharedPtr<FJsonObject> Reply, const FHttpResultCallback& OnComplete);
