#pragma once

#include "CoreMinimal.h"
#include "IHttpRouter.h"

#include <mutex>
#include <vector>

struct FHttpServerRequest;

/**
 * The routes of one port. A request path is offered to the routes that match it, most specific
 * first: a route matches when its segments are a leading part of the request path's segments
 * (compared ignoring case; a ":name" segment matches any one segment and fills PathParams). So
 * "/a/b" serves "/a/b" and "/a/b/c" (unless "/a/b/c" has a route of its own); "/" serves all.
 * Routes that do not take the request's method are skipped; a handler returning false passes the
 * request on; when nobody takes it the caller answers 404. Request preprocessors see every request
 * first, in registration order.
 */
class FHttpRouter final : public IHttpRouter
{
public:
	virtual FHttpRouteHandle BindRoute(const FHttpPath& HttpPath, const EHttpServerRequestVerbs& HttpVerbs, const FHttpRequestHandler& Handler) override;
	virtual void UnbindRoute(const FHttpRouteHandle& RouteHandle) override;
	virtual FDelegateHandle RegisterRequestPreprocessor(FHttpRequestHandler RequestPreprocessor) override;
	virtual void UnregisterRequestPreprocessor(const FDelegateHandle& RequestPreprocessorHandle) override;

	/**
	 * Game thread. Offers the request whose full path is RequestPath to the preprocessors, then to
	 * the matching routes (filling RelativePath and PathParams for each). Returns true when a
	 * preprocessor or a handler took it.
	 */
	bool RouteRequest(const FString& RequestPath, FHttpServerRequest& Request, const FHttpResultCallback& OnComplete) const;

	int32 GetNumRoutes() const;
	int32 GetNumPreprocessors() const;

	/** Called (outside the router's lock) after every successful BindRoute. */
	void SetOnRouteBound(TFunction<void()> Callback);

private:
	struct FEntry
	{
		FHttpRouteHandle Handle;
		TArray<FString> Segments;
		int32 NumLiterals = 0;
		uint64 Order = 0;
	};

	bool IsBound(const FHttpRouteHandle& Handle) const;
	bool IsPreprocessorRegistered(const FDelegateHandle& Handle) const;

	mutable std::mutex Mutex;
	std::vector<FEntry> Entries;
	std::vector<FHttpRequestHandler> Preprocessors;
	uint64 NextOrder = 0;
	TFunction<void()> OnRouteBound;
};
