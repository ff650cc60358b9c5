// The engine-facing side: routes bound and unbound while listening, handlers on the game thread,
// late and dropped completions, what a handler sees of the request (path, query, headers, body),
// how routes are chosen, request preprocessors, and the listeners' life cycle.
#include "HttpServerTestSupport.h"

#include "Headless/GameThreadQueue.h"
#include "HttpPath.h"
#include "HttpServerModule.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

using namespace HttpServerTest;
using HttpTest::FConnection;
using HttpTest::FReply;

namespace
{
	// Sends one GET on a new connection from inside WhilePumping, because handlers run only when
	// the game thread is pumped. Returns "status body", for example "200 A".
	std::string Get(uint16_t Port, const std::string& Target)
	{
		const FReply Reply = WhilePumping([&]() { return HttpTest::Request(Port, "GET", Target); });
		return std::to_string(Reply.Status) + " " + Reply.Body;
	}

	// Counts the entries of /proc/self/task, one per thread of this process, skipping "." and
	// "..". Returns 0 where that directory cannot be opened.
	int CountThreads()
	{
		int Count = 0;
		if (DIR* Dir = opendir("/proc/self/task"))
		{
			while (const dirent* Entry = readdir(Dir))
			{
				Count += Entry->d_name[0] != '.' ? 1 : 0;
			}
			closedir(Dir);
		}
		return Count;
	}
}

// Normalising merges repeated slashes and drops a trailing one. MakeRelative strips a prefix only
// if it matches whole segments, ignoring case; otherwise the path is left as it was. A path must
// start with "/" to be valid.
TEST(HttpPath, NormalisesAndMakesRelative)
{
	struct FCase
	{
		const TCHAR* Path;
		const TCHAR* Normal;
		const TCHAR* RelativeTo;
		const TCHAR* Relative;
	};
	// Examples: "/A/b/c" relative to "/a/B" gives "/c". "/ab/c" relative to "/a" stays as it is,
	// because "a" is not the whole first segment. A prefix equal to the whole path leaves "/".
	const FCase Cases[] = {
		{TEXT("/a/b"), TEXT("/a/b"), TEXT("/a"), TEXT("/b")},
		{TEXT("/a//b/"), TEXT("/a/b"), TEXT("/a/b"), TEXT("/")},
		{TEXT("/"), TEXT("/"), TEXT("/"), TEXT("/")},
		{TEXT("/A/b/c"), TEXT("/A/b/c"), TEXT("/a/B"), TEXT("/c")},
		{TEXT("/ab/c"), TEXT("/ab/c"), TEXT("/a"), TEXT("/ab/c")},
		{TEXT("/a"), TEXT("/a"), TEXT("/a/b"), TEXT("/a")},
	};
	for (const FCase& Case : Cases)
	{
		FHttpPath Path(Case.Path);
		EXPECT_EQ(Utf8(Path.GetPath()), Utf8(Case.Normal)) << Utf8(Case.Path);
		EXPECT_TRUE(Path.IsValidPath());
		Path.MakeRelative(Case.RelativeTo);
		EXPECT_EQ(Utf8(Path.GetPath()), Utf8(Case.Relative)) << Utf8(Case.Path) << " relative to " << Utf8(Case.RelativeTo);
	}
	EXPECT_FALSE(FHttpPath(TEXT("a/b")).IsValidPath());
	EXPECT_FALSE(FHttpPath(TEXT("")).IsValidPath());
	TArray<FString> Tokens;
	// GetPathTokens returns the number of segments and fills them in order, with no empty tokens
	// for the slashes.
	EXPECT_EQ(FHttpPath(TEXT("/x/yy/z")).GetPathTokens(Tokens), 3);
	EXPECT_EQ(Utf8(Tokens[1]), "yy");
}

