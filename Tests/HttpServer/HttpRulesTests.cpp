// The pure rules of the socket layer: decoding of targets and query strings, the error body.
#include "HttpWireRules.h"

#include <gtest/gtest.h>

using namespace UE::HttpServer::Wire;

// Table-driven test of SplitTarget; each row gives the expected verdict and, for accepted targets,
// the expected path and query.
TEST(HttpWireRules, SplitsAndDecodesTargets)
{
	struct FCase
	{
		const char* Target;
		bool bOk;
		const char* Path;
		const char* Query;
	};
	// A "+" in the path stays literal and %2F decodes to a slash. A truncated or non-hex escape,
	// an escaped zero byte, a fragment, "*", an absolute URL and an empty target are all refused.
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
		// A wrong verdict stops the test here, so Path and Query are compared only for targets the
		// case accepts.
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
	// In queries "+" decodes to a space, unlike in paths. A key without "=" gets an empty value,
	// and the empty segment between "&&" adds no pair. Escaped "=" and "&" stay inside their key
	// or value.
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

TEST(HttpWireRules, ErrorBodyIsEscapedJson)
{
	EXPECT_EQ(MakeErrorBody("code", "a \"quoted\" \\ line\nnext\x01"),
		"{\"errorCode\":\"code\",\"errorMessage\":\"a \\\"quoted\\\" \\\\ line\\nnext\\u0001\"}");
}
