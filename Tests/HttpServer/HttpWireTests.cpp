// What travels on the wire: keep-alive, many clients at once, the refusals (400, 404, 405, 413,
// 431, 501) by a table, garbage followed by a good request, no filtering of Origin or Host, slow
// clients, a full connection table, and handlers that never answer.
#include "HttpServerTestSupport.h"

#include "HttpServerModule.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <atomic>
#include <random>

using namespace HttpServerTest;
using HttpTest::FConnection;
using HttpTest::FReply;

namespace
{
	// Fixture that adds the standard routes and counts handler calls in Calls, so tests can tell
	// whether a request reached a handler.
	class HttpWire : public FServerTest
	{
	protected:
		/** Binds GET+POST /ok (counting calls) and POST /method-not-allowed answering 405. */
		uint16_t StartWithRoutes(FHeadlessHttpServerConfig Config = TestConfig())
		{
			Bind(TEXT("/ok"), EHttpServerRequestVerbs::VERB_GET | EHttpServerRequestVerbs::VERB_POST, TextHandler(TEXT("ok"), &Calls));
			// Bound for GET only. Its handler itself sets BadMethod, so the 405 comes from a
			// handler call, not from the router.
			Bind(TEXT("/method-not-allowed"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
				[this](const FHttpServerRequest&, const FHttpResultCallback& OnComplete)
				{
					// Counted, so the refusal table can see that this 405 did reach a handler.
					++Calls;
					TUniquePtr<FHttpServerResponse> Response = FHttpServerResponse::Create(FString(), TEXT("application/json"));
					Response->Code = EHttpServerResponseCodes::BadMethod;
					OnComplete(MoveTemp(Response));
					return true;
				}));
			return Start(Config);
		}

		std::atomic<int> Calls{0};
	};

	std::string Repeat(char C, size_t Count)
	{
		return std::string(Count, C);
	}
}

TEST_F(HttpWire, KeepAliveServesManyRequestsOnOneConnection)
{
	const uint16_t Port = StartWithRoutes();
	// The client runs on another thread while this thread pumps the game-thread queue, where the
	// handlers run.
	const auto Replies = WhilePumping([Port]()
	{
		FConnection Connection(Port);
		std::vector<FReply> Out;
		for (int Index = 0; Index < 5; ++Index)
		{
			// Even indices send GET with no body and odd ones send POST "body": three GETs and two
			// POSTs.
			Out.push_back(Connection.Request(Index % 2 ? "POST" : "GET", "/ok", Index % 2 ? "body" : ""));
		}
		// Two requests in one write (pipelined) are answered in order.
		Connection.SendRaw("GET /ok HTTP/1.1\r\nHost: localhost\r\n\r\nGET /nope HTTP/1.1\r\nHost: localhost\r\n\r\n");
		// The second reply may already sit in the connection's buffer after the first read.
		Out.push_back(Connection.ReadReply());
		Out.push_back(Connection.ReadReply());
		return Out;
	});
	// Five looped replies plus two pipelined ones make 7; the first six answer "ok" and the last
	// is the 404 for /nope.
	ASSERT_EQ(Replies.size(), 7u);
	for (size_t Index = 0; Index < 6; ++Index)
	{
		EXPECT_EQ(Replies[Index].Status, 200) << Index << " " << Replies[Index].Error;
		EXPECT_EQ(Replies[Index].Body, "ok");
		EXPECT_TRUE(Replies[Index].bKeepAlive);
	}
	EXPECT_EQ(Replies[6].Status, 404);
	// Five looped requests and the first pipelined one reach the handler; the 404 does not.
	EXPECT_EQ(Calls, 6);

	// HTTP/1.0 without keep-alive, and "Connection: close", end the connection after the answer.
	for (const char* Request : {"GET /ok HTTP/1.0\r\n\r\n", "GET /ok HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n"})
	{
		const auto [Reply, bClosed] = WhilePumping([Port, Request]()
		{
			FConnection Connection(Port);
			Connection.SendRaw(Request);
			FReply Answer = Connection.ReadReply();
			// WaitForClose after the reply shows that the server, not the client, ended the
			// connection.
			return std::make_pair(Answer, Connection.WaitForClose());
		});
		EXPECT_EQ(Reply.Status, 200) << Request;
		EXPECT_FALSE(Reply.bKeepAlive) << Request;
		EXPECT_TRUE(bClosed) << Request;
	}
}

