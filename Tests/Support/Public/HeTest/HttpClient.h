// Test support: a small blocking HTTP/1.1 client for end-to-end tests.
//
// One connection per request ("Connection: close"), a timeout over the whole exchange, and no
// exceptions: failures to connect, send or read come back in FHttpResponse::Error with Status 0.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HeTest
{
	using FHeaderList = std::vector<std::pair<std::string, std::string>>;

	struct FHttpResponse
	{
		/** HTTP status code; 0 when no response was read (see Error). */
		int Status = 0;
		/** Empty on success; else what went wrong (connect refused, timeout, bad URL...). */
		std::string Error;
		/** Response headers in the order received. */
		FHeaderList Headers;
		/** The body bytes as received (UTF-8 for the plug-in's JSON replies). */
		std::string Body;

		/** The first header of that name (compared without case), empty when absent. */
		std::string Header(std::string_view Name) const;
		bool HasHeader(std::string_view Name) const;
	};

	/** Sends one request. Url is "http://host:port/path?query". A "Host" header is added unless
	 *  given; a body without a "Content-Type" header is sent as "application/json". */
	FHttpResponse HttpRequest(std::string_view Method, std::string_view Url, std::string_view Body = {},
		const FHeaderList& Headers = {}, std::chrono::milliseconds Timeout = std::chrono::seconds(120));

	inline FHttpResponse HttpGet(std::string_view Url, const FHeaderList& Headers = {},
		std::chrono::milliseconds Timeout = std::chrono::seconds(120))
	{
		return HttpRequest("GET", Url, {}, Headers, Timeout);
	}

	inline FHttpResponse HttpPost(std::string_view Url, std::string_view Body, const FHeaderList& Headers = {},
		std::chrono::milliseconds Timeout = std::chrono::seconds(120))
	{
		return HttpRequest("POST", Url, Body, Headers, Timeout);
	}

	/** Writes Bytes as they are to host:port (no framing added), then reads until the server
	 *  closes the connection or the timeout passes, and returns what was read. For tests of
	 *  malformed or partial requests. Error is set when the connection could not be made. */
	std::string SendRawBytes(std::string_view Host, int Port, std::string_view Bytes,
		std::chrono::milliseconds Timeout = std::chrono::seconds(10), std::string* Error = nullptr);

	/** Splits "http://host:port/path" into its parts; false when it is not such a URL. */
	bool SplitUrl(std::string_view Url, std::string& Host, int& Port, std::string& Target);
}
