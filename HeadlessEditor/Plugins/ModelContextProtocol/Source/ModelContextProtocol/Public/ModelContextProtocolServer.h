#pragma once

#include "CoreMinimal.h"
#include "HttpRouteHandle.h"

class FJsonObject;
class FJsonValue;
class IHttpRouter;

/**
 * The editor's MCP tool server: Streamable HTTP on a loopback port of its own (a setting), serving
 * the tools of the toolsets registered with the toolset registry. One JSON reply per POST (no
 * event streams), sessions by the Mcp-Session-Id header, DELETE ends a session, GET answers 405.
 */
class MODELCONTEXTPROTOCOL_API FModelContextProtocolServer
{
public:
	FModelContextProtocolServer();
	~FModelContextProtocolServer();

	/** Binds the routes on the port and path of the settings and starts listening; false when it cannot. */
	bool Start();
	void Stop();
	bool IsRunning() const
	{
		return HttpRouter.IsValid();
	}

	/** The URL clients connect to, e.g. http://127.0.0.1:8000/mcp (empty while stopped). */
	const FString& GetServerUrl() const
	{
		return ServerUrl;
	}

	/** One JSON-RPC exchange: the reply text (empty for 202), the status and the session header to send. */
	FString HandleMessage(const FString& Body, const FString& SessionId, int32& OutStatus, FString& OutNewSessionId);

private:
	TSharedPtr<FJsonObject> HandleToolsList() const;
	TSharedPtr<FJsonObject> HandleToolsCall(const TSharedPtr<FJsonObject>& Params, FString& OutErrorMessage) const;

	TSharedPtr<IHttpRouter> HttpRouter;
	TArray<FHttpRouteHandle> RouteHandles;
	uint32 RouterPort = 0;
	FString ServerUrl;
	TSet<FString> Sessions;
};
