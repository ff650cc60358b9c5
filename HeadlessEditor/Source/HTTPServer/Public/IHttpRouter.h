#pragma once

#include "CoreMinimal.h"
#include "Delegates/IDelegateInstance.h"
#include "HttpPath.h"
#include "HttpRequestHandler.h"
#include "HttpRouteHandle.h"
#include "HttpServerRequest.h"

/** The routes of one port. Bind and unbind from any thread, also while the port is listening. */
class IHttpRouter : public TSharedFromThis<IHttpRouter>
{
public:
	virtual ~IHttpRouter() = default;

	/**
	 * Binds a handler to a path for the given methods. Returns null (and binds nothing) when the
	 * path is not absolute, no method is given, the handler is unbound, or a route with the same
	 * path already takes one of the methods.
	 */
	virtual FHttpRouteHandle BindRoute(const FHttpPath& HttpPath, const EHttpServerRequestVerbs& HttpVerbs, const FHttpRequestHandler& Handler) = 0;

	/** Removes a route bound on this router; null or unknown handles are ignored. */
	virtual void UnbindRoute(const FHttpRouteHandle& RouteHandle) = 0;

	/**
	 * Adds a function that sees every request of this router before any route does, on the game
	 * thread, in registration order. Returning true means it handled the request (and completes it
	 * through the callback); false passes the request on to the next preprocessor and then to the
	 * routes. Returns the handle that unregisters it (an invalid handle for an unbound delegate).
	 */
	virtual FDelegateHandle RegisterRequestPreprocessor(FHttpRequestHandler RequestPreprocessor) = 0;

	/** Removes a preprocessor; unknown handles are ignored. */
	virtual void UnregisterRequestPreprocessor(const FDelegateHandle& RequestPreprocessorHandle) = 0;
};
