#include "HttpWireServer.h"

#include "HttpWireRules.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/resource.h>

#include <algorithm>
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
	using FClock = std::chrono::steady_clock;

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

		/** Says whether responders may still reach the connections of one run of the I/O threads. */
		struct FLifetime
		{
			std::shared_mutex Mutex;
			bool bAlive = true;
		};

		class FSession;

		/**
		 * One I/O thread with an io_context of its own. The connections it was given run only on it,
		 * so they need no strand and their handlers never contend for a lock. A sweep timer enforces
		 * the connections' deadlines, so no timer is armed per read or write.
		 */
		struct FWorker
		{
			std::shared_ptr<asio::io_context> Context = std::make_shared<asio::io_context>(1);
			asio::steady_timer SweepTimer{*Context};
			/**
			 * The open connections of this worker, which own them: a connection waiting for its
			 * answer has no read or write in flight to keep it alive. Touched on this thread only.
			 */
			std::vector<std::shared_ptr<FSession>> Sessions;
			bool bSweeping = true;
			std::thread Thread;

			void Sweep();

			void ScheduleSweep()
			{
				SweepTimer.expires_after(std::chrono::milliseconds(50));
				SweepTimer.async_wait([this](beast::error_code Ec)
				{
					if (!Ec && bSweeping)
					{
						Sweep();
						ScheduleSweep();
					}
				});
			}
		};

		/** What a listener's connections share with it. */
		struct FListenerShared
		{
			FWireSettings Settings;
			FWireDispatch Dispatch;
			std::shared_ptr<FLifetime> Life;
			/** Settings.MaxConnections, or less when the process may not open that many descriptors. */
			size_t MaxConnections = 1024;
			std::atomic<size_t> NumSessions{0};
			/** Connections told to close for a newer one that have not gone yet. */
			std::atomic<size_t> NumEvicting{0};
			std::atomic<bool> bClosed{false};
			std::mutex SessionsMutex;
			std::unordered_map<FSession*, std::weak_ptr<FSession>> Sessions;
		};

		/** Parser body: the bytes go straight into the FWireBody that the dispatcher made. */
		struct FIncomingBody
		{
			using value_type = std::unique_ptr<FWireBody>;

			class reader
			{
			public:
				template <bool bIsRequest, class FieldsType>
				reader(http::header<bIsRequest, FieldsType>&, value_type& InBody)
					: Body(InBody)
				{
				}

				void init(const boost::optional<std::uint64_t>& Length, beast::error_code& Ec)
				{
					Ec = {};
					if (Length && *Length > 0 && !Body->Reserve(*Length))
					{
						Ec = http::error::body_limit;
					}
				}

				template <class ConstBufferSequence>
				std::size_t put(const ConstBufferSequence& Buffers, beast::error_code& Ec)
				{
					Ec = {};
					size_t Taken = 0;
					for (auto It = asio::buffer_sequence_begin(Buffers); It != asio::buffer_sequence_end(Buffers); ++It)
					{
						const asio::const_buffer Piece = *It;
						if (!Body->Append(static_cast<const uint8_t*>(Piece.data()), Piece.size()))
						{
							Ec = http::error::body_limit;
							return Taken;
						}
						Taken += Piece.size();
					}
					return Taken;
				}

				void finish(beast::error_code& Ec)
				{
					Ec = {};
				}

			private:
				value_type& Body;
			};
		};

		/** Serializer body: the bytes of a FWireResponse, sent from where they are. */
		struct FOutgoingBody
		{
			struct value_type
			{
				std::shared_ptr<const void> Owner;
				const uint8_t* Data = nullptr;
				size_t Size = 0;
			};

			static std::uint64_t size(const value_type& Body)
			{
				return Body.Size;
			}

			class writer
			{
			public:
				using const_buffers_type = asio::const_buffer;

				template <bool bIsRequest, class FieldsType>
				writer(const http::header<bIsRequest, FieldsType>&, const value_type& InBody)
					: Body(InBody)
				{
				}

				void init(beast::error_code& Ec)
				{
					Ec = {};
				}

				boost::optional<std::pair<const_buffers_type, bool>> get(beast::error_code& Ec)
				{
					Ec = {};
					if (bSent || Body.Size == 0)
					{
						return boost::none;
					}
					bSent = true;
					return std::make_pair(const_buffers_type(Body.Data, Body.Size), false);
				}

			private:
				const value_type& Body;
				bool bSent = false;
			};
		};

		/**
		 * Which connections a full table closes first for a new one: lower classes first, and within
		 * a class the one that has waited longest.
		 */
		enum class EEvictClass : uint8_t
		{
			/** Answered and closing. */
			Lingering,
			/** Waiting for a request header (nothing yet, or part of one: idle or slow). */
			Header,
			/** Sending a body (ordered by its last progress: a stalled upload goes first). */
			Body,
			/** Its answer is being written. */
			Writing,
			/** Its handler has the request: never closed for another connection. */
			Busy,
		};

		int64_t NowTicks()
		{
			return FClock::now().time_since_epoch().count();
		}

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
			for (const char* Field : Framing)
			{
				if (beast::iequals(Name, Field))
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

		/** One connection: reads requests one at a time, hands them out, writes the answers back in order. */
		class FSession : public std::enable_shared_from_this<FSession>
		{
		public:
			FSession(tcp::socket&& InSocket, std::shared_ptr<FListenerShared> InShared, FWorker* InWorker)
				: Socket(std::move(InSocket))
				, Shared(std::move(InShared))
				, Worker(InWorker)
			{
				++Shared->NumSessions;
			}

			~FSession()
			{
				{
					std::lock_guard Lock(Shared->SessionsMutex);
					Shared->Sessions.erase(this);
				}
				if (bEvicted.load())
				{
					--Shared->NumEvicting;
				}
				--Shared->NumSessions;
			}

			/** Any thread: how eagerly a full table would close this connection, and since when. */
			EEvictClass GetEvictClass() const { return EvictClass.load(std::memory_order_relaxed); }
			int64_t GetEvictSince() const { return EvictSince.load(std::memory_order_relaxed); }

			/** Any thread: marks the connection as closed for a newer one; false when it was already. */
			bool MarkEvicted()
			{
				if (bEvicted.exchange(true))
				{
					return false;
				}
				++Shared->NumEvicting;
				return true;
			}

			void Start()
			{
				asio::post(Socket.get_executor(), [Self = shared_from_this()]() { Self->OnStart(); });
			}

			/** Closes the connection (from any thread). */
			void Close()
			{
				asio::post(Socket.get_executor(), [Self = shared_from_this()]() { Self->CloseNow(); });
			}

			/** Delivers the answer to request number RequestSeq (from any thread). */
			void PostResponse(uint64_t RequestSeq, std::shared_ptr<FWireResponse> Response)
			{
				asio::post(Socket.get_executor(), [Self = shared_from_this(), RequestSeq, Response = std::move(Response)]()
				{
					Self->OnResponse(RequestSeq, std::move(*Response));
				});
			}

			bool IsClosed() const { return bClosed; }
			bool IsEvicted() const { return bEvicted.load(); }
			/** Set once the connection has started (its I/O thread); read by evictions under the sessions lock. */
			std::string GetPeerAddress() const
			{
				std::lock_guard Lock(PeerMutex);
				return PeerAddress;
			}

			/** Worker thread: acts on a deadline that has passed. */
			void CheckDeadline(FClock::time_point Now)
			{
				if (bClosed || Now < Deadline)
				{
					return;
				}
				Deadline = FClock::time_point::max();
				if (Phase == EPhase::Waiting)
				{
					WireLog(1, "A request handler did not answer in time; closing the connection of " + PeerAddress);
					SendErrorAndClose(503, "timeout", "The request handler did not answer in time.");
				}
				else
				{
					// Silent, too slow, or lingering long enough.
					CloseNow();
				}
			}

		private:
			enum class EPhase : uint8_t
			{
				Header,
				Body,
				Waiting,
				Writing,
				Lingering,
			};

			void SetDeadline(std::chrono::milliseconds After)
			{
				Deadline = FClock::now() + After;
			}

			void SetEvictClass(EEvictClass Class)
			{
				EvictClass.store(Class, std::memory_order_relaxed);
				EvictSince.store(NowTicks(), std::memory_order_relaxed);
			}

			void OnStart()
			{
				{
					std::lock_guard Lock(Shared->SessionsMutex);
					Shared->Sessions.emplace(this, weak_from_this());
				}
				Worker->Sessions.push_back(shared_from_this());
				if (Shared->bClosed)
				{
					CloseNow();
					return;
				}
				beast::error_code Ec;
				const tcp::endpoint Peer = Socket.remote_endpoint(Ec);
				if (!Ec)
				{
					std::lock_guard Lock(PeerMutex);
					PeerAddress = Peer.address().to_string();
					PeerPort = Peer.port();
				}
				Socket.set_option(tcp::no_delay(true), Ec);
				ReadHeader();
			}

			void ReadHeader()
			{
				if (bClosed)
				{
					return;
				}
				Phase = EPhase::Header;
				SetEvictClass(EEvictClass::Header);
				// The whole header of the next request has to arrive in time, however it trickles in.
				SetDeadline(Shared->Settings.HeaderTimeout);
				HeaderParser.emplace();
				HeaderParser->header_limit(Shared->Settings.MaxHeaderBytes);
				HeaderParser->body_limit(boost::none);
				http::async_read_header(Socket, Buffer, *HeaderParser,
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
				// Without chunked as the last coding a request body has no reliable length.
				if (Header.find(http::field::transfer_encoding) != Header.end() && !HeaderParser->chunked())
				{
					SendErrorAndClose(400, "bad_request", "Unsupported transfer coding.");
					return;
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
				BodyParser->get().body() = Shared->Settings.MakeBody ? Shared->Settings.MakeBody() : nullptr;
				if (!BodyParser->get().body())
				{
					BodyParser->get().body() = std::make_unique<FVectorWireBody>();
				}

				const auto Expect = BodyParser->get().find(http::field::expect);
				if (Expect != BodyParser->get().end() && RequestVersion >= 11 && !BodyParser->is_done()
					&& beast::iequals(Expect->value(), "100-continue"))
				{
					Phase = EPhase::Writing;
					SetEvictClass(EEvictClass::Body);
					SetDeadline(Shared->Settings.IdleTimeout);
					Continue.emplace(http::status::continue_, 11);
					http::async_write(Socket, *Continue, [Self = shared_from_this()](beast::error_code WriteEc, size_t)
					{
						Self->Continue.reset();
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
				if (Phase != EPhase::Body)
				{
					Phase = EPhase::Body;
					SetEvictClass(EEvictClass::Body);
				}
				else
				{
					EvictSince.store(NowTicks(), std::memory_order_relaxed);
				}
				SetDeadline(Shared->Settings.IdleTimeout);
				http::async_read_some(Socket, Buffer, *BodyParser,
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
					// The peer went away, or the server is closing.
					CloseNow();
				}
			}

			void DispatchRequest();

			void OnResponse(uint64_t RequestSeq, FWireResponse&& Answer)
			{
				if (bClosed || Phase != EPhase::Waiting || RequestSeq != Seq)
				{
					return;
				}
				Write(std::move(Answer), bKeepAlive && !Shared->bClosed);
			}

			void SendErrorAndClose(unsigned Status, std::string_view Code, const std::string& Message)
			{
				FWireResponse Answer;
				Answer.Status = Status;
				Answer.Headers.emplace_back("Content-Type", "application/json");
				Answer.SetBody(MakeErrorBody(Code, Message));
				HeaderParser.reset();
				BodyParser.reset();
				Write(std::move(Answer), false);
			}

			void Write(FWireResponse&& Answer, bool bKeep)
			{
				Phase = EPhase::Writing;
				SetEvictClass(EEvictClass::Writing);
				SetDeadline(Shared->Settings.IdleTimeout);
				try
				{
					unsigned Status = Answer.Status;
					if (Status < 200 || Status > 599)
					{
						Status = 500;
					}
					Response.emplace();
					Response->version(RequestVersion == 10 ? 10 : 11);
					Response->result(Status);
					for (const auto& [Name, Value] : Answer.Headers)
					{
						if (IsSendableHeader(Name, Value))
						{
							Response->insert(Name, Value);
						}
					}
					FOutgoingBody::value_type& Body = Response->body();
					if (Status != 204 && Status != 304 && Answer.BodySize > 0)
					{
						Body.Owner = std::move(Answer.BodyOwner);
						Body.Data = Answer.BodyData;
						Body.Size = Answer.BodySize;
					}
					Response->keep_alive(bKeep);
					Response->prepare_payload();
					http::async_write(Socket, *Response, [Self = shared_from_this(), bKeep](beast::error_code Ec, size_t)
					{
						Self->OnWritten(Ec, bKeep);
					});
				}
				catch (const std::exception& Exception)
				{
					WireLog(0, std::string("Could not write a response: ") + Exception.what());
					CloseNow();
				}
			}

			void OnWritten(beast::error_code Ec, bool bKeep)
			{
				Response.reset();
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
				Phase = EPhase::Lingering;
				SetEvictClass(EEvictClass::Lingering);
				SetDeadline(std::chrono::seconds(2));
				LingerBytes = 0;
				beast::error_code Ec;
				Socket.shutdown(tcp::socket::shutdown_send, Ec);
				Drain();
			}

			void Drain()
			{
				if (bClosed)
				{
					return;
				}
				Socket.async_read_some(asio::buffer(Scratch), [Self = shared_from_this()](beast::error_code Ec, size_t Bytes)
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
				Deadline = FClock::time_point::max();
				beast::error_code Ec;
				Socket.shutdown(tcp::socket::shutdown_both, Ec);
				Socket.close(Ec);
			}

			tcp::socket Socket;
			beast::flat_buffer Buffer;
			std::shared_ptr<FListenerShared> Shared;
			FWorker* Worker;
			std::optional<http::request_parser<http::empty_body>> HeaderParser;
			std::optional<http::request_parser<FIncomingBody>> BodyParser;
			std::optional<http::response<FOutgoingBody>> Response;
			std::optional<http::response<http::empty_body>> Continue;
			std::string PendingPath;
			std::vector<std::pair<std::string, std::string>> PendingQuery;
			mutable std::mutex PeerMutex;
			std::string PeerAddress;
			uint16_t PeerPort = 0;
			unsigned RequestVersion = 11;
			bool bKeepAlive = false;
			bool bClosed = false;
			EPhase Phase = EPhase::Header;
			FClock::time_point Deadline = FClock::time_point::max();
			uint64_t Seq = 0;
			size_t LingerBytes = 0;
			std::array<char, 4096> Scratch{};
			std::atomic<EEvictClass> EvictClass{EEvictClass::Header};
			std::atomic<int64_t> EvictSince{NowTicks()};
			std::atomic<bool> bEvicted{false};
		};

		void FWorker::Sweep()
		{
			const FClock::time_point Now = FClock::now();
			size_t Kept = 0;
			for (size_t Index = 0; Index < Sessions.size(); ++Index)
			{
				Sessions[Index]->CheckDeadline(Now);
				if (Sessions[Index]->IsClosed())
				{
					continue;
				}
				if (Kept != Index)
				{
					Sessions[Kept] = std::move(Sessions[Index]);
				}
				++Kept;
			}
			Sessions.resize(Kept);
		}

		/** Carries one answer back to its connection; answers 500 if released unanswered. */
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
					FWireResponse Answer;
					Answer.Status = 500;
					Answer.Headers.emplace_back("Content-Type", "application/json");
					Answer.SetBody(MakeErrorBody("server_error", "The request was dropped without an answer."));
					Deliver(std::move(Answer));
				}
			}

			void Respond(FWireResponse&& Answer) override
			{
				if (!bDone.exchange(true))
				{
					Deliver(std::move(Answer));
				}
			}

		private:
			void Deliver(FWireResponse&& Answer)
			{
				// Held while posting: a shutdown cannot tear the I/O contexts down under this call.
				std::shared_lock Lock(Life->Mutex);
				if (!Life->bAlive)
				{
					return;
				}
				if (std::shared_ptr<FSession> Target = Session.lock())
				{
					Target->PostResponse(Seq, std::make_shared<FWireResponse>(std::move(Answer)));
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
			Phase = EPhase::Waiting;
			SetEvictClass(EEvictClass::Busy);
			SetDeadline(Shared->Settings.ResponseTimeout);

			auto Responder = std::make_shared<FSessionResponder>(weak_from_this(), Shared->Life, RequestSeq);
			try
			{
				Shared->Dispatch(std::move(Request), std::move(Responder));
			}
			catch (const std::exception& Exception)
			{
				// The responder, released here, answers 500.
				WireLog(0, std::string("Request dispatch failed: ") + Exception.what());
			}
		}

		class FListenerImpl final : public FWireListener, public std::enable_shared_from_this<FListenerImpl>
		{
		public:
			FListenerImpl(std::vector<FWorker*> InWorkers, std::shared_ptr<FListenerShared> InShared)
				: Workers(std::move(InWorkers))
				, AcceptContext(Workers.front()->Context)
				, Acceptor(*AcceptContext)
				, RetryTimer(*AcceptContext)
				, Shared(std::move(InShared))
			{
			}

			bool Open(FListenResult& Out)
			{
				std::string Host = Shared->Settings.BindAddress;
				if (Host.empty() || beast::iequals(Host, "localhost"))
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
				asio::post(*AcceptContext, [Self = shared_from_this()]() { Self->DoAccept(); });
			}

			void Close() override
			{
				if (Shared->bClosed.exchange(true))
				{
					return;
				}
				asio::post(*AcceptContext, [Self = shared_from_this()]()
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

			/**
			 * Closes the connection that a full table gives up first (see EEvictClass) to make room for
			 * a new one. False when every connection is busy with a request.
			 */
			bool EvictOne()
			{
				std::shared_ptr<FSession> Victim;
				for (int Attempt = 0; Attempt < 2 && !Victim; ++Attempt)
				{
					std::lock_guard Lock(Shared->SessionsMutex);
					// Raw pointers only under the lock: dropping the last reference of a connection here
					// would run its destructor, which takes this lock.
					const std::weak_ptr<FSession>* Best = nullptr;
					EEvictClass BestClass = EEvictClass::Busy;
					int64_t BestSince = 0;
					for (const auto& [Raw, Weak] : Shared->Sessions)
					{
						if (Weak.expired() || Raw->IsEvicted())
						{
							continue;
						}
						const EEvictClass Class = Raw->GetEvictClass();
						const int64_t Since = Raw->GetEvictSince();
						if (Class != EEvictClass::Busy && (!Best || Class < BestClass || (Class == BestClass && Since < BestSince)))
						{
							Best = &Weak;
							BestClass = Class;
							BestSince = Since;
						}
					}
					if (!Best)
					{
						return false;
					}
					Victim = Best->lock();
				}
				if (!Victim || !Victim->MarkEvicted())
				{
					return false;
				}
				WireLog(3, "connection table full; closing the connection of " + Victim->GetPeerAddress() + " for a new one");
				Victim->Close();
				return true;
			}

			void DoAccept()
			{
				if (Shared->bClosed)
				{
					return;
				}
				// Connections are spread over the I/O threads in turn.
				FWorker* Target = Workers[NextWorker++ % Workers.size()];
				Acceptor.async_accept(*Target->Context,
					[Self = shared_from_this(), Target](beast::error_code Ec, tcp::socket Socket) { Self->OnAccept(Ec, std::move(Socket), Target); });
			}

			void OnAccept(beast::error_code Ec, tcp::socket Socket, FWorker* Target)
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
					// Out of descriptors: make room by closing the connection idle the longest. Otherwise
					// (or when nothing can go) wait a moment instead of spinning.
					const bool bOutOfDescriptors = Ec == asio::error::no_descriptors
						|| Ec == boost::system::errc::too_many_files_open_in_system;
					const bool bMadeRoom = bOutOfDescriptors && EvictOne();
					if (!bMadeRoom)
					{
						WireLog(1, "accept failed: " + Ec.message());
					}
					RetryTimer.expires_after(std::chrono::milliseconds(bMadeRoom ? 5 : 100));
					RetryTimer.async_wait([Self = shared_from_this()](beast::error_code WaitEc)
					{
						if (!WaitEc)
						{
							Self->DoAccept();
						}
					});
					return;
				}
				const int64_t Open = static_cast<int64_t>(Shared->NumSessions.load()) - static_cast<int64_t>(Shared->NumEvicting.load());
				if (Open >= static_cast<int64_t>(Shared->MaxConnections) && !EvictOne())
				{
					WireLog(3, "every connection is busy with a request; closing a new connection");
					beast::error_code Ignored;
					Socket.close(Ignored);
				}
				else
				{
					std::make_shared<FSession>(std::move(Socket), Shared, Target)->Start();
				}
				DoAccept();
			}

			std::vector<FWorker*> Workers;
			std::shared_ptr<asio::io_context> AcceptContext;
			tcp::acceptor Acceptor;
			asio::steady_timer RetryTimer;
			std::shared_ptr<FListenerShared> Shared;
			size_t NextWorker = 0;
			std::string BoundAddress;
			uint16_t BoundPort = 0;
		};
	}

	bool FVectorWireBody::Reserve(uint64_t Capacity)
	{
		if (Capacity > Bytes.max_size())
		{
			return false;
		}
		try
		{
			Bytes.reserve(static_cast<size_t>(Capacity));
			return true;
		}
		catch (const std::bad_alloc&)
		{
			return false;
		}
	}

	bool FVectorWireBody::Append(const uint8_t* Data, size_t Count)
	{
		try
		{
			Bytes.insert(Bytes.end(), Data, Data + Count);
			return true;
		}
		catch (const std::bad_alloc&)
		{
			return false;
		}
	}

	void FWireResponse::SetBody(std::string Bytes)
	{
		auto Owned = std::make_shared<const std::string>(std::move(Bytes));
		BodyData = reinterpret_cast<const uint8_t*>(Owned->data());
		BodySize = Owned->size();
		BodyOwner = std::move(Owned);
	}

	namespace
	{
		/**
		 * Lets the process open as many descriptors as it is allowed to (the soft limit is often far
		 * below the hard one), up to a sane bound, so a full connection table does not starve it.
		 */
		void RaiseDescriptorLimit()
		{
			static std::once_flag Once;
			std::call_once(Once, []()
			{
				rlimit Limit{};
				if (getrlimit(RLIMIT_NOFILE, &Limit) != 0)
				{
					return;
				}
				const rlim_t Wanted = std::min<rlim_t>(Limit.rlim_max, 65536);
				if (Limit.rlim_cur != RLIM_INFINITY && Limit.rlim_cur < Wanted)
				{
					Limit.rlim_cur = Wanted;
					setrlimit(RLIMIT_NOFILE, &Limit);
				}
			});
		}

		/** At most half of the descriptors the process may open go to one listener's connections. */
		size_t ConnectionBudget(size_t Wanted)
		{
			rlimit Limit{};
			if (getrlimit(RLIMIT_NOFILE, &Limit) != 0 || Limit.rlim_cur == RLIM_INFINITY)
			{
				return std::max<size_t>(Wanted, 1);
			}
			return std::max<size_t>(1, std::min<size_t>(Wanted, static_cast<size_t>(Limit.rlim_cur / 2)));
		}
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
		std::vector<std::unique_ptr<FWorker>> Workers;
		std::vector<asio::executor_work_guard<asio::io_context::executor_type>> WorkGuards;
		std::shared_ptr<FLifetime> Life;
		std::vector<std::weak_ptr<FListenerImpl>> Listeners;

		std::mutex ExitMutex;
		std::condition_variable ExitCondition;
		unsigned NumRunning = 0;

		void StartThreads()
		{
			RaiseDescriptorLimit();
			Life = std::make_shared<FLifetime>();
			NumRunning = NumThreads;
			for (unsigned Index = 0; Index < NumThreads; ++Index)
			{
				Workers.push_back(std::make_unique<FWorker>());
			}
			for (const std::unique_ptr<FWorker>& Worker : Workers)
			{
				WorkGuards.push_back(asio::make_work_guard(*Worker->Context));
				Worker->ScheduleSweep();
				Worker->Thread = std::thread([this, Context = Worker->Context]()
				{
					for (;;)
					{
						try
						{
							Context->run();
							break;
						}
						catch (const std::exception& Exception)
						{
							WireLog(0, std::string("HTTP I/O thread caught: ") + Exception.what());
						}
					}
					std::lock_guard Lock(ExitMutex);
					--NumRunning;
					ExitCondition.notify_all();
				});
			}
		}

		std::vector<FWorker*> WorkerPointers() const
		{
			std::vector<FWorker*> Out;
			for (const std::unique_ptr<FWorker>& Worker : Workers)
			{
				Out.push_back(Worker.get());
			}
			return Out;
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
		if (Impl->Workers.empty())
		{
			Impl->StartThreads();
		}
		auto Shared = std::make_shared<FListenerShared>();
		Shared->Settings = Settings;
		Shared->Dispatch = std::move(Dispatch);
		Shared->Life = Impl->Life;
		Shared->MaxConnections = ConnectionBudget(Settings.MaxConnections);
		auto Listener = std::make_shared<FListenerImpl>(Impl->WorkerPointers(), Shared);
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
		if (Impl->Workers.empty())
		{
			return;
		}
		for (const std::unique_ptr<FWorker>& Worker : Impl->Workers)
		{
			if (Worker->Thread.get_id() == std::this_thread::get_id())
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
		for (const std::unique_ptr<FWorker>& Worker : Impl->Workers)
		{
			asio::post(*Worker->Context, [Raw = Worker.get()]()
			{
				Raw->bSweeping = false;
				Raw->SweepTimer.cancel();
			});
		}
		Impl->WorkGuards.clear();
		{
			std::unique_lock ExitLock(Impl->ExitMutex);
			if (!Impl->ExitCondition.wait_for(ExitLock, std::chrono::seconds(5), [this]() { return Impl->NumRunning == 0; }))
			{
				WireLog(1, "HTTP I/O threads did not finish on their own; stopping them");
				for (const std::unique_ptr<FWorker>& Worker : Impl->Workers)
				{
					Worker->Context->stop();
				}
			}
		}
		for (const std::unique_ptr<FWorker>& Worker : Impl->Workers)
		{
			Worker->Thread.join();
		}
		Impl->Workers.clear();
		Impl->Listeners.clear();
		Impl->Life.reset();
	}

	bool FWireServer::IsRunning() const
	{
		std::lock_guard Lock(Impl->Mutex);
		return !Impl->Workers.empty();
	}
}
