// Headless-only controls of the HTTP server: where it binds, port remapping, limits, and what each
// listener ended up doing. The program and tests use these; the plug-in never does.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Optional.h"

/** Settings read when a listener starts (so set them before StartAllListeners). */
struct FHeadlessHttpServerConfig
{
	/** Address every listener binds: "127.0.0.1" (default), "::1", "0.0.0.0", "localhost", ... */
	FString BindAddress = TEXT("127.0.0.1");

	/**
	 * Port remapping: the router of port Key listens on port Value instead (0 = any free port).
	 * Routers are still found by the port they were asked for.
	 */
	TMap<uint32, uint32> PortRemaps;

	/** Largest request body (Content-Length, or chunks added up); larger ones get 413. */
	uint64 MaxBodyBytes = 512ull * 1024 * 1024;

	/** Largest request line plus header fields; larger ones get 431. */
	uint32 MaxHeaderBytes = 64 * 1024;

	/**
	 * Seconds in which the whole header of the next request has to arrive (on a new connection, or
	 * on a kept-alive one after its answer); a connection that sends nothing, or too slowly, is
	 * closed after them.
	 */
	double HeaderTimeoutSeconds = 10.0;

	/** Seconds a connection may stay silent between two reads of a body or while its answer is written. */
	double IdleTimeoutSeconds = 60.0;

	/** Seconds a request waits for its handler to complete it; then 503 and the connection closes. */
	double ResponseTimeoutSeconds = 300.0;

	/**
	 * Open connections per listener (at most half the process's descriptor limit). A full table
	 * still takes a new connection: it closes the one idle the longest (waiting for a request
	 * header), else the slowest upload or download; only when every connection waits for its
	 * handler is the new one closed.
	 */
	int32 MaxConnections = 1024;
};

enum class EHeadlessHttpListenerState : uint8
{
	/** Created by GetHttpRouter, not started yet (or without routes at start). */
	NotStarted,
	Listening,
	/** The last start failed; Error says why. */
	BindFailed,
	/** Stopped by StopAllListeners. */
	Stopped,
};

/** What one listener is doing. */
struct FHeadlessHttpListenerInfo
{
	/** The port its router was asked for (GetHttpRouter). */
	uint32 Port = 0;
	/** The port it was told to bind after remapping (0 = any free port). */
	uint32 RequestedPort = 0;
	/** Where it listens (valid while Listening). */
	FString BoundAddress;
	uint32 BoundPort = 0;
	EHeadlessHttpListenerState State = EHeadlessHttpListenerState::NotStarted;
	/** One line saying why the last start failed. */
	FString Error;
	int32 NumRoutes = 0;
	/** Request preprocessors registered on its router. */
	int32 NumPreprocessors = 0;
	/** Open connections right now. */
	int32 NumConnections = 0;
};

namespace HeadlessHttpServer
{
	/** Replaces the settings; listeners started afterwards use them. Thread-safe. */
	HTTPSERVER_API void SetConfig(const FHeadlessHttpServerConfig& Config);
	HTTPSERVER_API FHeadlessHttpServerConfig GetConfig();

	/** Parses "FROM=TO" (FROM 1-65535, TO 0-65535). */
	HTTPSERVER_API bool ParsePortRemap(const FString& Text, uint32& OutFrom, uint32& OutTo);

	/** Every listener created so far, in creation order. */
	HTTPSERVER_API TArray<FHeadlessHttpListenerInfo> GetListeners();

	/** The listener of the router of Port (the port asked for, before remapping). */
	HTTPSERVER_API TOptional<FHeadlessHttpListenerInfo> FindListener(uint32 Port);
}
