#include "HttpTestClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/socket.h>
#include <sys/time.h>

namespace HttpTest
{
	namespace asio = boost::asio;
	namespace beast = boost::beast;
	namespace http = beast::http;
	using tcp = asio::ip::tcp;

	std::string FReply::Header(std::string_view Name) const
	{
		for (const auto& [Key, Value] : Headers)
		{
			// Names compare case-insensitively; when a name repeats, the first value wins.
			if (beast::iequals(Key, Name))
			{
				return Value;
			}
		}
		return std::string();
	}

	// Context is declared before Socket, which is built from it, so it is constructed first and
	// destroyed last.
	struct FConnection::FImpl
	{
		asio::io_context Context;
		tcp::socket Socket{Context};
		// Kept across ReadReply calls, so bytes of a second reply read together with the first
		// wait here for the next call.
		beast::flat_buffer Buffer;
		uint16_t Port = 0;
		bool bConnected = false;
	};

	FConnection::FConnection(uint16_t Port, std::chrono::milliseconds Timeout)
		: Impl(std::make_unique<FImpl>())
	{
		Impl->Port = Port;
		beast::error_code Ec;
		Impl->Socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), Port), Ec);
		if (Ec)
		{
			// bConnected stays false: ReadReply then reports "not connected" and WaitForClose
			// returns true.
			return;
		}
		// Blocking reads and writes give up after the timeout instead of hanging the test.
		timeval Tv{};
		// Splits the milliseconds into seconds and microseconds: 1500 ms gives 1 s and 500000 µs.
		Tv.tv_sec = static_cast<time_t>(Timeout.count() / 1000);
		Tv.tv_usec = static_cast<suseconds_t>((Timeout.count() % 1000) * 1000);
		// These limits apply to the blocking read and write calls below; an expired wait comes
		// back as an error code instead of hanging.
		setsockopt(Impl->Socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &Tv, sizeof(Tv));
		setsockopt(Impl->Socket.native_handle(), SOL_SOCKET, SO_SNDTIMEO, &Tv, sizeof(Tv));
		Impl->bConnected = true;
	}

	FConnection::~FConnection() = default;

	bool FConnection::IsConnected() const
	{
		return Impl->bConnected;
	}

	bool FConnection::SendRaw(std::string_view Bytes)
	{
		beast::error_code Ec;
		asio::write(Impl->Socket, asio::buffer(Bytes.data(), Bytes.size()), Ec);
		return !Ec;
	}

	FReply FConnection::ReadReply()
	{
		FReply Reply;
		if (!Impl->bConnected)
		{
			Reply.Error = "not connected";
			return Reply;
		}
		http::response_parser<http::string_body> Parser;
		// Removes Beast's default body size limit, so large bodies parse in full.
		Parser.body_limit(boost::none);
		beast::error_code Ec;
		// A timeout, EOF or malformed reply ends here, with the error's message in Reply.Error.
		http::read(Impl->Socket, Impl->Buffer, Parser, Ec);
		if (Ec)
		{
			Reply.Error = Ec.message();
			return Reply;
		}
		const auto& Message = Parser.get();
		Reply.Status = static_cast<int>(Message.result_int());
		for (const auto& Field : Message)
		{
			Reply.Headers.emplace_back(std::string(Field.name_string()), std::string(Field.value()));
		}
		Reply.Body = Message.body();
		Reply.bKeepAlive = Message.keep_alive();
		return Reply;
	}

	FReply FConnection::Request(std::string_view Method, std::string_view Target, std::string_view Body, const FHeaders& Headers)
	{
		bool bHasHost = false;
		bool bHasLength = false;
		std::string Text = std::string(Method) + " " + std::string(Target) + " HTTP/1.1\r\n";
		for (const auto& [Name, Value] : Headers)
		{
			bHasHost |= beast::iequals(Name, "host");
			// Transfer-Encoding also counts as framing, so a chunked request gets no
			// Content-Length added.
			bHasLength |= beast::iequals(Name, "content-length") || beast::iequals(Name, "transfer-encoding");
			Text += Name + ": " + Value + "\r\n";
		}
		if (!bHasHost)
		{
			Text += "Host: 127.0.0.1:" + std::to_string(Impl->Port) + "\r\n";
		}
		// POST, PUT and PATCH get "Content-Length: 0" even with an empty body; other methods get
		// the header only when a body is given.
		if (!bHasLength && (!Body.empty() || Method == "POST" || Method == "PUT" || Method == "PATCH"))
		{
			Text += "Content-Length: " + std::to_string(Body.size()) + "\r\n";
		}
		Text += "\r\n";
		Text.append(Body.data(), Body.size());
		if (!SendRaw(Text))
		{
			FReply Reply;
			Reply.Error = "send failed";
			return Reply;
		}
		return ReadReply();
	}

	bool FConnection::WaitForClose()
	{
		if (!Impl->bConnected)
		{
			return true;
		}
		// Any data read is thrown away; the loop only waits for EOF or a reset.
		char Scratch[4096];
		for (;;)
		{
			beast::error_code Ec;
			Impl->Socket.read_some(asio::buffer(Scratch), Ec);
			if (Ec == asio::error::eof || Ec == asio::error::connection_reset)
			{
				return true;
			}
			// Any other error, including the receive timeout, means the connection is still open.
			if (Ec)
			{
				// Timed out with the connection still open.
				return false;
			}
		}
	}

	FReply Request(uint16_t Port, std::string_view Method, std::string_view Target, std::string_view Body, const FHeaders& Headers)
	{
		FConnection Connection(Port);
		return Connection.Request(Method, Target, Body, Headers);
	}
}
