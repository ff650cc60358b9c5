#include "HttpWireServer.h"

#include "HttpWireRules.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <unordered_map>

namespace UE::HttpServer::Wire
{
	namespace asio = boost::asio;
	namespace beast = boost::beast;
	namespace http = beast::http;
	using tcp = asio::ip::tcp;

	namespace
	{
		std::mutex GLogMutex;
		FWireLogSink GLogSink;

		void WireLog(int Level, const std::string& Message)
		{
			FWireLogSink Sink;
			{
				std::lock_guard Lock(GLogMutex);
				Sink = GLogSink;
			}
			if (Sink)
			{
				Sink(Level, Message);
			}
		}

		/** Says whether responders may still reach connections of one run of the I/O threads. */
		struct FLifetime
		{
			std::shared_mutex Mutex;
			bool bAlive = true;
		};

		class FSession;

		/** What a listener's connections share with it. */
		struct FListenerShared
		{
			FWireSettings Settings;
			FWireDispatch Dispatch;
			std::shared_ptr<FLifetime> Life;
			std::atomic<size_t> NumSessions{0};
			std::atomic<bool> bClosed{false};
			std::mutex SessionsMutex;
			std::unordered_map<FSession*, std::weak_ptr<FSession>> Sessions;
		};

		bool IsTokenChar(char C)
		{
			if ((C >= 'a' && C <= 'z') || (C >= 'A' && C <= 'Z') || (C >= '0' && C <= '9'))
			{
				return true;
			}
			switch (C)
			{
			case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+':
			case '-': case '.': case '^': case '_': case '`': case '|': case '~':
				return true;
			default:
				return false;
			}
		}

		bool EqualsIgnoreCase(std::string_view A, std::string_view B)
		{
			return beast::iequals(A, B);
		}

		/** A header a handler may send: a token name, a value without line breaks, not a framing field. */
		bool IsSendableHeader(const std::string& Name, const std::string& Value)
		{
			if (Name.empty())
			{
				return false;
			}
			for (char C : Name)
			{
				if (!IsTokenChar(C))
				{
					return false;
				}
			}
			for (char C : Value)
			{
				if (C == '\r' || C == '\n' || C == '\0')
				{
					return false;
				}
			}
			static const char* const Framing[] = {"content-length", "transfer-encoding", "connection", "keep-alive", "upgrade", "te", "trailer"};
			for (const char* F : Framing)
			{
				if (EqualsIgnoreCase(Name, F))
				{
					return false;
				}
			}
			return true;
		}

		bool IsHttpParseError(const beast::error_code& Ec)
		{
			return Ec.category() == http::make_error_code(http::error::bad_method).category();
		}

		class FSessionResponder;

		/** One connection: reads requests one at a time, hands them out, writes the answers back in order. */
		class FSession : public std::enable_shared_from_this<FSession>
		{
		public:
			FSession(tcp::socket&& Socket, std::shared_ptr<FListenerShared> InShared)
				: Stream(std::move(Socket))
				, ResponseTimer(Stream.get_executor())
				, Shared(std::move(InShared))
			{
				++Shared->NumSessions;
			}

			~FSession()
			{
				{
					std::lock_guard Lock(Shared->SessionsMutex);
					Shared->Sessions.erase(this);
				}
				--Shared->NumSessions;
			}

			void Start()
			{
				asio::dispatch(Stream.get_executor(), [Self = shared_from_this()]() { Self->OnStart(); });
			}

			/** Closes the connection (from any thread). */
			void Close()
			{
				asio::post(Stream.get_executor(), [Self = shared_from_this()]() { Self->CloseNow(); });
			}

			/** Delivers the answer to request number RequestSeq (from any thread). */
			void PostResponse(uint64_t RequestSeq, std::shared_ptr<FWireResponse> Response)
			{
				asio::post(Stream.get_executor(), [Self = shared_from_this(), RequestSeq, Response]()
				{
					Self->OnResponse(RequestSeq, std::move(*Response));
				});
			}

		private:
			void OnStart()
			{
				{
					std::lock_guard Lock(Shared->SessionsMutex);
					Shared->Sessions.emplace(this, weak_from_this());
				}
				if (Shared->bClosed)
				{
					CloseNow();
					return;
				}
				beast::error_code Ec;
				const tcp::endpoint Peer = Stream.socket().remote_endpoint(Ec);
				if (!Ec)
				{
					PeerAddress = Peer.address().to_string();
					PeerPort = Peer.port();
				}
				Stream.socket().set_option(tcp::no_delay(true), Ec);
				ReadHeader();
			}

