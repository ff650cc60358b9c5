// Tests of the end-to-end support library itself: project copies, .uproject edits, URL
// splitting, line search and the HTTP client against a scripted local server.
#include "HeTest/HeTestSupport.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

namespace fs = std::filesystem;
using namespace HeTest;

namespace
{
	void WriteText(const fs::path& File, const std::string& Text)
	{
		fs::create_directories(File.parent_path());
		std::ofstream(File, std::ios::binary) << Text;
	}

	std::string ReadText(const fs::path& File)
	{
		std::ifstream In(File, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(In), {});
	}

	// A source project whose plug-in folder is a symbolic link, like Projects/Demo in the repository.
	struct FLinkedSource
	{
		FTempDir Temp{"he-support-src"};
		fs::path Project = Temp.Path() / "Sample";
		fs::path PluginSource = Temp.Path() / "PluginRepo" / "Tool";

		FLinkedSource()
		{
			WriteText(Project / "Sample.uproject",
				"{\n\t\"FileVersion\": 3,\n\t\"Plugins\": [\n\t\t{ \"Name\": \"Tool\", \"Enabled\": true },\n"
				"\t\t{ \"Name\": \"Other\", \"Enabled\": true }\n\t]\n}\n");
			WriteText(PluginSource / "Tool.uplugin", "{}");
			WriteText(PluginSource / "Resources" / "script.py", "print('hi')\n");
			WriteText(Project / "Saved" / "old.log", "stale");
			WriteText(Project / "Intermediate" / "x.bin", "stale");
			WriteText(Project / "Config" / "DefaultEngine.ini", "[Core]\n");
			fs::create_directories(Project / "Plugins");
			fs::create_directory_symlink(PluginSource, Project / "Plugins" / "Tool");
		}
	};
}

TEST(TestProject, CopyFollowsLinksAndLeavesRunStateBehind)
{
	FLinkedSource Source;
	FTestProject Copy(Source.Project);

	EXPECT_EQ(Copy.Name(), "Sample");
	EXPECT_EQ(Copy.Dir().filename(), "Sample");
	const fs::path CopiedPlugin = Copy.Dir() / "Plugins" / "Tool";
	ASSERT_TRUE(fs::is_directory(CopiedPlugin));
	EXPECT_FALSE(fs::is_symlink(CopiedPlugin)) << "the copy must hold real files";
	EXPECT_EQ(ReadText(CopiedPlugin / "Resources" / "script.py"), "print('hi')\n");
	EXPECT_TRUE(fs::exists(Copy.Dir() / "Config" / "DefaultEngine.ini"));
	EXPECT_FALSE(fs::exists(Copy.Dir() / "Saved"));
	EXPECT_FALSE(fs::exists(Copy.Dir() / "Intermediate"));

	// Changing the copy leaves the source alone.
	ASSERT_TRUE(Copy.WriteFile("Plugins/Tool/Resources/script.py", "changed"));
	EXPECT_EQ(ReadText(Source.PluginSource / "Resources" / "script.py"), "print('hi')\n");
}

TEST(TestProject, TempFolderIsRemovedWithTheCopy)
{
	FLinkedSource Source;
	fs::path Dir;
	{
		FTestProject Copy(Source.Project);
		Dir = Copy.Dir();
		ASSERT_TRUE(fs::exists(Dir));
	}
	EXPECT_FALSE(fs::exists(Dir));
	EXPECT_TRUE(fs::exists(Source.PluginSource / "Tool.uplugin")) << "removing the copy must not follow links back";
}

TEST(TestProject, SetPluginEnabledEditsOrAddsTheEntry)
{
	FLinkedSource Source;
	FTestProject Copy(Source.Project);

	struct FCase { const char* Plugin; bool bEnabled; };
	const FCase Cases[] = { {"Tool", false}, {"Missing", true}, {"Tool", true}, {"Missing", false} };
	for (const FCase& Case : Cases)
	{
		ASSERT_TRUE(Copy.SetPluginEnabled(Case.Plugin, Case.bEnabled));
		const boost::json::value Doc = boost::json::parse(Copy.ReadFile("Sample.uproject"));
		const boost::json::array& Plugins = Doc.at("Plugins").as_array();
		int Matches = 0;
		for (const boost::json::value& Entry : Plugins)
		{
			if (Entry.at("Name").as_string() == Case.Plugin)
			{
				++Matches;
				EXPECT_EQ(Entry.at("Enabled").as_bool(), Case.bEnabled) << Case.Plugin;
			}
		}
		EXPECT_EQ(Matches, 1) << Case.Plugin;
		EXPECT_EQ(Doc.at("FileVersion").as_int64(), 3);
		// Order of the existing entries is kept, new ones go last.
		EXPECT_EQ(Plugins.at(0).at("Name").as_string(), "Tool");
		EXPECT_EQ(Plugins.at(1).at("Name").as_string(), "Other");
	}
}

TEST(TestProject, SetPluginEnabledRefusesABrokenDescriptor)
{
	FLinkedSource Source;
	FTestProject Copy(Source.Project);
	ASSERT_TRUE(Copy.WriteFile("Sample.uproject", "{ not json"));
	EXPECT_FALSE(Copy.SetPluginEnabled("Tool", true));
	EXPECT_EQ(Copy.ReadFile("Sample.uproject"), "{ not json");
}

