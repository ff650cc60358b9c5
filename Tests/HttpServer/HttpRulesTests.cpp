// The pure rules of the socket layer: decoding of targets and query strings, and which Host and
// Origin values count as local.
#include "HttpWireRules.h"

#include <gtest/gtest.h>

using namespace UE::HttpServer::Wire;

TEST(HttpWireRules, SplitsAndDecodesTargets)
{
	struct FCase
	{
		const char* Target;
		bool bOk;
		const char* Path;
		const char* Query;
	};
	const FCase Cases[] = {
		{"/a/b", true, "/a/b", ""},
		{"/a%20b/c?x=1&y", true, "/a b/c", "x=1&y"},
		{"/a+b", true, "/a+b", ""},
		{"/%E2%82%AC", true, "/\xE2\x82\xAC", ""},
		{"/?", true, "/", ""},
		{"/a%2Fb", true, "/a/b", ""},
		{"/a%", false, "", ""},
		{"/a%4", false, "", ""},
		{"/a%4g", false, "", ""},
		{"/a%00b", false, "", ""},
		{"/a#frag", false, "", ""},
		{"*", false, "", ""},
		{"http://host/a", false, "", ""},
		{"", false, "", ""},
	};
	for (const FCase& Case : Cases)
	{
		std::string Path;
		std::string Query;
		ASSERT_EQ(SplitTarget(Case.Target, Path, Query), Case.bOk) << Case.Target;
		if (Case.bOk)
		{
			EXPECT_EQ(Path, Case.Path) << Case.Target;
			EXPECT_EQ(Query, Case.Query) << Case.Target;
		}
	}
}

TEST(HttpWireRules, ParsesQueryStrings)
{
	using FPairs = std::vector<std::pair<std::string, std::string>>;
	struct FCase
	{
		const char* Query;
		bool bOk;
		FPairs Pairs;
	};
	const FCase Cases[] = {
		{"", true, {}},
		{"a=1", true, {{"a", "1"}}},
		{"a=1&b=x%20y&c=a+b", true, {{"a", "1"}, {"b", "x y"}, {"c", "a b"}}},
		{"flag&&empty=&=v", true, {{"flag", ""}, {"empty", ""}, {"", "v"}}},
		{"k%3D=v%26w", true, {{"k=", "v&w"}}},
		{"a=%zz", false, {}},
		{"a=%00", false, {}},
	};
	for (const FCase& Case : Cases)
	{
		FPairs Pairs;
		ASSERT_EQ(ParseQuery(Case.Query, Pairs), Case.bOk) << Case.Query;
		if (Case.bOk)
		{
			EXPECT_EQ(Pairs, Case.Pairs) << Case.Query;
		}
	}
}

TEST(HttpWireRules, LoopbackOrigins)
{
	const std::pair<const char*, bool> Cases[] = {
		{"http://localhost", true},
		{"http://localhost:30010", true},
		{"https://127.0.0.1", true},
		{"https://[::1]:443", true},
		{"HTTPS://LOCALHOST", true},
		{"http://localhost:", false},
		{"http://localhost:99999999", false},
		{"http://localhost/", false},
		{"http://localhost.evil", false},
		{"http://evil/localhost", false},
		{"http://127.0.0.2", false},
		{"http://[::2]", false},
		{"http://[::1", false},
		{"ws://localhost", false},
		{"null", false},
		{"", false},
		{"http://", false},
	};
	for (const auto& [Origin, bLoopback] : Cases)
	{
		EXPECT_EQ(IsLoopbackOrigin(Origin), bLoopback) << Origin;
	}
}

TEST(HttpWireRules, AllowedHosts)
{
	struct FCase
	{
		const char* Host;
		const char* Bind;
		std::vector<std::string> Extra;
		bool bAllowed;
	};
	const FCase Cases[] = {
		{"localhost:30010", "127.0.0.1", {}, true},
		{"127.0.0.1", "127.0.0.1", {}, true},
		{"[::1]:1", "127.0.0.1", {}, true},
		{"::1", "127.0.0.1", {}, false},
		{"10.0.0.5:30010", "10.0.0.5", {}, true},
		{"10.0.0.5:30010", "127.0.0.1", {}, false},
		{"[fe80::1]:80", "fe80::1", {}, true},
		{"0.0.0.0:30010", "0.0.0.0", {}, false},
		{"[::]", "::", {}, false},
		{"My-PC:30010", "0.0.0.0", {"my-pc"}, true},
		{"other-pc", "0.0.0.0", {"my-pc"}, false},
		{"", "127.0.0.1", {}, false},
		{":30010", "127.0.0.1", {}, false},
		{"localhost:abc", "127.0.0.1", {}, false},
		{"localhost:30010:1", "127.0.0.1", {}, false},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(IsAllowedHost(Case.Host, Case.Bind, Case.Extra), Case.bAllowed) << Case.Host << " bound to " << Case.Bind;
	}
}

TEST(HttpWireRules, ErrorBodyIsEscapedJson)
{
	EXPECT_EQ(MakeErrorBody("code", "a \"quoted\" \\ line\nnext\x01"),
		"{\"errorCode\":\"code\",\"errorMessage\":\"a \\\"quoted\\\" \\\\ line\\nnext\\u0001\"}");
}
