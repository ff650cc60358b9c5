// Shared pieces of the HTTP server tests: a fixture that owns a router on a port of its own
// (remapped to a free port), and a pump that runs the game-thread queue on the test's main thread
// while a client thread talks to the server.
#pragma once

#include "CoreMinimal.h"
#include "Headless/HttpServerConfig.h"
#include "HttpRequestHandler.h"
#include "HttpRouteHandle.h"
#include "HttpServerConstants.h"
#include "IHttpRouter.h"

#include "HttpTestClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace HttpServerTest
{
	/** Runs whatever the game-thread queue holds, waiting up to Timeout for work. Main thread only. */
	void PumpGameThread(std::chrono::milliseconds Timeout);

	/** The id of the thread that runs the game-thread queue (the test's main thread). */
	std::thread::id GameThreadId();

	/** Runs Work on a client thread while this thread pumps the game-thread queue; returns Work's result. */
	template <typename FWork>
	auto WhilePumping(FWork&& Work) -> decltype(Work())
	{
		auto Future = std::async(std::launch::async, std::forward<FWork>(Work));
		while (Future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
		{
			PumpGameThread(std::chrono::milliseconds(2));
		}
		return Future.get();
	}

	std::string Utf8(const FString& Text);
	FString FromUtf8(const std::string& Text);
	std::string BodyString(const TArray<uint8>& Body);

	/** Small limits and short timeouts, so the tests that cross them stay quick. */
	FHeadlessHttpServerConfig TestConfig();

	/** A handler answering Text with 200 (and counting its calls when Counter is given). */
	FHttpRequestHandler TextHandler(const FString& Text, std::atomic<int>* Counter = nullptr);

	class FServerTest : public testing::Test
	{
	protected:
		void SetUp() override;
		void TearDown() override;

		/** Binds on this test's router and remembers the handle for TearDown. */
		FHttpRouteHandle Bind(const TCHAR* Path, EHttpServerRequestVerbs Verbs, const FHttpRequestHandler& Handler);

		/** Applies Config (with this test's port remapped to 0), starts the listeners, returns the bound port. */
		uint16_t Start(FHeadlessHttpServerConfig Config = TestConfig());

		/** The port this test's router was asked for (never bound as such: remapped to a free port). */
		uint32 RouterPort = 0;
		TSharedPtr<IHttpRouter> Router;
		TArray<FHttpRouteHandle> Handles;
	};
}