TEST_F(HttpWire, ManyConcurrentClients)
{
	const uint16_t Port = StartWithRoutes();
	// 24 clients sending 20 requests each must give 480 good replies.
	constexpr int NumClients = 24;
	constexpr int PerClient = 20;
	const int Good = WhilePumping([Port]()
	{
		std::atomic<int> Count{0};
		std::vector<std::thread> Clients;
		for (int Client = 0; Client < NumClients; ++Client)
		{
			// Each thread owns its connection and sends its 20 requests in series; Count is atomic
			// because all threads add to it.
			Clients.emplace_back([Port, &Count]()
			{
				FConnection Connection(Port);
				for (int Index = 0; Index < PerClient; ++Index)
				{
					const FReply Reply = Connection.Request("POST", "/ok", "payload");
					Count += Reply.Status == 200 && Reply.Body == "ok" ? 1 : 0;
				}
			});
		}
		for (std::thread& Client : Clients)
		{
			Client.join();
		}
		// Every client is joined before returning, so the future is ready only when all are done.
		return Count.load();
	});
	EXPECT_EQ(Good, NumClients * PerClient);
	// Exactly one handler call per good reply.
	EXPECT_EQ(Calls, NumClients * PerClient);
}

TEST_F(HttpWire, RefusalsByTable)
{
	const uint16_t Port = StartWithRoutes();
	const std::string Host = "Host: 127.0.0.1\r\n";
	struct FCase
	{
		const char* Name;
		std::string Bytes;
		int Status;
		bool bReachesHandler;
		bool bCloses;
	};
	// Rows give the bytes to send, the expected status, whether a handler runs and whether the
	// server then closes. Under TestConfig's 65536-byte body limit, Content-Length 65537 and
	// chunks of 0x8000 + 0x8000 + 1 = 65537 bytes both give 413, while exactly 65536 bytes passes.
	// The 9000-byte X-Big header exceeds the 8192-byte header limit and gives 431.
	const FCase Cases[] = {
		{"no route", "GET /missing HTTP/1.1\r\n" + Host + "\r\n", 404, false, false},
		{"path bound for another method", "DELETE /ok HTTP/1.1\r\n" + Host + "\r\n", 404, false, false},
		{"handler answers 405", "GET /method-not-allowed HTTP/1.1\r\n" + Host + "\r\n", 405, true, false},
		{"garbage request line", "GARBAGE\r\n\r\n", 400, false, true},
		{"control bytes", std::string("\x01\x02\x03 / HTTP/1.1\r\n\r\n"), 400, false, true},
		{"header without colon", "GET /ok HTTP/1.1\r\n" + Host + "NoColonHere\r\n\r\n", 400, false, true},
		{"bad version", "GET /ok HTTP/9.9x\r\n" + Host + "\r\n", 400, false, true},
		{"no Host in HTTP/1.1", "GET /ok HTTP/1.1\r\n\r\n", 400, false, true},
		{"two Host headers", "GET /ok HTTP/1.1\r\n" + Host + Host + "\r\n", 400, false, true},
		{"absolute-form target", "GET http://127.0.0.1/ok HTTP/1.1\r\n" + Host + "\r\n", 400, false, true},
		{"bad escape in the path", "GET /o%zzk HTTP/1.1\r\n" + Host + "\r\n", 400, false, true},
		{"escaped zero byte in the path", "GET /ok%00 HTTP/1.1\r\n" + Host + "\r\n", 400, false, true},
		{"bad escape in the query", "GET /ok?a=%G1 HTTP/1.1\r\n" + Host + "\r\n", 400, false, true},
		{"bad content length", "POST /ok HTTP/1.1\r\n" + Host + "Content-Length: 12abc\r\n\r\n", 400, false, true},
		{"two content lengths", "POST /ok HTTP/1.1\r\n" + Host + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400, false, true},
		{"bad chunk size", "POST /ok HTTP/1.1\r\n" + Host + "Transfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n", 400, false, true},
		{"unknown transfer coding", "POST /ok HTTP/1.1\r\n" + Host + "Transfer-Encoding: gzip\r\n\r\n", 400, false, true},
		{"body above the limit", "POST /ok HTTP/1.1\r\n" + Host + "Content-Length: 65537\r\n\r\n", 413, false, true},
		{"chunks adding up above the limit", "POST /ok HTTP/1.1\r\n" + Host + "Transfer-Encoding: chunked\r\n\r\n8000\r\n" + Repeat('a', 0x8000)
			+ "\r\n8000\r\n" + Repeat('b', 0x8000) + "\r\n1\r\nc\r\n0\r\n\r\n", 413, false, true},
		{"header above the limit", "GET /ok HTTP/1.1\r\n" + Host + "X-Big: " + Repeat('h', 9000) + "\r\n\r\n", 431, false, true},
		{"method not served", "TRACE /ok HTTP/1.1\r\n" + Host + "\r\n", 501, false, true},
		{"body at the limit is fine", "POST /ok HTTP/1.1\r\n" + Host + "Content-Length: 65536\r\n\r\n" + Repeat('z', 65536), 200, true, false},
	};
	for (const FCase& Case : Cases)
	{
		const int CallsBefore = Calls;
		const auto [Reply, bClosed] = WhilePumping([&]()
		{
			FConnection Connection(Port);
			Connection.SendRaw(Case.Bytes);
			FReply Answer = Connection.ReadReply();
			// For rows that keep the connection open, a follow-up GET /ok proves it: Status 0
			// means no reply came, so bServerClosed is true only if that request failed.
			const bool bServerClosed = Case.bCloses ? Connection.WaitForClose() : !Connection.Request("GET", "/ok").Status;
			return std::make_pair(Answer, bServerClosed);
		});
		EXPECT_EQ(Reply.Status, Case.Status) << Case.Name << " " << Reply.Error << " " << Reply.Body;
		EXPECT_EQ(bClosed, Case.bCloses) << Case.Name;
		// The follow-up GET /ok also bumps Calls and is subtracted. For example, the 405 row
		// raises Calls by 2, and 2 - 1 = 1 handler call.
		const int HandlerCalls = Calls - CallsBefore - (Case.bCloses ? 0 : 1);
		EXPECT_EQ(HandlerCalls, Case.bReachesHandler ? 1 : 0) << Case.Name;
		// Server-made refusals carry the JSON error body. The 405 is skipped because its body is
		// the handler's own empty one.
		if (Case.Status >= 400 && Case.Status != 405)
		{
			EXPECT_NE(Reply.Body.find("\"errorCode\""), std::string::npos) << Case.Name << ": " << Reply.Body;
			EXPECT_EQ(Reply.Header("Content-Type"), "application/json") << Case.Name;
		}
	}
}

