// Connection exhaustion: a client that holds thousands of idle or slow connections must not keep
// a normal client from being served. The server runs with its default limits.
#include "HttpServerTestSupport.h"

#include "HttpServerModule.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <iostream>

using namespace HttpServerTest;

namespace
{
	constexpr int NumHeld = 2000;

	/** Lets this process hold the connections of both ends; false when the hard limit is too low. */
	bool RaiseDescriptorLimit(rlim_t Needed, std::string& OutWhy)
	{
		rlimit Limit{};
		if (getrlimit(RLIMIT_NOFILE, &Limit) != 0)
		{
			OutWhy = "getrlimit failed";
			return false;
		}
		if (Limit.rlim_cur != RLIM_INFINITY && Limit.rlim_cur < Needed)
		{
			Limit.rlim_cur = Limit.rlim_max == RLIM_INFINITY ? Needed : std::min(Limit.rlim_max, Needed);
			setrlimit(RLIMIT_NOFILE, &Limit);
			getrlimit(RLIMIT_NOFILE, &Limit);
		}
		if (Limit.rlim_cur != RLIM_INFINITY && Limit.rlim_cur < Needed)
		{
			OutWhy = "the descriptor limit is " + std::to_string(Limit.rlim_cur) + " (hard " + std::to_string(Limit.rlim_max)
				+ "); holding " + std::to_string(NumHeld) + " connections at both ends needs " + std::to_string(Needed);
			return false;
		}
		return true;
	}

	/** Plain sockets (not the test client: it holds more descriptors per connection). */
	class FHeldConnections
	{
	public:
		~FHeldConnections()
		{
			for (int Socket : Sockets)
			{
				close(Socket);
			}
		}

		/** Opens Count connections, each sending Prefix at once. Returns how many opened. */
		int Open(uint16_t Port, int Count, const std::string& Prefix)
		{
			sockaddr_in Address{};
			Address.sin_family = AF_INET;
			Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
			Address.sin_port = htons(Port);
			for (int Index = 0; Index < Count; ++Index)
			{
				const int Socket = socket(AF_INET, SOCK_STREAM, 0);
				if (Socket < 0)
				{
					break;
				}
				if (connect(Socket, reinterpret_cast<const sockaddr*>(&Address), sizeof(Address)) != 0)
				{
					close(Socket);
					break;
				}
				if (!Prefix.empty())
				{
					send(Socket, Prefix.data(), Prefix.size(), MSG_NOSIGNAL);
				}
				Sockets.push_back(Socket);
			}
			return static_cast<int>(Sockets.size());
		}

		/** Sends one more byte on every connection (a slow header that never ends). */
		void Trickle()
		{
			for (int Socket : Sockets)
			{
				send(Socket, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
			}
		}

	private:
		std::vector<int> Sockets;
	};

	class HttpExhaustion : public FServerTest
	{
	protected:
		/**
		 * Holds NumHeld connections opened with Prefix (trickling a byte on each now and then when
		 * bTrickle), waits until the server's table is full, then asks GET /ok on a new connection.
		 * Returns the answer and prints how long it took.
		 */
		HttpTest::FReply AskWhileHeld(const char* Name, const std::string& Prefix, bool bTrickle)
		{
			std::string Why;
			if (!RaiseDescriptorLimit(3 * NumHeld + 512, Why))
			{
				Skipped = Why;
				return HttpTest::FReply();
			}
			Bind(TEXT("/ok"), EHttpServerRequestVerbs::VERB_GET, TextHandler(TEXT("ok")));
			FHeadlessHttpServerConfig Config;
			const uint16_t Port = Start(Config);

			FHeldConnections Held;
			EXPECT_EQ(Held.Open(Port, NumHeld, Prefix), NumHeld);

			// The table is full once the server has taken as many connections as it keeps.
			const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
			int32 Open = 0;
			while (std::chrono::steady_clock::now() < Deadline)
			{
				Open = HeadlessHttpServer::FindListener(RouterPort)->NumConnections;
				if (Open >= Config.MaxConnections)
				{
					break;
				}
				std::this_thread::sleep_for(std::chrono::milliseconds(20));
			}
			EXPECT_GE(Open, Config.MaxConnections) << Name << ": the connection table never filled";

			std::atomic<bool> bDone{false};
			std::thread Trickler;
			if (bTrickle)
			{
				Trickler = std::thread([&]()
				{
					while (!bDone)
					{
						Held.Trickle();
						std::this_thread::sleep_for(std::chrono::milliseconds(100));
					}
				});
			}
			const auto Start = std::chrono::steady_clock::now();
			// The client's time limit is the failure criterion: generous, for a loaded machine.
			const HttpTest::FReply Reply = WhilePumping([Port]()
			{
				HttpTest::FConnection Connection(Port, std::chrono::seconds(5));
				return Connection.Request("GET", "/ok");
			});
			const double Millis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
			bDone = true;
			if (Trickler.joinable())
			{
				Trickler.join();
			}
			std::cout << "[ latency  ] " << Name << ": a new client got status " << Reply.Status << " after " << Millis << " ms while "
					  << NumHeld << " connections were held (" << Open << " open at the server)" << std::endl;
			return Reply;
		}

		std::string Skipped;
	};
}

TEST_F(HttpExhaustion, NewClientIsServedWhileThousandsOfIdleConnectionsAreHeld)
{
	const HttpTest::FReply Reply = AskWhileHeld("idle", std::string(), false);
	if (!Skipped.empty())
	{
		GTEST_SKIP() << Skipped;
	}
	EXPECT_EQ(Reply.Status, 200) << Reply.Error;
	EXPECT_EQ(Reply.Body, "ok");
}

TEST_F(HttpExhaustion, NewClientIsServedWhileThousandsOfSlowHeadersTrickleIn)
{
	const HttpTest::FReply Reply = AskWhileHeld("slow headers", "GET /ok HTTP/1.1\r\nHost: localhost\r\nX-Slow: ", true);
	if (!Skipped.empty())
	{
		GTEST_SKIP() << Skipped;
	}
	EXPECT_EQ(Reply.Status, 200) << Reply.Error;
	EXPECT_EQ(Reply.Body, "ok");
}
