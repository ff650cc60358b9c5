#pragma once

#include "CoreMinimal.h"
#include "Headless/HttpServerConfig.h"

#include <atomic>
#include <memory>
#include <mutex>

class FHttpRouter;

namespace UE::HttpServer::Wire
{
	class FWireServer;
	class FWireListener;
}

/**
 * The listener of one router port: binds (after port remapping) on the server's I/O threads and
 * hands every request to the game thread, where the router runs its handlers.
 */
class FHttpListener
{
public:
	explicit FHttpListener(uint32 InPort);
	~FHttpListener();

	uint32 GetPort() const { return Port; }
	const TSharedPtr<FHttpRouter>& GetRouter() const { return Router; }

	/** Starts listening unless it does already. Returns whether it listens; logs a failure. */
	bool StartListening(UE::HttpServer::Wire::FWireServer& Server, const FHeadlessHttpServerConfig& Config);

	/** Closes the socket and its connections; requests already queued for the game thread are dropped. */
	void StopListening();

	bool IsListening() const;
	EHeadlessHttpListenerState GetState() const;
	FHeadlessHttpListenerInfo GetInfo() const;

private:
	const uint32 Port;
	const TSharedPtr<FHttpRouter> Router;

	mutable std::mutex Mutex;
	std::shared_ptr<UE::HttpServer::Wire::FWireListener> Wire;
	/** Cleared when listening stops, so queued requests of an old run never reach a handler. */
	std::shared_ptr<std::atomic<bool>> bActive;
	EHeadlessHttpListenerState State = EHeadlessHttpListenerState::NotStarted;
	FString Error;
	FString BoundAddress;
	uint32 BoundPort = 0;
	uint32 RequestedPort = 0;
};