TEST(HttpServerResponse, FactoriesSetCodeTypeAndBytes)
{
	// A text body is encoded as UTF-8: e-acute takes two bytes and the emoji four.
	const TUniquePtr<FHttpServerResponse> Text = FHttpServerResponse::Create(TEXT("h\u00E9\U0001F600"), TEXT("text/plain"));
	EXPECT_EQ(Text->Code, EHttpServerResponseCodes::Ok);
	EXPECT_EQ(BodyString(Text->Body), "h\xC3\xA9\xF0\x9F\x98\x80");
	ASSERT_NE(Text->Headers.Find(TEXT("Content-Type")), nullptr);
	// The header is stored as "Content-Type" but also found as "content-type", so header lookup
	// ignores case.
	EXPECT_EQ(Utf8((*Text->Headers.Find(TEXT("content-type")))[0]), "text/plain");

	TArray<uint8> Bytes = {0, 1, 255};
	const TUniquePtr<FHttpServerResponse> Raw = FHttpServerResponse::Create(MoveTemp(Bytes), TEXT("application/octet-stream"));
	EXPECT_EQ(Raw->Code, EHttpServerResponseCodes::Ok);
	// Raw bytes pass through unchanged, zero and 0xFF included.
	EXPECT_EQ(BodyString(Raw->Body), std::string("\0\1\xFF", 3));

	// Ok() means 204 with no body, not 200.
	EXPECT_EQ(FHttpServerResponse::Ok()->Code, EHttpServerResponseCodes::NoContent);
	EXPECT_EQ(FHttpServerResponse::Ok()->Body.Num(), 0);

	const TUniquePtr<FHttpServerResponse> Error = FHttpServerResponse::Error(EHttpServerResponseCodes::NotFound, TEXT("missing"), TEXT("No \"such\" thing"));
	EXPECT_EQ(Error->Code, EHttpServerResponseCodes::NotFound);
	// With a code and a message, the error body is a JSON object, and quotes in the message are
	// escaped.
	EXPECT_EQ(BodyString(Error->Body), "{\"errorCode\":\"missing\",\"errorMessage\":\"No \\\"such\\\" thing\"}");
	EXPECT_EQ(FHttpServerResponse::Error(EHttpServerResponseCodes::BadRequest)->Body.Num(), 0);
}

TEST(HttpRouter, RefusesBadAndDuplicateRoutes)
{
	// The router is only fetched and bound to here; no listener is started for port 40999.
	const TSharedPtr<IHttpRouter> Router = FHttpServerModule::Get().GetHttpRouter(40999);
	const FHttpRequestHandler Handler = TextHandler(TEXT("x"));
	const FHttpRouteHandle Get = Router->BindRoute(FHttpPath(TEXT("/dup")), EHttpServerRequestVerbs::VERB_GET, Handler);
	ASSERT_TRUE(Get.IsValid());
	EXPECT_FALSE(Router->BindRoute(FHttpPath(TEXT("/dup")), EHttpServerRequestVerbs::VERB_GET, Handler).IsValid());
	// "/DUP/" is the same path as "/dup". GET|PUT overlaps the bound GET, so the whole bind is
	// refused.
	EXPECT_FALSE(Router->BindRoute(FHttpPath(TEXT("/DUP/")), EHttpServerRequestVerbs::VERB_GET | EHttpServerRequestVerbs::VERB_PUT, Handler).IsValid())
		<< "paths compare ignoring case and trailing slash; overlapping methods clash";
	const FHttpRouteHandle Post = Router->BindRoute(FHttpPath(TEXT("/dup")), EHttpServerRequestVerbs::VERB_POST, Handler);
	EXPECT_TRUE(Post.IsValid()) << "the same path with another method is a route of its own";
	EXPECT_FALSE(Router->BindRoute(FHttpPath(TEXT("relative")), EHttpServerRequestVerbs::VERB_GET, Handler).IsValid());
	EXPECT_FALSE(Router->BindRoute(FHttpPath(TEXT("/none")), EHttpServerRequestVerbs::VERB_NONE, Handler).IsValid());
	// A default-constructed handler is not bound.
	EXPECT_FALSE(Router->BindRoute(FHttpPath(TEXT("/unbound")), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler()).IsValid());

	Router->UnbindRoute(Get);
	const FHttpRouteHandle Again = Router->BindRoute(FHttpPath(TEXT("/dup")), EHttpServerRequestVerbs::VERB_GET, Handler);
	EXPECT_TRUE(Again.IsValid()) << "an unbound route frees its place";
	// A null handle, and a handle unbound a second time, must be accepted without failing.
	Router->UnbindRoute(nullptr);
	Router->UnbindRoute(Again);
	Router->UnbindRoute(Again);
	Router->UnbindRoute(Post);
	EXPECT_EQ(FHttpServerModule::Get().GetHttpRouter(40999), Router) << "one router per port";
}

