// Test support: a request to the served editor and its reply as one comparable value, so a test
// states the expected status and body together and a failure prints both.
#pragma once

#include "HeTest/HeadlessProcess.h"
#include "HeTest/HttpClient.h"

#include <ostream>
#include <string>

namespace HeTest
{
	/** The editor's reply to a request: status and body (the client's error text when Status is 0). */
	struct FExchange
	{
		int Status;
		std::string Body;
		bool operator==(const FExchange&) const = default;
	};

	/** Printed as "STATUS BODY" for compact failure messages. */
	inline std::ostream& operator<<(std::ostream& Stream, const FExchange& Exchange)
	{
		return Stream << Exchange.Status << " " << Exchange.Body;
	}

	inline FExchange ToExchange(const FHttpResponse& Reply)
	{
		return {Reply.Status, Reply.Status ? Reply.Body : Reply.Error};
	}

	/** GET Path (with its query) from the editor. */
	inline FExchange Get(const FHeadlessProcess& Editor, const std::string& Path)
	{
		return ToExchange(HttpGet(Editor.Url(Path)));
	}

	/** POST Body to Path of the editor. */
	inline FExchange Post(const FHeadlessProcess& Editor, const std::string& Path, const std::string& Body,
		const FHeaderList& Headers = {})
	{
		return ToExchange(HttpPost(Editor.Url(Path), Body, Headers));
	}
}