			void ReadHeader()
			{
				if (bClosed)
				{
					return;
				}
				HeaderParser.emplace();
				HeaderParser->header_limit(Shared->Settings.MaxHeaderBytes);
				HeaderParser->body_limit(boost::none);
				Stream.expires_after(Shared->Settings.IdleTimeout);
				http::async_read_header(Stream, Buffer, *HeaderParser,
					[Self = shared_from_this()](beast::error_code Ec, size_t) { Self->OnHeader(Ec); });
			}

			void OnHeader(beast::error_code Ec)
			{
				if (bClosed)
				{
					return;
				}
				if (Ec)
				{
					OnReadError(Ec);
					return;
				}
				const auto& Header = HeaderParser->get();
				RequestVersion = Header.version();
				bKeepAlive = Header.keep_alive();

				PendingPath.clear();
				PendingQuery.clear();
				std::string RawQuery;
				if (!SplitTarget(Header.target(), PendingPath, RawQuery) || !ParseQuery(RawQuery, PendingQuery))
				{
					SendErrorAndClose(400, "bad_request", "Malformed request target.");
					return;
				}

				const auto Hosts = Header.equal_range(http::field::host);
				const size_t NumHosts = static_cast<size_t>(std::distance(Hosts.first, Hosts.second));
				if (NumHosts > 1 || (NumHosts == 0 && RequestVersion >= 11))
				{
					SendErrorAndClose(400, "bad_request", "A request needs exactly one Host header.");
					return;
				}
				if (NumHosts == 1)
				{
					const std::string_view Host = Hosts.first->value();
					if (!IsAllowedHost(Host, Shared->Settings.BindAddress, Shared->Settings.ExtraAllowedHosts))
					{
						WireLog(1, "Refused a request from " + PeerAddress + " with Host '" + std::string(Host.substr(0, 200)) + "'");
						SendErrorAndClose(403, "forbidden", "Host not allowed.");
						return;
					}
				}
				const auto Origins = Header.equal_range(http::field::origin);
				for (auto It = Origins.first; It != Origins.second; ++It)
				{
					if (!IsLoopbackOrigin(It->value()))
					{
						WireLog(1, "Refused a request from " + PeerAddress + " with Origin '" + std::string(It->value().substr(0, 200)) + "'");
						SendErrorAndClose(403, "forbidden", "Origin not allowed.");
						return;
					}
				}

				if (!IsServedMethod(Header.method_string()))
				{
					SendErrorAndClose(501, "not_implemented", "Request method not supported.");
					return;
				}

				const boost::optional<uint64_t> ContentLength = HeaderParser->content_length();
				if (ContentLength && *ContentLength > Shared->Settings.MaxBodyBytes)
				{
					SendErrorAndClose(413, "request_too_large", "Request body too large.");
					return;
				}

				BodyParser.emplace(std::move(*HeaderParser));
				HeaderParser.reset();
				BodyParser->body_limit(Shared->Settings.MaxBodyBytes);

				const auto Expect = BodyParser->get().find(http::field::expect);
				if (Expect != BodyParser->get().end() && RequestVersion >= 11 && !BodyParser->is_done()
					&& EqualsIgnoreCase(Expect->value(), "100-continue"))
				{
					auto Continue = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
					Stream.expires_after(Shared->Settings.IdleTimeout);
					http::async_write(Stream, *Continue, [Self = shared_from_this(), Continue](beast::error_code WriteEc, size_t)
					{
						if (WriteEc)
						{
							Self->CloseNow();
							return;
						}
						Self->ReadBody();
					});
					return;
				}
				ReadBody();
			}

			void ReadBody()
			{
				if (bClosed)
				{
					return;
				}
				if (BodyParser->is_done())
				{
					DispatchRequest();
					return;
				}
				Stream.expires_after(Shared->Settings.IdleTimeout);
				http::async_read_some(Stream, Buffer, *BodyParser,
					[Self = shared_from_this()](beast::error_code Ec, size_t) { Self->OnBody(Ec); });
			}

			void OnBody(beast::error_code Ec)
			{
				if (bClosed)
				{
					return;
				}
				if (Ec)
				{
					OnReadError(Ec);
					return;
				}
				ReadBody();
			}