// Bind, Start, Router and RouterPort used below come from FServerTest.
class HttpRouting : public FServerTest
{
};

// Routes bound or unbound while listening take effect on the next request, with no restart.
TEST_F(HttpRouting, RoutesBoundAndUnboundWhileListening)
{
	const FHttpRouteHandle A = Bind(TEXT("/a"), EHttpServerRequestVerbs::VERB_GET, TextHandler(TEXT("A")));
	const uint16_t Port = Start();
	EXPECT_EQ(Get(Port, "/a"), "200 A");
	EXPECT_EQ(Get(Port, "/b").substr(0, 3), "404");

	Bind(TEXT("/b"), EHttpServerRequestVerbs::VERB_GET, TextHandler(TEXT("B")));
	EXPECT_EQ(Get(Port, "/b"), "200 B");

	Router->UnbindRoute(A);
	EXPECT_EQ(Get(Port, "/a").substr(0, 3), "404");
	EXPECT_EQ(Get(Port, "/b"), "200 B");
}

TEST_F(HttpRouting, PortWithoutRoutesStartsListeningWithItsFirstRoute)
{
	FHeadlessHttpServerConfig Config = TestConfig();
	// RouterPort is remapped to 0, so the system picks the port, which is then read back from
	// BoundPort.
	Config.PortRemaps.Add(RouterPort, 0);
	HeadlessHttpServer::SetConfig(Config);
	FHttpServerModule::Get().StartAllListeners();
	// A port with no routes is not started by StartAllListeners.
	EXPECT_EQ(HeadlessHttpServer::FindListener(RouterPort)->State, EHeadlessHttpListenerState::NotStarted);

	// The first route bound to that port starts its listener, on loopback.
	Bind(TEXT("/late"), EHttpServerRequestVerbs::VERB_GET, TextHandler(TEXT("late")));
	const TOptional<FHeadlessHttpListenerInfo> Info = HeadlessHttpServer::FindListener(RouterPort);
	ASSERT_EQ(Info->State, EHeadlessHttpListenerState::Listening);
	EXPECT_EQ(Info->NumRoutes, 1);
	EXPECT_EQ(Info->RequestedPort, 0u);
	EXPECT_EQ(Utf8(Info->BoundAddress), "127.0.0.1");
	EXPECT_EQ(Get(static_cast<uint16_t>(Info->BoundPort), "/late"), "200 late");
}

TEST_F(HttpRouting, HandlersRunOnTheGameThreadAndMayCompleteLaterFromAnyThread)
{
	std::atomic<bool> bOnGameThread{true};
	Bind(TEXT("/now"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[&bOnGameThread](const FHttpServerRequest&, const FHttpResultCallback& OnComplete)
		{
			// The result is ANDed, so a single off-thread call leaves it false for the rest of the
			// test.
			bOnGameThread = bOnGameThread && std::this_thread::get_id() == GameThreadId() && IsInGameThread();
			OnComplete(FHttpServerResponse::Create(TEXT("now"), TEXT("text/plain")));
			return true;
		}));
	Bind(TEXT("/later"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[&bOnGameThread](const FHttpServerRequest&, const FHttpResultCallback& OnComplete)
		{
			bOnGameThread = bOnGameThread && std::this_thread::get_id() == GameThreadId();
			// The callback is copied into a detached thread and completed 50 ms later, after the
			// handler has returned.
			std::thread([OnComplete]()
			{
				std::this_thread::sleep_for(std::chrono::milliseconds(50));
				OnComplete(FHttpServerResponse::Create(TEXT("later"), TEXT("text/plain")));
				// The second completion must be dropped: the reply is "later", and the next
				// request on the connection is not answered with "twice".
				OnComplete(FHttpServerResponse::Create(TEXT("twice"), TEXT("text/plain")));
			}).detach();
			return true;
		}));
	const uint16_t Port = Start();
	const std::vector<std::string> Bodies = WhilePumping([Port]()
	{
		FConnection Connection(Port);
		std::vector<std::string> Out;
		// All four requests go over one connection. Replies come back in request order even though
		// each "/later" finishes after its handler returned.
		for (const char* Target : {"/later", "/now", "/later", "/now"})
		{
			Out.push_back(Connection.Request("GET", Target).Body);
		}
		return Out;
	});
	EXPECT_EQ(Bodies, (std::vector<std::string>{"later", "now", "later", "now"})) << "answers stay in order; a second completion is ignored";
	EXPECT_TRUE(bOnGameThread);
}

