// Pure rules of the HTTP wire layer: how request targets and query strings are
// decoded, the JSON error body, the methods served. Standard types only, so the
// rules can be tested on their own.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace UE::HttpServer::Wire
{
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