			void OnReadError(const beast::error_code& Ec)
			{
				if (Ec == http::error::header_limit || Ec == http::error::buffer_overflow)
				{
					SendErrorAndClose(431, "header_too_large", "Request header too large.");
				}
				else if (Ec == http::error::body_limit)
				{
					SendErrorAndClose(413, "request_too_large", "Request body too large.");
				}
				else if (IsHttpParseError(Ec) && Ec != http::error::end_of_stream && Ec != http::error::partial_message
					&& Ec != http::error::short_read)
				{
					SendErrorAndClose(400, "bad_request", "Malformed request: " + Ec.message() + ".");
				}
				else
				{
					// The peer went away, was too slow, or the server is closing.
					CloseNow();
				}
			}

			void DispatchRequest();

			void OnResponse(uint64_t RequestSeq, FWireResponse&& Response)
			{
				if (bClosed || !bWaiting || RequestSeq != Seq)
				{
					return;
				}
				bWaiting = false;
				ResponseTimer.cancel();
				Write(std::move(Response), bKeepAlive && !Shared->bClosed);
			}

			void OnResponseTimeout(uint64_t RequestSeq)
			{
				if (bClosed || !bWaiting || RequestSeq != Seq)
				{
					return;
				}
				bWaiting = false;
				WireLog(1, "A request handler did not answer in time; closing the connection of " + PeerAddress);
				SendErrorAndClose(503, "timeout", "The request handler did not answer in time.");
			}

			void SendErrorAndClose(unsigned Status, std::string_view Code, const std::string& Message)
			{
				FWireResponse Response;
				Response.Status = Status;
				Response.Headers.emplace_back("Content-Type", "application/json");
				const std::string Body = MakeErrorBody(Code, Message);
				Response.Body.assign(Body.begin(), Body.end());
				HeaderParser.reset();
				BodyParser.reset();
				Write(std::move(Response), false);
			}

			void Write(FWireResponse&& Response, bool bKeep)
			{
				try
				{
					auto Res = std::make_shared<http::response<http::vector_body<uint8_t>>>();
					unsigned Status = Response.Status;
					if (Status < 200 || Status > 599)
					{
						Status = 500;
					}
					Res->version(RequestVersion == 10 ? 10 : 11);
					Res->result(Status);
					for (const auto& [Name, Value] : Response.Headers)
					{
						if (IsSendableHeader(Name, Value))
						{
							Res->insert(Name, Value);
						}
					}
					if (Status == 204 || Status == 304)
					{
						Response.Body.clear();
					}
					Res->body() = std::move(Response.Body);
					Res->keep_alive(bKeep);
					Res->prepare_payload();
					Stream.expires_after(Shared->Settings.IdleTimeout);
					http::async_write(Stream, *Res, [Self = shared_from_this(), Res, bKeep](beast::error_code Ec, size_t)
					{
						Self->OnWritten(Ec, bKeep);
					});
				}
				catch (const std::exception& E)
				{
					WireLog(0, std::string("Could not write a response: ") + E.what());
					CloseNow();
				}
			}

			void OnWritten(beast::error_code Ec, bool bKeep)
			{
				if (bClosed)
				{
					return;
				}
				if (Ec)
				{
					CloseNow();
				}
				else if (!bKeep)
				{
					Linger();
				}
				else
				{
					ReadHeader();
				}
			}

			/**
			 * Closing right after the last response while the peer still sends (an unread body, say)
			 * would reset the connection and could destroy the response in flight. So: stop sending,
			 * read and drop what still comes for a short while, then close.
			 */
			void Linger()
			{
				beast::error_code Ec;
				Stream.socket().shutdown(tcp::socket::shutdown_send, Ec);
				LingerDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
				LingerBytes = 0;
				Drain();
			}

			void Drain()
			{
				if (bClosed)
				{
					return;
				}
				Stream.expires_at(LingerDeadline);
				Stream.async_read_some(asio::buffer(Scratch), [Self = shared_from_this()](beast::error_code Ec, size_t Bytes)
				{
					Self->LingerBytes += Bytes;
					if (Ec || Self->LingerBytes > (64u << 20))
					{
						Self->CloseNow();
					}
					else
					{
						Self->Drain();
					}
				});
			}