TEST_F(HttpWire, GarbageNeverStopsTheServer)
{
	const uint16_t Port = StartWithRoutes();
	// A fixed seed sends the same noise in every run: 1 to 3000 random bytes per round.
	std::mt19937 Random(1234);
	for (int Round = 0; Round < 12; ++Round)
	{
		std::string Noise(1 + Random() % 3000, '\0');
		for (char& C : Noise)
		{
			C = static_cast<char>(Random() & 0xFF);
		}
		// Rounds 0, 4 and 8 end with a blank line, so the server sees a complete but malformed
		// header block instead of waiting for more bytes.
		if (Round % 4 == 0)
		{
			Noise += "\r\n\r\n";
		}
		{
			// A 200 ms limit, because a reply to the noise may never come and the read should not
			// stall the round.
			FConnection Garbage(Port, std::chrono::milliseconds(200));
			Garbage.SendRaw(Noise);
			Garbage.ReadReply(); // 400 or nothing; either way the server must go on.
		}
		// After each burst of noise, a normal request on a fresh connection must still succeed.
		const FReply Good = WhilePumping([Port]() { return HttpTest::Request(Port, "GET", "/ok"); });
		ASSERT_EQ(Good.Status, 200) << "round " << Round << ": " << Good.Error;
	}
	// Twelve rounds with one good request each make 12 calls, so none of the noise reached a
	// handler.
	EXPECT_EQ(Calls, 12) << "garbage never reached a handler";
}