TEST(HttpClient, SplitUrl)
{
	struct FCase { const char* Url; bool bOk; const char* Host; int Port; const char* Target; };
	const FCase Cases[] = {
		{"http://127.0.0.1:30010/trelvik/status", true, "127.0.0.1", 30010, "/trelvik/status"},
		{"http://127.0.0.1:4312", true, "127.0.0.1", 4312, "/"},
		{"http://localhost/a?b=c", true, "localhost", 80, "/a?b=c"},
		{"http://[::1]:8080/x", true, "::1", 8080, "/x"},
		{"https://127.0.0.1/", false, "", 0, ""},
		{"http://:80/", false, "", 0, ""},
		{"http://host:0/", false, "", 0, ""},
		{"http://host:70000/", false, "", 0, ""},
	};
	for (const FCase& Case : Cases)
	{
		std::string Host, Target;
		int Port = 0;
		EXPECT_EQ(SplitUrl(Case.Url, Host, Port, Target), Case.bOk) << Case.Url;
		if (Case.bOk)
		{
			EXPECT_EQ(Host, Case.Host) << Case.Url;
			EXPECT_EQ(Port, Case.Port) << Case.Url;
			EXPECT_EQ(Target, Case.Target) << Case.Url;
		}
	}
}

TEST(HttpClient, ReadsAChunkedReplyAndSendsTheBody)
{
	namespace asio = boost::asio;
	asio::io_context Context;
	asio::ip::tcp::acceptor Acceptor(Context, {asio::ip::make_address("127.0.0.1"), 0});
	const int Port = Acceptor.local_endpoint().port();
	std::string SeenRequest;
	std::thread Server([&]
	{
		asio::ip::tcp::socket Socket(Context);
		Acceptor.accept(Socket);
		std::string Data;
		boost::system::error_code Ec;
		asio::read_until(Socket, asio::dynamic_buffer(Data), "\r\n\r\n", Ec);
		while (Data.find("{\"a\":1}") == std::string::npos && !Ec)
		{
			char Chunk[256];
			const size_t Count = Socket.read_some(asio::buffer(Chunk), Ec);
			Data.append(Chunk, Count);
		}
		SeenRequest = Data;
		const std::string Reply =
			"HTTP/1.1 201 Created\r\nContent-Type: application/json\r\nX-Test: yes\r\n"
			"Transfer-Encoding: chunked\r\n\r\n5\r\n{\"ok\"\r\n6\r\n:true}\r\n0\r\n\r\n";
		asio::write(Socket, asio::buffer(Reply), Ec);
	});

	const FHttpResponse Reply = HttpPost("http://127.0.0.1:" + std::to_string(Port) + "/p?q=1", "{\"a\":1}");
	Server.join();
	EXPECT_TRUE(Reply.Error.empty()) << Reply.Error;
	EXPECT_EQ(Reply.Status, 201);
	EXPECT_EQ(Reply.Body, "{\"ok\":true}");
	EXPECT_EQ(Reply.Header("content-type"), "application/json");
	EXPECT_EQ(Reply.Header("X-TEST"), "yes");
	EXPECT_FALSE(Reply.HasHeader("X-Missing"));
	EXPECT_NE(SeenRequest.find("POST /p?q=1 HTTP/1.1\r\n"), std::string::npos) << SeenRequest;
	EXPECT_NE(SeenRequest.find("Content-Length: 7\r\n"), std::string::npos) << SeenRequest;
	EXPECT_NE(SeenRequest.find("Host: 127.0.0.1:" + std::to_string(Port)), std::string::npos) << SeenRequest;
}

TEST(HttpClient, RefusedConnectionIsAnErrorNotAStatus)
{
	// Bind a port and close it again, so nothing listens there.
	int Port = 0;
	{
		boost::asio::io_context Context;
		boost::asio::ip::tcp::acceptor Acceptor(Context, {boost::asio::ip::make_address("127.0.0.1"), 0});
		Port = Acceptor.local_endpoint().port();
	}
	const FHttpResponse Reply = HttpGet("http://127.0.0.1:" + std::to_string(Port) + "/");
	EXPECT_EQ(Reply.Status, 0);
	EXPECT_FALSE(Reply.Error.empty());
}

TEST(Lines, FindAndOrder)
{
	const std::vector<std::string> Lines = {"LogInit: start", "LogTrelvik: a", "LogHttp: b", "LogTrelvik: c"};
	EXPECT_EQ(FindLine(Lines, "LogTrelvik"), 1u);
	EXPECT_EQ(FindLine(Lines, "LogTrelvik", 2), 3u);
	EXPECT_EQ(FindLine(Lines, "absent"), std::string::npos);
	EXPECT_TRUE(ContainsInOrder(Lines, {"start", ": a", ": c"}));
	EXPECT_FALSE(ContainsInOrder(Lines, {": c", ": a"}));
	EXPECT_FALSE(ContainsInOrder(Lines, {": a", ": a"})) << "one line cannot match two needles";
}