			void CloseNow()
			{
				if (bClosed)
				{
					return;
				}
				bClosed = true;
				bWaiting = false;
				ResponseTimer.cancel();
				beast::error_code Ec;
				Stream.socket().shutdown(tcp::socket::shutdown_both, Ec);
				Stream.close();
			}

			beast::tcp_stream Stream;
			beast::flat_buffer Buffer;
			asio::steady_timer ResponseTimer;
			std::shared_ptr<FListenerShared> Shared;
			std::optional<http::request_parser<http::empty_body>> HeaderParser;
			std::optional<http::request_parser<http::vector_body<uint8_t>>> BodyParser;
			std::string PendingPath;
			std::vector<std::pair<std::string, std::string>> PendingQuery;
			std::string PeerAddress;
			uint16_t PeerPort = 0;
			unsigned RequestVersion = 11;
			bool bKeepAlive = false;
			bool bWaiting = false;
			bool bClosed = false;
			uint64_t Seq = 0;
			std::chrono::steady_clock::time_point LingerDeadline;
			size_t LingerBytes = 0;
			std::array<char, 8192> Scratch{};
		};

		/** Carries one answer back to its connection; answers 500 if dropped unanswered. */
		class FSessionResponder final : public FWireResponder
		{
		public:
			FSessionResponder(std::weak_ptr<FSession> InSession, std::shared_ptr<FLifetime> InLife, uint64_t InSeq)
				: Session(std::move(InSession)), Life(std::move(InLife)), Seq(InSeq)
			{
			}

			~FSessionResponder() override
			{
				if (!bDone.exchange(true))
				{
					FWireResponse Response;
					Response.Status = 500;
					Response.Headers.emplace_back("Content-Type", "application/json");
					const std::string Body = MakeErrorBody("server_error", "The request was dropped without an answer.");
					Response.Body.assign(Body.begin(), Body.end());
					Deliver(std::move(Response));
				}
			}

			void Respond(FWireResponse&& Response) override
			{
				if (!bDone.exchange(true))
				{
					Deliver(std::move(Response));
				}
			}

		private:
			void Deliver(FWireResponse&& Response)
			{
				std::shared_lock Lock(Life->Mutex);
				if (!Life->bAlive)
				{
					return;
				}
				if (std::shared_ptr<FSession> Target = Session.lock())
				{
					Target->PostResponse(Seq, std::make_shared<FWireResponse>(std::move(Response)));
				}
			}

			std::weak_ptr<FSession> Session;
			std::shared_ptr<FLifetime> Life;
			uint64_t Seq;
			std::atomic<bool> bDone{false};
		};

		void FSession::DispatchRequest()
		{
			auto& Message = BodyParser->get();
			FWireRequest Request;
			Request.Method = std::string(Message.method_string());
			Request.Target = std::string(Message.target());
			Request.Path = std::move(PendingPath);
			Request.QueryParams = std::move(PendingQuery);
			for (const auto& Field : Message)
			{
				Request.Headers.emplace_back(std::string(Field.name_string()), std::string(Field.value()));
			}
			Request.Body = std::move(Message.body());
			Request.PeerAddress = PeerAddress;
			Request.PeerPort = PeerPort;
			Request.Version = RequestVersion;
			BodyParser.reset();
			PendingPath.clear();
			PendingQuery.clear();

			const uint64_t RequestSeq = ++Seq;
			bWaiting = true;
			Stream.expires_never();
			ResponseTimer.expires_after(Shared->Settings.ResponseTimeout);
			ResponseTimer.async_wait([Self = shared_from_this(), RequestSeq](beast::error_code Ec)
			{
				if (!Ec)
				{
					Self->OnResponseTimeout(RequestSeq);
				}
			});

			auto Responder = std::make_shared<FSessionResponder>(weak_from_this(), Shared->Life, RequestSeq);
			try
			{
				Shared->Dispatch(std::move(Request), std::move(Responder));
			}
			catch (const std::exception& E)
			{
				// The responder, released here, answers 500.
				WireLog(0, std::string("Request dispatch failed: ") + E.what());
			}
		}

		class FListenerImpl final : public FWireListener, public std::enable_shared_from_this<FListenerImpl>
		{
		public:
			FListenerImpl(std::shared_ptr<asio::io_context> InContext, std::shared_ptr<FListenerShared> InShared)
				: Context(std::move(InContext))
				, Acceptor(asio::make_strand(*Context))
				, RetryTimer(Acceptor.get_executor())
				, Shared(std::move(InShared))
			{
			}

