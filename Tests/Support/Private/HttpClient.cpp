/*
 * Sends HTTP/1.1 requests and raw bytes for tests, each call running its own Boost.Asio io_context
 * to completion on the calling thread. AsyncConnectThen chains resolve and connect, then hands
 * control to a continuation: HttpRequest writes a Beast request and reads the whole response, and
 * SendRawBytes writes arbitrary bytes and reads until the peer closes. Errors travel in a shared
 * error_code rather than exceptions, and one expiry set before connecting limits the stream's
 * connect, write and reads.
 */
#include "HeTest/HttpClient.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cctype>
#include <functional>
#include <limits>
#include <utility>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace HeTest
{
	namespace
	{
		// Header names are case-insensitive in HTTP; the unsigned char cast keeps tolower defined
		// for bytes above 127.
		bool EqualsNoCase(std::string_view A, std::string_view B)
		{
			if (A.size() != B.size())
			{
				return false;
			}
			for (size_t Index = 0; Index < A.size(); ++Index)
			{
				if (std::tolower(static_cast<unsigned char>(A[Index])) != std::tolower(static_cast<unsigned char>(B[Index])))
				{
					return false;
				}
			}
			return true;
		}

		/** Resolves Host, connects Stream to it, then calls OnConnected; a failed step is left in Failure
		 *  and OnConnected is not called. The work runs when the stream's io_context runs. */
		template <typename FOnConnected>
		void AsyncConnectThen(tcp::resolver& Resolver, beast::tcp_stream& Stream, const std::string& Host, int Port,
			beast::error_code& Failure, FOnConnected OnConnected)
		{
			// The handlers hold Stream and Failure by reference, so both must outlive the
			// io_context run; in both callers they are locals of the running function.
			Resolver.async_resolve(Host, std::to_string(Port),
				[&Stream, &Failure, OnConnected = std::move(OnConnected)](beast::error_code Ec, tcp::resolver::results_type Results) mutable
				{
					if (Ec)
					{
						Failure = Ec;
						return;
					}
					Stream.async_connect(Results,
						[&Failure, OnConnected = std::move(OnConnected)](beast::error_code ConnectEc, const tcp::endpoint&) mutable
						{
							if (ConnectEc)
							{
								Failure = ConnectEc;
								return;
							}
							OnConnected();
						});
				});
		}
	}

	// Returns the first match, or an empty string both when the header is absent and when its
	// value is empty; HasHeader tells those apart.
	std::string FHttpResponse::Header(std::string_view Name) const
	{
		for (const auto& [Key, Value] : Headers)
		{
			if (EqualsNoCase(Key, Name))
			{
				return Value;
			}
		}
		return {};
	}

	bool FHttpResponse::HasHeader(std::string_view Name) const
	{
		for (const auto& Entry : Headers)
		{
			if (EqualsNoCase(Entry.first, Name))
			{
				return true;
			}
		}
		return false;
	}

	bool SplitUrl(std::string_view Url, std::string& Host, int& Port, std::string& Target)
	{
		constexpr std::string_view Scheme = "http://";
		if (Url.substr(0, Scheme.size()) != Scheme)
		{
			return false;
		}
		std::string_view Rest = Url.substr(Scheme.size());
		const size_t Slash = Rest.find('/');
		std::string_view Authority = Rest.substr(0, Slash);
		Target = Slash == std::string_view::npos ? "/" : std::string(Rest.substr(Slash));
		Port = 80;
		if (!Authority.empty() && Authority.front() == '[')
		{
			const size_t Close = Authority.find(']');
			if (Close == std::string_view::npos)
			{
				return false;
			}
			Host = std::string(Authority.substr(1, Close - 1));
			Authority = Authority.substr(Close + 1);
			if (!Authority.empty())
			{
				if (Authority.front() != ':')
				{
					return false;
				}
				Port = std::atoi(std::string(Authority.substr(1)).c_str());
			}
		}
		else
		{
			const size_t Colon = Authority.rfind(':');
			Host = std::string(Authority.substr(0, Colon));
			if (Colon != std::string_view::npos)
			{
				Port = std::atoi(std::string(Authority.substr(Colon + 1)).c_str());
			}
		}
		return !Host.empty() && Port > 0 && Port < 65536;
	}

	// Caller headers go in as given; Host and a JSON Content-Type are added only when missing, and
	// Connection: close is always set so the server ends the exchange.
	FHttpResponse HttpRequest(std::string_view Method, std::string_view Url, std::string_view Body,
		const FHeaderList& Headers, std::chrono::milliseconds Timeout)
	{
		FHttpResponse Response;
		std::string Host, Target;
		int Port = 0;
		if (!SplitUrl(Url, Host, Port, Target))
		{
			Response.Error = "bad URL: " + std::string(Url);
			return Response;
		}

		http::request<http::string_body> Request;
		Request.method_string(std::string(Method));
		Request.target(Target);
		Request.version(11);
		bool bHasHost = false, bHasType = false;
		for (const auto& [Key, Value] : Headers)
		{
			bHasHost = bHasHost || EqualsNoCase(Key, "Host");
			bHasType = bHasType || EqualsNoCase(Key, "Content-Type");
			Request.insert(Key, Value);
		}
		if (!bHasHost)
		{
			// A host containing a colon is bracketed again, so ::1 with port 8080 becomes
			// [::1]:8080.
			const bool bV6 = Host.find(':') != std::string::npos;
			Request.set(http::field::host, (bV6 ? "[" + Host + "]" : Host) + ":" + std::to_string(Port));
		}
		if (!Body.empty() && !bHasType)
		{
			Request.set(http::field::content_type, "application/json");
		}
		Request.set(http::field::connection, "close");
		Request.body() = std::string(Body);
		// Content-Length is prepared for any body, and for POST or PUT even when the body is
		// empty.
		if (!Body.empty() || Method == "POST" || Method == "PUT")
		{
			Request.prepare_payload();
		}

		asio::io_context Context;
		beast::tcp_stream Stream(Context);
		tcp::resolver Resolver(Context);
		beast::flat_buffer Buffer;
		http::response_parser<http::string_body> Parser;
		// The body limit is lifted so large responses are read whole; headers are capped at 1 MiB.
		Parser.body_limit(std::numeric_limits<std::uint64_t>::max());
		Parser.header_limit(1024 * 1024);
		beast::error_code Failure;

		Stream.expires_after(Timeout);
		AsyncConnectThen(Resolver, Stream, Host, Port, Failure,
			[&]
			{
				http::async_write(Stream, Request,
					[&](beast::error_code WriteEc, size_t)
					{
						if (WriteEc)
						{
							Failure = WriteEc;
							return;
						}
						http::async_read(Stream, Buffer, Parser,
							[&](beast::error_code ReadEc, size_t)
							{
								Failure = ReadEc;
							});
					});
			});
		// run returns once no handler is pending: after the read finishes, or after a step stored
		// its error in Failure.
		Context.run();

		if (Failure)
		{
			// The stream's expiry is reported as the word timeout; other errors use their message.
			Response.Error = Failure == beast::error::timeout ? std::string("timeout") : Failure.message();
			return Response;
		}
		const auto& Message = Parser.get();
		Response.Status = static_cast<int>(Message.result_int());
		for (const auto& Field : Message)
		{
			Response.Headers.emplace_back(std::string(Field.name_string()), std::string(Field.value()));
		}
		Response.Body = Message.body();
		beast::error_code Ignored;
		Stream.socket().shutdown(tcp::socket::shutdown_both, Ignored);
		return Response;
	}

	// Returns whatever arrived before the peer closed, an error occurred or the time ran out, even
	// partial data. Error receives only a resolve or connect failure; write and read errors,
	// including a timeout while reading, leave it empty.
	std::string SendRawBytes(std::string_view Host, int Port, std::string_view Bytes,
		std::chrono::milliseconds Timeout, std::string* Error)
	{
		asio::io_context Context;
		beast::tcp_stream Stream(Context);
		tcp::resolver Resolver(Context);
		std::string Received;
		char Chunk[4096];
		beast::error_code Failure;
		std::function<void()> ReadMore;
		// ReadMore arms another read after each chunk, so the loop ends at the first read error,
		// where end of file counts as one.
		ReadMore = [&]
		{
			Stream.async_read_some(asio::buffer(Chunk),
				[&](beast::error_code Ec, size_t Count)
				{
					Received.append(Chunk, Count);
					if (!Ec)
					{
						ReadMore();
					}
				});
		};

		Stream.expires_after(Timeout);
		AsyncConnectThen(Resolver, Stream, std::string(Host), Port, Failure,
			[&]
			{
				asio::async_write(Stream, asio::buffer(Bytes.data(), Bytes.size()),
					[&](beast::error_code, size_t)
					{
						// Read even when the write failed: the server may have answered and closed.
						ReadMore();
					});
			});
		Context.run();
		if (Error)
		{
			*Error = Failure ? Failure.message() : std::string();
		}
		return Received;
	}
}
