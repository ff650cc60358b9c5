#pragma once

#include "CoreMinimal.h"
#include "HttpPath.h"

/** Request methods a route accepts; combine with '|'. */
enum class EHttpServerRequestVerbs : uint16
{
	VERB_NONE = 0,
	VERB_GET = 1 << 0,
	VERB_POST = 1 << 1,
	VERB_PUT = 1 << 2,
	VERB_PATCH = 1 << 3,
	VERB_DELETE = 1 << 4,
	VERB_OPTIONS = 1 << 5,
};
ENUM_CLASS_FLAGS(EHttpServerRequestVerbs)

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