			bool Open(FListenResult& Out)
			{
				std::string Host = Shared->Settings.BindAddress;
				if (Host.empty() || EqualsIgnoreCase(Host, "localhost"))
				{
					Host = "127.0.0.1";
				}
				if (Host.size() > 2 && Host.front() == '[' && Host.back() == ']')
				{
					Host = Host.substr(1, Host.size() - 2);
				}
				beast::error_code Ec;
				const asio::ip::address Address = asio::ip::make_address(Host, Ec);
				if (Ec)
				{
					Out.Error = "invalid bind address '" + Shared->Settings.BindAddress + "'";
					return false;
				}
				const tcp::endpoint Endpoint(Address, Shared->Settings.Port);
				const auto Fail = [&](const char* Step)
				{
					Out.Error = std::string(Step) + " " + Describe(Endpoint) + ": " + Ec.message();
					beast::error_code Ignored;
					Acceptor.close(Ignored);
					return false;
				};
				Acceptor.open(Endpoint.protocol(), Ec);
				if (Ec)
				{
					return Fail("cannot open a socket for");
				}
				Acceptor.set_option(asio::socket_base::reuse_address(true), Ec);
				Acceptor.bind(Endpoint, Ec);
				if (Ec)
				{
					return Fail("cannot bind");
				}
				Acceptor.listen(asio::socket_base::max_listen_connections, Ec);
				if (Ec)
				{
					return Fail("cannot listen on");
				}
				const tcp::endpoint Bound = Acceptor.local_endpoint(Ec);
				BoundAddress = Bound.address().to_string();
				BoundPort = Bound.port();
				Out.bOk = true;
				Out.Address = BoundAddress;
				Out.Port = BoundPort;
				return true;
			}

			void StartAccepting()
			{
				asio::post(Acceptor.get_executor(), [Self = shared_from_this()]() { Self->DoAccept(); });
			}

			void Close() override
			{
				if (Shared->bClosed.exchange(true))
				{
					return;
				}
				asio::post(Acceptor.get_executor(), [Self = shared_from_this()]()
				{
					beast::error_code Ec;
					Self->RetryTimer.cancel();
					Self->Acceptor.close(Ec);
				});
				std::vector<std::shared_ptr<FSession>> Open;
				{
					std::lock_guard Lock(Shared->SessionsMutex);
					for (auto& [Raw, Weak] : Shared->Sessions)
					{
						if (auto Session = Weak.lock())
						{
							Open.push_back(std::move(Session));
						}
					}
				}
				for (auto& Session : Open)
				{
					Session->Close();
				}
			}

			std::string GetAddress() const override { return BoundAddress; }
			uint16_t GetPort() const override { return BoundPort; }
			size_t GetConnectionCount() const override { return Shared->NumSessions.load(); }

		private:
			static std::string Describe(const tcp::endpoint& Endpoint)
			{
				const std::string Address = Endpoint.address().to_string();
				return (Endpoint.address().is_v6() ? "[" + Address + "]" : Address) + ":" + std::to_string(Endpoint.port());
			}

			void DoAccept()
			{
				if (Shared->bClosed)
				{
					return;
				}
				Acceptor.async_accept(asio::make_strand(*Context),
					[Self = shared_from_this()](beast::error_code Ec, tcp::socket Socket) { Self->OnAccept(Ec, std::move(Socket)); });
			}

			void OnAccept(beast::error_code Ec, tcp::socket Socket)
			{
				if (Shared->bClosed || !Acceptor.is_open())
				{
					return;
				}
				if (Ec)
				{
					if (Ec == asio::error::operation_aborted)
					{
						return;
					}
					// Out of descriptors and the like: wait a moment instead of spinning.
					WireLog(1, "accept failed: " + Ec.message());
					RetryTimer.expires_after(std::chrono::milliseconds(100));
					RetryTimer.async_wait([Self = shared_from_this()](beast::error_code WaitEc)
					{
						if (!WaitEc)
						{
							Self->DoAccept();
						}
					});
					return;
				}
				if (Shared->NumSessions.load() >= Shared->Settings.MaxConnections)
				{
					WireLog(3, "connection limit reached; closing a new connection");
					beast::error_code Ignored;
					Socket.close(Ignored);
				}
				else
				{
					std::make_shared<FSession>(std::move(Socket), Shared)->Start();
				}
				DoAccept();
			}

