#pragma once

#include "CoreMinimal.h"
#include "HttpServerConstants.h"
#include "Templates/UniquePtr.h"

/** One HTTP response, handed to the request's completion callback. */
struct HTTPSERVER_API FHttpServerResponse
{
	EHttpServerResponseCodes Code = EHttpServerResponseCodes::Unknown;

	/** Header fields to send, each value on its own line. Framing fields are set by the server. */
	TMap<FString, TArray<FString>> Headers;

	TArray<uint8> Body;

	/** Status 200, the text as UTF-8 bytes, and the content type. */
	static TUniquePtr<FHttpServerResponse> Create(const FString& Text, const FString& ContentType);

	/** Status 200, the bytes as they are, and the content type. */
	static TUniquePtr<FHttpServerResponse> Create(TArray<uint8>&& RawBytes, FString ContentType);

	/** Status 200, a copy of the bytes, and the content type. */
	static TUniquePtr<FHttpServerResponse> Create(const TArrayView<uint8>& RawBytes, FString ContentType);

	/** Status 204 (No Content), no body. */
	static TUniquePtr<FHttpServerResponse> Ok();

	/**
	 * The given status; when a code or a message is given, a JSON body
	 * {"errorCode":"...","errorMessage":"..."} with content type "application/json".
	 */
	static TUniquePtr<FHttpServerResponse> Error(EHttpServerResponseCodes ResponseCode, const FString& ErrorCode = FString(), const FString& ErrorMessage = FString());
};
