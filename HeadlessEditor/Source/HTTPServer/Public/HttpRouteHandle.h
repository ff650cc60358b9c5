#pragma once

#include "CoreMinimal.h"
#include "HttpRequestHandler.h"
#include "HttpServerRequest.h"

/** A bound route: its path, the methods it accepts and its handler. */
struct FHttpRouteHandleInternal
{
	FHttpRouteHandleInternal(const FString& InPath, EHttpServerRequestVerbs InVerbs, const FHttpRequestHandler& InHandler)
		: Path(InPath)
		, Verbs(InVerbs)
		, Handler(InHandler)
	{
	}

	const FString Path;
	const EHttpServerRequestVerbs Verbs;
	const FHttpRequestHandler Handler;
};

/** What BindRoute returns; null when the route could not be bound. */
typedef TSharedPtr<const FHttpRouteHandleInternal> FHttpRouteHandle;