			std::shared_ptr<asio::io_context> Context;
			tcp::acceptor Acceptor;
			asio::steady_timer RetryTimer;
			std::shared_ptr<FListenerShared> Shared;
			std::string BoundAddress;
			uint16_t BoundPort = 0;
		};
	}

	void SetWireLogSink(FWireLogSink Sink)
	{
		std::lock_guard Lock(GLogMutex);
		GLogSink = std::move(Sink);
	}

	struct FWireServer::FImpl
	{
		unsigned NumThreads = 2;
		mutable std::mutex Mutex;
		std::shared_ptr<asio::io_context> Context;
		std::optional<asio::executor_work_guard<asio::io_context::executor_type>> WorkGuard;
		std::vector<std::thread> Threads;
		std::shared_ptr<FLifetime> Life;
		std::vector<std::weak_ptr<FListenerImpl>> Listeners;

		std::mutex ExitMutex;
		std::condition_variable ExitCondition;
		unsigned NumRunning = 0;

		void StartThreads()
		{
			Context = std::make_shared<asio::io_context>(static_cast<int>(NumThreads));
			WorkGuard.emplace(asio::make_work_guard(*Context));
			Life = std::make_shared<FLifetime>();
			NumRunning = NumThreads;
			for (unsigned i = 0; i < NumThreads; ++i)
			{
				Threads.emplace_back([this, Ctx = Context]()
				{
					for (;;)
					{
						try
						{
							Ctx->run();
							break;
						}
						catch (const std::exception& E)
						{
							WireLog(0, std::string("HTTP I/O thread caught: ") + E.what());
						}
					}
					std::lock_guard Lock(ExitMutex);
					--NumRunning;
					ExitCondition.notify_all();
				});
			}
		}
	};

	FWireServer::FWireServer(unsigned NumThreads)
		: Impl(std::make_unique<FImpl>())
	{
		Impl->NumThreads = NumThreads == 0 ? 1 : NumThreads;
	}

	FWireServer::~FWireServer()
	{
		Shutdown();
	}

	std::shared_ptr<FWireListener> FWireServer::Listen(const FWireSettings& Settings, FWireDispatch Dispatch, FListenResult& OutResult)
	{
		OutResult = FListenResult();
		std::lock_guard Lock(Impl->Mutex);
		if (!Impl->Context)
		{
			Impl->StartThreads();
		}
		auto Shared = std::make_shared<FListenerShared>();
		Shared->Settings = Settings;
		Shared->Dispatch = std::move(Dispatch);
		Shared->Life = Impl->Life;
		auto Listener = std::make_shared<FListenerImpl>(Impl->Context, Shared);
		if (!Listener->Open(OutResult))
		{
			return nullptr;
		}
		Listener->StartAccepting();
		Impl->Listeners.push_back(Listener);
		return Listener;
	}

	void FWireServer::Shutdown()
	{
		std::lock_guard Lock(Impl->Mutex);
		if (!Impl->Context)
		{
			return;
		}
		for (const std::thread& Thread : Impl->Threads)
		{
			if (Thread.get_id() == std::this_thread::get_id())
			{
				WireLog(0, "HTTP server shutdown requested from one of its own I/O threads; ignored");
				return;
			}
		}
		{
			std::unique_lock LifeLock(Impl->Life->Mutex);
			Impl->Life->bAlive = false;
		}
		for (auto& Weak : Impl->Listeners)
		{
			if (auto Listener = Weak.lock())
			{
				Listener->Close();
			}
		}
		Impl->WorkGuard.reset();
		{
			std::unique_lock ExitLock(Impl->ExitMutex);
			if (!Impl->ExitCondition.wait_for(ExitLock, std::chrono::seconds(5), [this]() { return Impl->NumRunning == 0; }))
			{
				WireLog(1, "HTTP I/O threads did not finish on their own; stopping them");
				Impl->Context->stop();
			}
		}
		for (std::thread& Thread : Impl->Threads)
		{
			Thread.join();
		}
		Impl->Threads.clear();
		Impl->Listeners.clear();
		Impl->WorkGuard.reset();
		Impl->Life.reset();
		Impl->Context.reset();
	}

	bool FWireServer::IsRunning() const
	{
		std::lock_guard Lock(Impl->Mutex);
		return Impl->Context != nullptr;
	}
}
