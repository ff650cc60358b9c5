/*
 * Helpers for the HTTP server tests: a pump over FGameThreadQueue, UTF-8 conversions, a config
 * with small limits, a counting text handler and the FServerTest fixture. SetUp takes a router
 * under a fresh port key, and Bind records each valid route handle. Start maps that key to port 0,
 * starts the listeners and reads back the port actually bound. TearDown unbinds the recorded
 * routes, stops every listener and drains the queue so nothing spills into the next test.
 */
#include "HttpServerTestSupport.h"

#include "Headless/GameThreadQueue.h"
#include "HttpServerModule.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"

namespace HttpServerTest
{
	namespace
	{
		// Set when this file's statics are initialised on the main thread, the same thread main
		// registers as the game thread.
		const std::thread::id GMainThread = std::this_thread::get_id();
	}

	void PumpGameThread(std::chrono::milliseconds Timeout)
	{
		// WaitAndRunPending takes seconds, so a 2 ms timeout is passed as 0.002.
		FGameThreadQueue::Get().WaitAndRunPending(static_cast<double>(Timeout.count()) / 1000.0);
	}

	std::thread::id GameThreadId()
	{
		return GMainThread;
	}

	std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	FString FromUtf8(const std::string& Text)
	{
		return FString(UTF8_TO_TCHAR(Text.c_str()));
	}

	std::string BodyString(const TArray<uint8>& Body)
	{
		// Copies exactly Num() bytes, so zero bytes inside a body survive and no terminator is
		// needed.
		return std::string(reinterpret_cast<const char*>(Body.GetData()), static_cast<size_t>(Body.Num()));
	}

	FHeadlessHttpServerConfig TestConfig()
	{
		FHeadlessHttpServerConfig Config;
		Config.MaxBodyBytes = 64 * 1024;
		Config.MaxHeaderBytes = 8 * 1024;
		Config.IdleTimeoutSeconds = 5.0;
		Config.ResponseTimeoutSeconds = 5.0;
		return Config;
	}

	FHttpRequestHandler TextHandler(const FString& Text, std::atomic<int>* Counter)
	{
		return FHttpRequestHandler::CreateLambda([Text, Counter](const FHttpServerRequest&, const FHttpResultCallback& OnComplete)
		{
			if (Counter)
			{
				++*Counter;
			}
			OnComplete(FHttpServerResponse::Create(Text, TEXT("text/plain")));
			return true;
		});
	}

	void FServerTest::SetUp()
	{
		// Every test gets a router of its own; the port number is only a key (it is remapped).
		static uint32 NextPort = 41000;
		// Each SetUp takes the next key (41000, 41001, ...), so no two tests in one run share a
		// router.
		RouterPort = NextPort++;
		Router = FHttpServerModule::Get().GetHttpRouter(RouterPort);
		ASSERT_TRUE(Router.IsValid());
	}

	void FServerTest::TearDown()
	{
		for (const FHttpRouteHandle& Handle : Handles)
		{
			Router->UnbindRoute(Handle);
		}
		Handles.Empty();
		FHttpServerModule::Get().StopAllListeners();
		// Work queued by requests of this test must not leak into the next one.
		PumpGameThread(std::chrono::milliseconds(0));
	}

	FHttpRouteHandle FServerTest::Bind(const TCHAR* Path, EHttpServerRequestVerbs Verbs, const FHttpRequestHandler& Handler)
	{
		FHttpRouteHandle Handle = Router->BindRoute(FHttpPath(Path), Verbs, Handler);
		// Only valid handles are kept, so TearDown unbinds nothing it did not bind.
		if (Handle.IsValid())
		{
			Handles.Add(Handle);
		}
		return Handle;
	}

	uint16_t FServerTest::Start(FHeadlessHttpServerConfig Config)
	{
		// Port 0 lets the system pick a free port; FindListener is then looked up by the original
		// key.
		Config.PortRemaps.Add(RouterPort, 0);
		HeadlessHttpServer::SetConfig(Config);
		FHttpServerModule::Get().StartAllListeners();
		const TOptional<FHeadlessHttpListenerInfo> Info = HeadlessHttpServer::FindListener(RouterPort);
		EXPECT_TRUE(Info.IsSet());
		// EXPECT is used above because ASSERT cannot return a value from a non-void function; on
		// failure the caller gets port 0.
		if (!Info.IsSet())
		{
			return 0;
		}
		EXPECT_EQ(Info->State, EHeadlessHttpListenerState::Listening) << Utf8(Info->Error);
		EXPECT_NE(Info->BoundPort, 0u);
		return static_cast<uint16_t>(Info->BoundPort);
	}
}
