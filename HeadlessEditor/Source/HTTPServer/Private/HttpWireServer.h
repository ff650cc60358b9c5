// The socket side of the HTTP server: listeners, connections, HTTP/1.1 framing,
// limits and deadlines, on a small pool of I/O threads. Standard types only in
// this header; the networking library stays in the .cpp file. It filters no
// Origin or Host: that is left to whoever handles the requests.
//
// A request that passes every check is handed to the dispatch function on an
// I/O thread together with a responder. The responder may be used from any
// thread, at any later time (also after the server stopped); the first
// response wins. A responder released without a response answers 500.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UE::HttpServer::Wire
{
	/**
	 * Where a request body is stored while it arrives: the dispatcher provides it, so the bytes land
	 * once, in the storage the request is handed on with. Used on one I/O thread at a time.
	 */
	class FWireBody
	{
	public:
		virtual ~FWireBody() = default;
		/** Makes room for Capacity bytes in all (the announced length); false when it cannot. */
		virtual bool Reserve(uint64_t Capacity) = 0;
		/** Appends bytes; false when it cannot. */
		virtual bool Append(const uint8_t* Data, size_t Size) = 0;
		virtual const uint8_t* Data() const = 0;
		virtual size_t Size() const = 0;
	};

	/** A body in a std::vector: what a listener uses when it is given no body maker. */
	class FVectorWireBody final : public FWireBody
	{
	public:
		bool Reserve(uint64_t Capacity) override;
		bool Append(const uint8_t* Bytes, size_t Count) override;
		const uint8_t* Data() const override { return Bytes.data(); }
		size_t Size() const override { return Bytes.size(); }

		std::vector<uint8_t> Bytes;
	};

	struct FWireSettings
	{
		/** Address to bind ("127.0.0.1", "::1", "0.0.0.0", "localhost"). */
		std::string BindAddress = "127.0.0.1";
		/** Port to bind; 0 asks the system for a free one. */
		uint16_t Port = 0;
		/** Largest request body accepted (Content-Length or the sum of the chunks); above it: 413. */
		uint64_t MaxBodyBytes = 512ull * 1024 * 1024;
		/** Largest request line plus header fields; above it: 431. */
		uint32_t MaxHeaderBytes = 64u * 1024;
		/**
		 * Time in which the whole header of the next request has to arrive, counted from the moment
		 * the server waits for it (a new connection, or a kept-alive one after its answer). A
		 * connection that sends nothing, or its header too slowly, is closed after it.
		 */
		std::chrono::milliseconds HeaderTimeout{10'000};
		/** Time a connection may stay silent between two reads of a body, and while its answer is written. */
		std::chrono::milliseconds IdleTimeout{60'000};
		/** Time a request may wait for its handler's answer; then 503 and the connection is closed. */
		std::chrono::milliseconds ResponseTimeout{300'000};
		/**
		 * Open connections at most (lowered to half the process's descriptor limit when that is
		 * smaller). A new connection to a full table is still taken: the connection idle the longest
		 * (waiting for a request header), else the slowest upload or download, is closed for it. Only
		 * when every connection waits for its handler's answer is the new one closed.
		 */
		size_t MaxConnections = 1024;
		/** Makes the storage of each request body; null: a FVectorWireBody. */
		std::function<std::unique_ptr<FWireBody>()> MakeBody;
	};

	struct FWireRequest
	{
		/** Method as sent ("GET", "POST", ...). */
		std::string Method;
		/** Request target as sent. */
		std::string Target;
		/** Percent-decoded path of the target (starts with '/'). */
		std::string Path;
		/** Decoded query parameters, in order. */
		std::vector<std::pair<std::string, std::string>> QueryParams;
		/** Header fields in arrival order, names as sent. */
		std::vector<std::pair<std::string, std::string>> Headers;
		/** The body as made by FWireSettings::MakeBody (never null). */
		std::unique_ptr<FWireBody> Body;
		std::string PeerAddress;
		uint16_t PeerPort = 0;
		/** 10 for HTTP/1.0, 11 for HTTP/1.1. */
		unsigned Version = 11;
	};

	struct FWireResponse
	{
		unsigned Status = 200;
		/** Header fields to send. Framing fields (Content-Length, Transfer-Encoding, Connection) are set by the server. */
		std::vector<std::pair<std::string, std::string>> Headers;
		/** The body: BodySize bytes at BodyData, kept alive by BodyOwner until they are sent. */
		std::shared_ptr<const void> BodyOwner;
		const uint8_t* BodyData = nullptr;
		size_t BodySize = 0;

		/** Makes Bytes the body. */
		void SetBody(std::string Bytes);
	};

	/** Answers one request. Thread-safe; only the first Respond counts. */
	class FWireResponder
	{
	public:
		virtual ~FWireResponder() = default;
		virtual void Respond(FWireResponse&& Response) = 0;
	};

	using FWireDispatch = std::function<void(FWireRequest&& Request, std::shared_ptr<FWireResponder> Responder)>;

	/** Where a listener ended up, or why it could not listen. */
	struct FListenResult
	{
		bool bOk = false;
		std::string Error;
		std::string Address;
		uint16_t Port = 0;
	};

	/** One listening socket and its connections. */
	class FWireListener
	{
	public:
		virtual ~FWireListener() = default;
		/** Stops accepting and closes every connection of this listener. Idempotent; any thread. */
		virtual void Close() = 0;
		virtual std::string GetAddress() const = 0;
		virtual uint16_t GetPort() const = 0;
		/** Connections open right now. */
		virtual size_t GetConnectionCount() const = 0;
	};

	/** Log sink for the wire layer: Level 0 = error, 1 = warning, 2 = log, 3 = verbose. */
	using FWireLogSink = std::function<void(int Level, const std::string& Message)>;
	void SetWireLogSink(FWireLogSink Sink);

	/** The I/O threads and every listener on them. */
	class FWireServer
	{
	public:
		explicit FWireServer(unsigned NumThreads = 2);
		~FWireServer();
		FWireServer(const FWireServer&) = delete;
		FWireServer& operator=(const FWireServer&) = delete;

		/**
		 * Binds and listens (starting the I/O threads if needed). On failure the result says why and
		 * the returned pointer is null. Thread-safe.
		 */
		std::shared_ptr<FWireListener> Listen(const FWireSettings& Settings, FWireDispatch Dispatch, FListenResult& OutResult);

		/**
		 * Closes every listener and connection and joins the I/O threads. Responders still held
		 * elsewhere become no-ops. Idempotent; must not be called from an I/O thread. A later Listen
		 * starts fresh threads.
		 */
		void Shutdown();

		/** True while I/O threads run. */
		bool IsRunning() const;

	private:
		struct FImpl;
		std::unique_ptr<FImpl> Impl;
	};
}
