// Pure rules of the HTTP wire layer: which hosts and origins are let in, how
// request targets and query strings are decoded, the JSON error body. Standard
// types only, so the rules can be tested on their own.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace UE::HttpServer::Wire
{
	/** True when Origin is http(s)://localhost, http(s)://127.0.0.1 or http(s)://[::1], with an optional port. */
	bool IsLoopbackOrigin(std::string_view Origin);

	/**
	 * True when Host (the request's Host header, "name[:port]" or "[v6][:port]") names localhost,
	 * 127.0.0.1, [::1], the address the server was bound to (unless that is an unspecified address
	 * such as 0.0.0.0 or ::) or one of ExtraAllowedHosts (names compared ignoring case).
	 */
	bool IsAllowedHost(std::string_view Host, std::string_view BindAddress, const std::vector<std::string>& ExtraAllowedHosts);

	/** Percent-decodes In. Fails on a malformed escape or a decoded zero byte. '+' becomes a space only when asked. */
	bool PercentDecode(std::string_view In, bool bPlusIsSpace, std::string& Out);

	/**
	 * Splits an origin-form request target ("/path?query") into the percent-decoded path and the
	 * raw query. Fails on anything else (absolute-form, "*", a path not starting with '/', bad escapes).
	 */
	bool SplitTarget(std::string_view Target, std::string& OutPath, std::string& OutRawQuery);

	/**
	 * Parses "a=1&b=x%20y&flag" into decoded pairs, in order ('+' is a space; a key without '=' gets
	 * an empty value; empty pieces are skipped). Fails on a malformed escape.
	 */
	bool ParseQuery(std::string_view RawQuery, std::vector<std::pair<std::string, std::string>>& Out);

	/** {"errorCode":"...","errorMessage":"..."} with JSON escaping. */
	std::string MakeErrorBody(std::string_view ErrorCode, std::string_view ErrorMessage);

	/** True for the request methods the server serves: GET, POST, PUT, PATCH, DELETE, OPTIONS. */
	bool IsServedMethod(std::string_view Method);
}