TEST_F(HttpRouting, HandlersRunInArrivalOrderAcrossConnections)
{
	std::vector<int> Order;
	Bind(TEXT("/order"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[&Order](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
		{
			Order.push_back(FCString::Atoi(*Request.QueryParams.FindRef(TEXT("i"))));
			OnComplete(FHttpServerResponse::Create(TEXT("ok"), TEXT("text/plain")));
			return true;
		}));
	const uint16_t Port = Start();

	// Each request is sent on a connection of its own once the one before is queued for the game
	// thread, which does not run meanwhile; then the queue runs.
	const int32 Base = FGameThreadQueue::Get().NumPending();
	std::vector<std::unique_ptr<FConnection>> Connections;
	for (int Index = 0; Index < 5; ++Index)
	{
		Connections.push_back(std::make_unique<FConnection>(Port));
		ASSERT_TRUE(Connections.back()->SendRaw("GET /order?i=" + std::to_string(Index) + " HTTP/1.1\r\nHost: localhost\r\n\r\n"));
		// Waits up to about two seconds for this request to reach the queue. This fixes the
		// arrival order before the next connection sends.
		for (int Wait = 0; Wait < 2000 && FGameThreadQueue::Get().NumPending() < Base + Index + 1; ++Wait)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
		ASSERT_EQ(FGameThreadQueue::Get().NumPending(), Base + Index + 1);
	}
	// Order is read without a lock: the game thread has not been pumped, so no handler has run
	// yet.
	EXPECT_TRUE(Order.empty()) << "nothing runs off the game thread";
	const int Answered = WhilePumping([&Connections]()
	{
		int Count = 0;
		for (const std::unique_ptr<FConnection>& Connection : Connections)
		{
			Count += Connection->ReadReply().Status == 200 ? 1 : 0;
		}
		return Count;
	});
	EXPECT_EQ(Answered, 5);
	// Handlers run in the order their requests reached the queue, across five connections.
	EXPECT_EQ(Order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(HttpRouting, HandlerDecliningOrDroppingTheCallback)
{
	Bind(TEXT("/decline"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[](const FHttpServerRequest&, const FHttpResultCallback&) { return false; }));
	Bind(TEXT("/drop"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[](const FHttpServerRequest&, const FHttpResultCallback&) { return true; }));
	Bind(TEXT("/null"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[](const FHttpServerRequest&, const FHttpResultCallback& OnComplete)
		{
			OnComplete(TUniquePtr<FHttpServerResponse>());
			return true;
		}));
	const uint16_t Port = Start();
	const auto Replies = WhilePumping([Port]()
	{
		FConnection Connection(Port);
		// All three go over one connection, so each failure must leave it usable for the next
		// request.
		return std::vector<FReply>{Connection.Request("GET", "/decline"), Connection.Request("GET", "/drop"), Connection.Request("GET", "/null")};
	});
	// The 404 keeps the connection alive.
	EXPECT_EQ(Replies[0].Status, 404) << "a handler returning false, and nobody else, gives 404";
	EXPECT_TRUE(Replies[0].bKeepAlive);
	// The handler returned true but never called its callback, and the server answers 500.
	EXPECT_EQ(Replies[1].Status, 500) << "a handler that took the request but let go of its callback";
	EXPECT_EQ(Replies[2].Status, 500) << "a null response";
}

TEST_F(HttpRouting, MostSpecificRouteFirstThenPrefixesAndMethods)
{
	std::mutex Mutex;
	std::vector<std::string> Seen;
	// Each handler records its name, RelativePath and path params. If bTake, it answers with its
	// name; otherwise it returns false so the request goes to the next route.
	auto Recorder = [&](const char* Name, bool bTake)
	{
		return FHttpRequestHandler::CreateLambda([&, Name, bTake](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
		{
			std::string Params;
			for (const auto& Pair : Request.PathParams)
			{
				Params += " " + Utf8(Pair.Key) + "=" + Utf8(Pair.Value);
			}
			{
				std::lock_guard Lock(Mutex);
				Seen.push_back(std::string(Name) + " " + Utf8(Request.RelativePath.GetPath()) + Params);
			}
			if (bTake)
			{
				OnComplete(FHttpServerResponse::Create(FromUtf8(Name), TEXT("text/plain")));
			}
			return bTake;
		});
	};
	Bind(TEXT("/api"), EHttpServerRequestVerbs::VERB_GET, Recorder("api", true));
	Bind(TEXT("/api/items"), EHttpServerRequestVerbs::VERB_GET, Recorder("items", false));
	// ":id" matches one segment and puts it in PathParams under "id".
	Bind(TEXT("/api/items/:id"), EHttpServerRequestVerbs::VERB_GET, Recorder("item", true));
	Bind(TEXT("/api/items/special"), EHttpServerRequestVerbs::VERB_GET, Recorder("special", true));
	Bind(TEXT("/api/post"), EHttpServerRequestVerbs::VERB_POST, Recorder("post", true));
	const uint16_t Port = Start();

	struct FCase
	{
		const char* Target;
		const char* Reply;
		std::vector<std::string> Seen;
	};
	// "/API/Items/Special" chooses the literal "special" over ":id", matching ignoring case.
	// "/api/items/42/extra?x=1" goes to "item" with id=42 and relative path "/extra". The query is
	// not part of the path. "items" declines, so "/api" gets the request with relative path
	// "/items". The POST-only route is skipped for GET, so it falls to "/api". "/apix" is not
	// under "/api".
	const FCase Cases[] = {
		{"/api", "200 api", {"api /"}},
		{"/API/Items/Special", "200 special", {"special /"}},
		{"/api/items/42/extra?x=1", "200 item", {"item /extra id=42"}},
		{"/api/items", "200 api", {"items /", "api /items"}},
		{"/api/post", "200 api", {"api /post"}},
		{"/apix", "404", {}},
		{"/", "404", {}},
	};
	for (const FCase& Case : Cases)
	{
		Seen.clear();
		std::string Reply = Get(Port, Case.Target);
		// 404 bodies are not fixed by these cases, so only the status is compared.
		if (Reply.rfind("404", 0) == 0)
		{
			Reply = "404";
		}
		EXPECT_EQ(Reply, Case.Reply) << Case.Target;
		EXPECT_EQ(Seen, Case.Seen) << Case.Target;
	}
}

TEST_F(HttpRouting, RequestAsTheHandlerSeesIt)
{
	std::mutex Mutex;
	FHttpServerRequest Copy;
	Bind(TEXT("/echo"), EHttpServerRequestVerbs::VERB_POST | EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[&](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
		{
			{
				std::lock_guard Lock(Mutex);
				// Copied under the lock, because the test thread reads it after the replies.
				Copy = Request;
			}
			TArray<uint8> Body = Request.Body;
			OnComplete(FHttpServerResponse::Create(MoveTemp(Body), TEXT("application/octet-stream")));
			return true;
		}));
	const uint16_t Port = Start();

	std::string Binary;
	for (int Byte = 0; Byte < 256; ++Byte)
	{
		Binary.push_back(static_cast<char>(Byte));
	}
	// An explicit length of 12 keeps the embedded zero byte, which a C string would cut off.
	Binary += std::string("{\"a\":1}\0tail", 12);

	const FReply Posted = WhilePumping([&]()
	{
		return HttpTest::Request(Port, "POST", "/echo?a=1&b=x%20y&c=%E2%82%AC&plus=a+b&empty=&flag&a=2",
			Binary, {{"X-Custom", "one"}, {"x-custom", "two"}, {"Content-Type", "application/octet-stream"}});
	});
	EXPECT_EQ(Posted.Status, 200);
	EXPECT_EQ(Posted.Body, Binary) << "every byte back, the zero bytes included";
	{
		std::lock_guard Lock(Mutex);
		EXPECT_EQ(Copy.Verb, EHttpServerRequestVerbs::VERB_POST);
		EXPECT_EQ(BodyString(Copy.Body), Binary);
		EXPECT_EQ(Utf8(Copy.RelativePath.GetPath()), "/");
		// When a key repeats, the last value wins (a=2). %XX is decoded and '+' becomes a space.
		// Both "empty=" and a bare "flag" map to an empty string.
		const std::pair<const TCHAR*, const char*> Expected[] = {
			{TEXT("a"), "2"}, {TEXT("b"), "x y"}, {TEXT("c"), "\xE2\x82\xAC"}, {TEXT("plus"), "a b"}, {TEXT("empty"), ""}, {TEXT("flag"), ""}};
		EXPECT_EQ(Copy.QueryParams.Num(), 6);
		for (const auto& [Key, Value] : Expected)
		{
			const FString* Found = Copy.QueryParams.Find(Key);
			ASSERT_NE(Found, nullptr) << Utf8(Key);
			EXPECT_EQ(Utf8(*Found), Value) << Utf8(Key);
		}
		// Both spellings of the header are merged under one name, with values kept in sending
		// order.
		const TArray<FString>* Custom = Copy.Headers.Find(TEXT("X-CUSTOM"));
		ASSERT_NE(Custom, nullptr) << "header names compare ignoring case";
		ASSERT_EQ(Custom->Num(), 2);
		EXPECT_EQ(Utf8((*Custom)[0]), "one");
		EXPECT_EQ(Utf8((*Custom)[1]), "two");
		EXPECT_NE(Copy.Headers.Find(TEXT("host")), nullptr);
	}

	// The same body in chunks arrives the same.
	std::string Chunked = "POST /echo HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\n";
	// 268 bytes are sent as chunks of 100, 100 and 68, whose size lines are "64", "64" and "44" in
	// hex.
	for (size_t Offset = 0; Offset < Binary.size(); Offset += 100)
	{
		const std::string Piece = Binary.substr(Offset, 100);
		char Size[16];
		snprintf(Size, sizeof(Size), "%zx\r\n", Piece.size());
		Chunked += Size + Piece + "\r\n";
	}
	// A zero-size chunk ends the body.
	Chunked += "0\r\n\r\n";
	const FReply FromChunks = WhilePumping([&]()
	{
		FConnection Connection(Port);
		Connection.SendRaw(Chunked);
		return Connection.ReadReply();
	});
	EXPECT_EQ(FromChunks.Status, 200);
	EXPECT_EQ(FromChunks.Body, Binary);

	// An empty POST body reaches the handler as an empty array and is echoed back as 200 with no
	// body.
	const FReply Empty = WhilePumping([&]() { return HttpTest::Request(Port, "POST", "/echo", ""); });
	EXPECT_EQ(Empty.Status, 200);
	EXPECT_EQ(Empty.Body, "");
}

TEST_F(HttpRouting, StopAllListenersLeavesNoThreadAndLateCompletionsAreHarmless)
{
	const int ThreadsBefore = CountThreads();
	FHttpResultCallback Kept;
	Bind(TEXT("/keep"), EHttpServerRequestVerbs::VERB_GET, FHttpRequestHandler::CreateLambda(
		[&Kept](const FHttpServerRequest&, const FHttpResultCallback& OnComplete)
		{
			// The callback is kept without being called, so the request stays open until the
			// listeners stop.
			Kept = OnComplete;
			return true;
		}));
	const uint16_t Port = Start();
	// Starting a listener adds the server's I/O threads to the process.
	EXPECT_GT(CountThreads(), ThreadsBefore);

	FConnection Connection(Port);
	ASSERT_TRUE(Connection.SendRaw("GET /keep HTTP/1.1\r\nHost: localhost\r\n\r\n"));
	// Pumps the game thread up to 500 times for 10 ms until the handler has run and kept the
	// callback.
	for (int Attempt = 0; Attempt < 500 && !Kept; ++Attempt)
	{
		PumpGameThread(std::chrono::milliseconds(10));
	}
	ASSERT_TRUE(static_cast<bool>(Kept));

	FHttpServerModule::Get().StopAllListeners();
	EXPECT_EQ(CountThreads(), ThreadsBefore) << "the I/O threads are gone";
	EXPECT_TRUE(Connection.WaitForClose()) << "open connections are closed";
	EXPECT_EQ(HeadlessHttpServer::FindListener(RouterPort)->State, EHeadlessHttpListenerState::Stopped);

	// Completing after the stop must do nothing harmful. Its connection is already closed.
	Kept(FHttpServerResponse::Create(TEXT("too late"), TEXT("text/plain")));
	Kept = nullptr;

	// And it starts again.
	const uint16_t Again = Start();
	// Bound after Start: a restarted listener picks up new routes too.
	Bind(TEXT("/back"), EHttpServerRequestVerbs::VERB_GET, TextHandler(TEXT("back")));
	EXPECT_EQ(Get(Again, "/back"), "200 back");
}

TEST_F(HttpRouting, BindFailureIsReportedAndOtherPortsStillServe)
{
	// Hold a port so that the router's listener cannot get it.
	const int Blocker = socket(AF_INET, SOCK_STREAM, 0);
	ASSERT_GE(Blocker, 0);
	sockaddr_in Address{};
	Address.sin_family = AF_INET;
	Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	Address.sin_port = 0;
	// Port 0 with listen makes the system pick a free loopback port, which the blocker then holds.
	ASSERT_EQ(bind(Blocker, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)), 0);
	ASSERT_EQ(listen(Blocker, 1), 0);
	socklen_t Length = sizeof(Address);
	getsockname(Blocker, reinterpret_cast<sockaddr*>(&Address), &Length);
	// Reads back the port the system picked; it is remapped below as the router's port so that
	// binding fails.
	const uint32 Taken = ntohs(Address.sin_port);

	// Only an id for a second router. It is remapped to 0, so this number itself need not be free.
	const uint32 OtherPort = RouterPort + 5000;
	const TSharedPtr<IHttpRouter> Other = FHttpServerModule::Get().GetHttpRouter(OtherPort);
	const FHttpRouteHandle OtherHandle = Other->BindRoute(FHttpPath(TEXT("/ok")), EHttpServerRequestVerbs::VERB_GET, TextHandler(TEXT("ok")));
	Bind(TEXT("/x"), EHttpServerRequestVerbs::VERB_GET, TextHandler(TEXT("x")));

	FHeadlessHttpServerConfig Config = TestConfig();
	Config.PortRemaps.Add(RouterPort, Taken);
	Config.PortRemaps.Add(OtherPort, 0);
	HeadlessHttpServer::SetConfig(Config);
	FHttpServerModule::Get().StartAllListeners();

	const TOptional<FHeadlessHttpListenerInfo> Failed = HeadlessHttpServer::FindListener(RouterPort);
	EXPECT_EQ(Failed->State, EHeadlessHttpListenerState::BindFailed);
	EXPECT_EQ(Failed->RequestedPort, Taken);
	EXPECT_NE(Utf8(Failed->Error).find("in use"), std::string::npos) << Utf8(Failed->Error);
	// A port whose bind failed does not count as pending.
	EXPECT_FALSE(FHttpServerModule::Get().HasPendingListeners()) << "a failed port is not pending";

	const TOptional<FHeadlessHttpListenerInfo> Served = HeadlessHttpServer::FindListener(OtherPort);
	ASSERT_EQ(Served->State, EHeadlessHttpListenerState::Listening);
	EXPECT_EQ(Get(static_cast<uint16_t>(Served->BoundPort), "/ok"), "200 ok");

	// With bFailOnBindFailure set, the failed port yields an invalid router instead of the
	// existing one.
	EXPECT_FALSE(FHttpServerModule::Get().GetHttpRouter(RouterPort, true).IsValid()) << "bFailOnBindFailure reports the failure";

	Other->UnbindRoute(OtherHandle);
	close(Blocker);
}

TEST_F(HttpRouting, PreprocessorsSeeEveryRequestFirstUntilUnregistered)
{
	std::vector<std::string> Seen;
	bool bOffGameThread = false;
	// Each preprocessor records its name and the path it sees. If bMayAnswer and the request has
	// an X-Stop header, it answers the request itself; otherwise it returns false to pass the
	// request on.
	const auto Preprocessor = [&](const char* Name, bool bMayAnswer)
	{
		return FHttpRequestHandler::CreateLambda([&, Name, bMayAnswer](const FHttpServerRequest& Request, const FHttpResultCallback& OnComplete)
		{
			// ORed, so a single call off the game thread keeps it true.
			bOffGameThread |= std::this_thread::get_id() != GameThreadId();
			Seen.push_back(std::string(Name) + " " + Utf8(Request.RelativePath.GetPath()));
			if (bMayAnswer && Request.Headers.Contains(TEXT("x-stop")))
			{
				OnComplete(FHttpServerResponse::Create(TEXT("stopped"), TEXT("text/plain")));
				return true;
			}
			return false;
		});
	};
	Bind(TEXT("/a"), EHttpServerRequestVerbs::VERB_GET, TextHandler(TEXT("route a")));
	const FDelegateHandle First = Router->RegisterRequestPreprocessor(Preprocessor("first", true));
	const FDelegateHandle Second = Router->RegisterRequestPreprocessor(Preprocessor("second", false));
	EXPECT_FALSE(Router->RegisterRequestPreprocessor(FHttpRequestHandler()).IsValid()) << "an unbound delegate is not registered";
	const uint16_t Port = Start();

	struct FCase
	{
		const char* Name;
		const char* Target;
		bool bStop;
		const char* Reply;
		std::vector<std::string> Seen;
	};
	const auto Check = [&](const FCase& Case)
	{
		Seen.clear();
		const HttpTest::FHeaders Headers = Case.bStop ? HttpTest::FHeaders{{"X-Stop", "1"}} : HttpTest::FHeaders{};
		const FReply Reply = WhilePumping([&]() { return HttpTest::Request(Port, "GET", Case.Target, {}, Headers); });
		// Only the first seven bytes of the body are compared, enough for "route a", "stopped" and
		// the start of a JSON 404 body.
		EXPECT_EQ(std::to_string(Reply.Status) + " " + Reply.Body.substr(0, 7), Case.Reply) << Case.Name;
		EXPECT_EQ(Seen, Case.Seen) << Case.Name;
	};
	// Preprocessors run in registration order before routing. They see the full path, not one
	// relative to a route, and they run even where no route matches. Once one answers, the later
	// ones and the route are skipped.
	const FCase Cases[] = {
		{"passed on to the route", "/a", false, "200 route a", {"first /a", "second /a"}},
		{"full path, before routing", "/a/b?x=1", false, "200 route a", {"first /a/b", "second /a/b"}},
		{"also where no route is", "/missing", false, "404 {\"error", {"first /missing", "second /missing"}},
		{"answered: nobody after it sees it", "/a", true, "200 stopped", {"first /a"}},
	};
	for (const FCase& Case : Cases)
	{
		Check(Case);
	}

	Router->UnregisterRequestPreprocessor(First);
	// With "first" gone, X-Stop is ignored, because "second" may not answer.
	Check({"the first unregistered", "/a", true, "200 route a", {"second /a"}});
	Router->UnregisterRequestPreprocessor(Second);
	// Unregistering the same handle twice must not fail.
	Router->UnregisterRequestPreprocessor(Second);
	Check({"none left", "/a", true, "200 route a", {}});
	EXPECT_FALSE(bOffGameThread) << "preprocessors run on the game thread";
}
