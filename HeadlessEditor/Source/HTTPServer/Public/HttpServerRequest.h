#pragma once

#include "CoreMinimal.h"
#include "HttpPath.h"
#include "HttpServerConstants.h"

/** One HTTP request as a route handler sees it. */
struct FHttpServerRequest
{
	/** The request method. */
	EHttpServerRequestVerbs Verb = EHttpServerRequestVerbs::VERB_NONE;

	/** The request path relative to the path of the route that handles it ("/" for an exact match). */
	FHttpPath RelativePath;

	/** Header fields by name (names compare ignoring case); one entry per header line received. */
	TMap<FString, TArray<FString>> Headers;

	/** Values of the ":name" segments of the route's path. */
	TMap<FString, FString> PathParams;

	/** Query string parameters, percent-decoded ('+' read as a space). */
	TMap<FString, FString> QueryParams;

	/** The request body, byte for byte. */
	TArray<uint8> Body;
};
