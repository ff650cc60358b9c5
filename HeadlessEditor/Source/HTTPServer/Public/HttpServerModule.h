#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class IHttpRouter;

/**
 * The HTTP server: one router per port. Routers exist from the first GetHttpRouter call for their
 * port; StartAllListeners makes every port with at least one route listen. Every handler runs on
 * the game thread.
 */
class HTTPSERVER_API FHttpServerModule : public IModuleInterface
{
public:
	FHttpServerModule();
	virtual ~FHttpServerModule() override;

	/** The loaded module (loads it if needed). */
	static FHttpServerModule& Get();

	/** True when the module is loaded. */
	static bool IsAvailable();

	virtual void StartupModule() override;
	virtual void ShutdownModule() override;

	/**
	 * The router of a port, created on first use. When listeners have been started, a new port
	 * starts listening as soon as it has a route. With bFailOnBindFailure the port is bound at once,
	 * and null comes back when that fails.
	 */
	TSharedPtr<IHttpRouter> GetHttpRouter(uint32 Port, bool bFailOnBindFailure = false);

	/** Starts listening on every port that has a route and does not listen yet. Bind failures are logged. */
	void StartAllListeners();

	/** Closes every listener and connection and stops the server's threads. Routers and routes stay. */
	void StopAllListeners();

	/** True when a port has routes but is not listening (and has not failed to bind). */
	bool HasPendingListeners() const;

private:
	struct FImpl;
	TUniquePtr<FImpl> Impl;
};