TEST_F(HttpWire, ServerFiltersNoOriginHostOrFetchSite)
{
	// As the engine's server: which pages and hosts may call a route is the routes' owner's business.
	std::vector<std::string> Seen;
	// Records Origin, Host and Sec-Fetch-Site in that order: the single value of each, or "-" when
	// absent or repeated.
	Bind(TEXT("/seen"), EHttpServerRequestVerbs::VERB_POST, FHttpRequestHandler::CreateLambda(
		[&Seen](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
		{
			for (const TCHAR* Name : {TEXT("Origin"), TEXT("Host"), TEXT("Sec-Fetch-Site")})
			{
				const TArray<FString>* Values = Request.Headers.Find(Name);
				Seen.push_back(Values && Values->Num() == 1 ? Utf8((*Values)[0]) : std::string("-"));
			}
			OnComplete(FHttpServerResponse::Create(TEXT("ok"), TEXT("text/plain")));
			return true;
		}));
	// /seen is bound before StartWithRoutes, which adds the /ok routes and then starts the
	// listeners.
	const uint16_t Port = StartWithRoutes();
	struct FCase
	{
		const char* Host;
		const char* Origin;
		const char* FetchSite;
	};
	// Foreign hosts, foreign and "null" origins, and cross-site fetch marks are all expected to be
	// served with 200.
	const FCase Cases[] = {
		{"evil.example", nullptr, nullptr},
		{"localhost.evil.example:80", nullptr, nullptr},
		{"192.168.1.10", nullptr, nullptr},
		{"localhost", "http://evil.example", nullptr},
		{"localhost", "null", nullptr},
		{"localhost", nullptr, "cross-site"},
		{"evil.example", "https://evil.example", "same-site"},
	};
	for (const FCase& Case : Cases)
	{
		// Host is given explicitly, so the client adds none of its own; Content-Length is still
		// added for the "{}" body.
		HttpTest::FHeaders Headers = {{"Host", Case.Host}, {"Content-Type", "text/plain"}};
		if (Case.Origin)
		{
			Headers.emplace_back("Origin", Case.Origin);
		}
		if (Case.FetchSite)
		{
			Headers.emplace_back("Sec-Fetch-Site", Case.FetchSite);
		}
		Seen.clear();
		// Seen is cleared before each request and compared only after WhilePumping returns, when
		// the handler has run on this thread.
		const FReply Reply = WhilePumping([&]() { return HttpTest::Request(Port, "POST", "/seen", "{}", Headers); });
		EXPECT_EQ(Reply.Status, 200) << "Host '" << Case.Host << "' Origin '" << (Case.Origin ? Case.Origin : "-") << "'";
		const std::vector<std::string> Expected = {Case.Origin ? Case.Origin : "-", Case.Host, Case.FetchSite ? Case.FetchSite : "-"};
		EXPECT_EQ(Seen, Expected) << "the handler sees the headers as sent";
	}
}

TEST_F(HttpWire, ServerBoundToAnotherAddressServesThere)
{
	// Start's steps are done by hand here, because the test also needs the listener's
	// BoundAddress, not just its port.
	FHeadlessHttpServerConfig Config = TestConfig();
	Config.BindAddress = TEXT("127.0.0.2");
	Bind(TEXT("/ok"), EHttpServerRequestVerbs::VERB_GET, TextHandler(TEXT("ok"), &Calls));
	Config.PortRemaps.Add(RouterPort, 0);
	HeadlessHttpServer::SetConfig(Config);
	FHttpServerModule::Get().StartAllListeners();
	const TOptional<FHeadlessHttpListenerInfo> Info = HeadlessHttpServer::FindListener(RouterPort);
	ASSERT_EQ(Info->State, EHeadlessHttpListenerState::Listening) << Utf8(Info->Error);
	EXPECT_EQ(Utf8(Info->BoundAddress), "127.0.0.2");

	// The client connects to 127.0.0.2 through a raw request on a socket of its own.
	const auto Ask = [&](const char* Host)
	{
		// A raw socket is used because FConnection always connects to 127.0.0.1.
		return WhilePumping([&]()
		{
			boost::asio::io_context Context;
			boost::asio::ip::tcp::socket Socket(Context);
			boost::system::error_code Ec;
			Socket.connect({boost::asio::ip::make_address("127.0.0.2"), static_cast<unsigned short>(Info->BoundPort)}, Ec);
			if (Ec)
			{
				return std::string("connect failed");
			}
			const std::string Request = std::string("GET /ok HTTP/1.1\r\nHost: ") + Host + "\r\nConnection: close\r\n\r\n";
			boost::asio::write(Socket, boost::asio::buffer(Request), Ec);
			std::string Answer;
			char Buffer[1024];
			for (;;)
			{
				// Bytes from the last read are appended before the error check. With "Connection:
				// close" the loop normally ends on EOF.
				const size_t Read = Socket.read_some(boost::asio::buffer(Buffer), Ec);
				Answer.append(Buffer, Read);
				if (Ec)
				{
					break;
				}
			}
			// The first 12 characters are the status line's start, such as "HTTP/1.1 200".
			return Answer.substr(0, 12);
		});
	};
	// Both a Host naming a port other than the bound one and an unrelated name are served.
	EXPECT_EQ(Ask("127.0.0.2:1234"), "HTTP/1.1 200");
	EXPECT_EQ(Ask("editor.test"), "HTTP/1.1 200");
	EXPECT_EQ(Calls, 2);
}

TEST_F(HttpWire, ExpectContinueGetsAnInterimAnswer)
{
	const uint16_t Port = StartWithRoutes();
	// The body is sent only after the interim reply is read, so the 100 must come before the
	// server has any body bytes.
	const auto [Interim, Final] = WhilePumping([Port]()
	{
		FConnection Connection(Port);
		Connection.SendRaw("POST /ok HTTP/1.1\r\nHost: localhost\r\nContent-Length: 4\r\nExpect: 100-continue\r\n\r\n");
		// The 100 response is parsed as a reply of its own; the final reply follows on the same
		// connection.
		FReply First = Connection.ReadReply();
		Connection.SendRaw("body");
		return std::make_pair(First, Connection.ReadReply());
	});
	EXPECT_EQ(Interim.Status, 100);
	EXPECT_EQ(Final.Status, 200);
	EXPECT_EQ(Final.Body, "ok");
}

TEST_F(HttpWire, SilentAndSlowClientsAreDisconnected)
{
	FHeadlessHttpServerConfig Config = TestConfig();
	// Both limits are 0.5 s against the client's 5 s, so WaitForClose returning true means the
	// server closed the connection well before the client gave up.
	Config.HeaderTimeoutSeconds = 0.5;
	Config.IdleTimeoutSeconds = 0.5;
	const uint16_t Port = StartWithRoutes(Config);
	struct FCase
	{
		const char* Name;
		std::string Sent;
	};
	// Nothing sent, an unfinished header, 3 of 10 body bytes, and an idle connection after a full
	// answer.
	const FCase Cases[] = {
		{"says nothing", ""},
		{"half a header", "GET /ok HTTP/1.1\r\nHost: loc"},
		{"half a body", "POST /ok HTTP/1.1\r\nHost: localhost\r\nContent-Length: 10\r\n\r\nabc"},
		{"idle after an answer", "GET /ok HTTP/1.1\r\nHost: localhost\r\n\r\n"},
	};
	for (const FCase& Case : Cases)
	{
		const bool bClosed = WhilePumping([&]()
		{
			FConnection Connection(Port, std::chrono::seconds(5));
			Connection.SendRaw(Case.Sent);
			return Connection.WaitForClose();
		});
		EXPECT_TRUE(bClosed) << Case.Name;
	}
	// After all those disconnects, the server still serves a new client.
	const FReply Good = WhilePumping([Port]() { return HttpTest::Request(Port, "GET", "/ok"); });
	EXPECT_EQ(Good.Status, 200);
}

TEST_F(HttpWire, FullTableClosesItsLongestIdleConnectionForANewOne)
{
	FHeadlessHttpServerConfig Config = TestConfig();
	Config.MaxConnections = 2;
	const uint16_t Port = StartWithRoutes(Config);
	// Runs one GET /ok on the given connection while pumping and returns its status.
	const auto Served = [](FConnection& Connection)
	{
		return WhilePumping([&]() { return Connection.Request("GET", "/ok").Status; });
	};

	// Two connections fill the table; the second one has just been answered, the first sits idle.
	FConnection First(Port, std::chrono::seconds(5));
	// With MaxConnections set to 2, these two connections fill the table.
	FConnection Second(Port, std::chrono::seconds(5));
	ASSERT_EQ(Served(First), 200);
	ASSERT_EQ(Served(Second), 200);

	// A third is served at once: the first, idle the longest, makes room for it.
	FConnection Third(Port, std::chrono::seconds(5));
	// The third is served with 200 even though the table was full.
	EXPECT_EQ(Served(Third), 200);
	EXPECT_TRUE(First.WaitForClose()) << "the longest-idle connection is the one closed";
	EXPECT_EQ(Served(Second), 200) << "the others stay";
}

TEST_F(HttpWire, FullTableOfBusyConnectionsClosesTheNewOne)
{
	// Connections whose request a handler holds are never closed for another one.
	std::vector<FHttpResultCallback> Held;
	// The handler keeps the callback and does not answer, so the connection stays busy.
	Bind(TEXT("/hold"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[&Held](const FHttpServerRequest&, const FHttpResultCallback& OnComplete)
		{
			Held.push_back(OnComplete);
			return true;
		}));
	FHeadlessHttpServerConfig Config = TestConfig();
	Config.MaxConnections = 2;
	const uint16_t Port = StartWithRoutes(Config);
	FConnection First(Port);
	FConnection Second(Port);
	ASSERT_TRUE(First.SendRaw("GET /hold HTTP/1.1\r\nHost: localhost\r\n\r\n"));
	ASSERT_TRUE(Second.SendRaw("GET /hold HTTP/1.1\r\nHost: localhost\r\n\r\n"));
	// Pumps for at most 500 × 10 ms = 5 s, until both handlers have run.
	for (int Round = 0; Round < 500 && Held.size() < 2; ++Round)
	{
		PumpGameThread(std::chrono::milliseconds(10));
	}
	ASSERT_EQ(Held.size(), 2u);

	// The TCP connect succeeds, then the server closes the connection.
	FConnection Third(Port, std::chrono::seconds(5));
	EXPECT_TRUE(Third.WaitForClose()) << "no room: the new connection is closed";
	for (FHttpResultCallback& OnComplete : Held)
	{
		// Answered on this thread, the game thread, so both held connections get their replies.
		OnComplete(FHttpServerResponse::Create(TEXT("done"), TEXT("text/plain")));
	}
	EXPECT_EQ(First.ReadReply().Body, "done");
	EXPECT_EQ(Second.ReadReply().Body, "done");
}

TEST_F(HttpWire, HandlerThatNeverAnswersTimesOut)
{
	FHttpResultCallback Kept;
	Bind(TEXT("/never"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[&Kept](const FHttpServerRequest&, const FHttpResultCallback& OnComplete)
		{
			// The callback is stored and never called while the request is pending.
			Kept = OnComplete;
			return true;
		}));
	FHeadlessHttpServerConfig Config = TestConfig();
	// The 0.5 s response limit expires long before the client's default 10 s read timeout.
	Config.ResponseTimeoutSeconds = 0.5;
	const uint16_t Port = StartWithRoutes(Config);
	const auto [Reply, bClosed] = WhilePumping([Port]()
	{
		FConnection Connection(Port);
		FReply Answer = Connection.Request("GET", "/never");
		return std::make_pair(Answer, Connection.WaitForClose());
	});
	// The server answers 503 itself and then closes the connection.
	EXPECT_EQ(Reply.Status, 503);
	EXPECT_TRUE(bClosed);
	ASSERT_TRUE(static_cast<bool>(Kept));
	Kept(FHttpServerResponse::Create(TEXT("late"), TEXT("text/plain"))); // the connection is gone; nothing happens
	Kept = nullptr;
}
