// A small blocking HTTP/1.1 client for the server tests: one connection, raw bytes or whole
// requests, replies read with a time limit so that a stuck server fails a test instead of hanging it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HttpTest
{
	using FHeaders = std::vector<std::pair<std::string, std::string>>;

	struct FReply
	{
		/** 0 when no reply could be read; Error says why. */
		int Status = 0;
		std::string Error;
		FHeaders Headers;
		std::string Body;
		bool bKeepAlive = false;

		/** First header with this name (ignoring case), or "". */
		std::string Header(std::string_view Name) const;
	};

	class FConnection
	{
	public:
		explicit FConnection(uint16_t Port, std::chrono::milliseconds Timeout = std::chrono::seconds(10));
		~FConnection();
		FConnection(const FConnection&) = delete;
		FConnection& operator=(const FConnection&) = delete;

		bool IsConnected() const;

		/** Writes bytes as they are. */
		bool SendRaw(std::string_view Bytes);

		/** Reads one reply (header and body). */
		FReply ReadReply();

		/**
		 * Sends one request and reads its reply. Host: 127.0.0.1:<port> and Content-Length are added
		 * unless Headers hold them already.
		 */
		FReply Request(std::string_view Method, std::string_view Target, std::string_view Body = {}, const FHeaders& Headers = {});

		/** True when the server closed the connection (reads EOF or a reset within the timeout). */
		bool WaitForClose();

	private:
		struct FImpl;
		std::unique_ptr<FImpl> Impl;
	};

	/** One request on a fresh connection. */
	FReply Request(uint16_t Port, std::string_view Method, std::string_view Target, std::string_view Body = {}, const FHeaders& Headers = {});
}
