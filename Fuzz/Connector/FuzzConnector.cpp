// Fuzz target: request bodies to every POST route of the connector, through the real handlers.
//
// Start-up is the program's own: a copy of Projects/Demo is opened as headless-editor opens it (the
// plug-in found where the build installed it, Python initialised, the project's assets scanned),
// and the router of port 30010 listens on a free loopback port. Each input is one request:
//
//     <route path>\n<body bytes>
//
// The first line picks the route: a POST route's path, or any other text, which picks one of them
// by its bytes, so every input reaches a handler (the component library route, which reads no body,
// is posted once at start-up instead). The request goes over a kept-alive HTTP
// connection while this thread pumps the game thread, as the program's main loop does. Every
// connector route answers 200 with one compact JSON object, errors included; the MCP route answers
// a JSON-RPC object or an empty 202 (a notification). Anything else, or no answer, is a finding.
#include "HeadlessEngineGlue.h"
#include "ProgramOptions.h"
#include "TrelvikRoutes.h"

#include "Framework/Application/SlateApplication.h"
#include "Headless/GameThreadQueue.h"
#include "Headless/LogControl.h"
#include "HttpServerConstants.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace
{
	namespace fs = std::filesystem;

	constexpr const char* McpRoute = "/trelvik/mcp";

	// This route never reads its body and takes seconds (every component class of the editor, then
	// a script): it is posted once, at start-up, and inputs that pick it go no further.
	constexpr const char* BodilessRoute = "/trelvik/components/library/enrich";

	[[noreturn]] void Fail(const std::string& What)
	{
		std::fprintf(stderr, "FuzzConnector: %s\n", What.c_str());
		std::fflush(stderr);
		std::abort();
	}

	struct FReply
	{
		int Status = 0;
		std::string Body;
	};

	/** One kept-alive HTTP/1.1 connection to the listener; reconnects when the server closed it. */
	class FClient
	{
	public:
		explicit FClient(int InPort) : Port(InPort) {}
		~FClient() { Close(); }

		FReply Post(const std::string& Path, std::string_view Body)
		{
			std::string Request = "POST " + Path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
				"Content-Length: " + std::to_string(Body.size()) + "\r\n\r\n";
			Request.append(Body.data(), Body.size());
			for (int Attempt = 0; Attempt < 2; ++Attempt)
			{
				if (Socket < 0)
				{
					Connect();
				}
				FReply Reply;
				if (Send(Request) && Receive(Reply))
				{
					return Reply;
				}
				Close(); // the server closed a kept-alive connection: one fresh try
			}
			Fail("no answer to POST " + Path);
		}

	private:
		void Connect()
		{
			Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
			sockaddr_in Address{};
			Address.sin_family = AF_INET;
			Address.sin_port = htons(static_cast<uint16_t>(Port));
			Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
			if (Socket < 0 || ::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) != 0)
			{
				Fail("cannot connect to the listener");
			}
			const int One = 1;
			::setsockopt(Socket, IPPROTO_TCP, TCP_NODELAY, &One, sizeof(One));
			Buffer.clear();
		}

		void Close()
		{
			if (Socket >= 0)
			{
				::close(Socket);
				Socket = -1;
			}
		}

		/** Writes the whole request, pumping the game thread meanwhile (the server reads on its own threads). */
		bool Send(const std::string& Request)
		{
			size_t Sent = 0;
			while (Sent < Request.size())
			{
				const ssize_t Count = ::send(Socket, Request.data() + Sent, Request.size() - Sent, MSG_NOSIGNAL | MSG_DONTWAIT);
				if (Count > 0)
				{
					Sent += static_cast<size_t>(Count);
					continue;
				}
				if (Count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
				{
					Pump();
					continue;
				}
				return false;
			}
			return true;
		}

		/** Pumps the game thread until a whole response (Content-Length framed) has arrived. */
		bool Receive(FReply& Out)
		{
			const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
			while (std::chrono::steady_clock::now() < Deadline)
			{
				if (TakeResponse(Out))
				{
					return true;
				}
				Pump();
				pollfd Fd{Socket, POLLIN, 0};
				if (::poll(&Fd, 1, 0) > 0)
				{
					char Chunk[65536];
					const ssize_t Count = ::recv(Socket, Chunk, sizeof(Chunk), 0);
					if (Count <= 0)
					{
						return false;
					}
					Buffer.append(Chunk, static_cast<size_t>(Count));
				}
			}
			Fail("a request got no answer within a minute");
		}

		bool TakeResponse(FReply& Out)
		{
			const size_t HeaderEnd = Buffer.find("\r\n\r\n");
			if (HeaderEnd == std::string::npos)
			{
				return false;
			}
			const std::string Head = Buffer.substr(0, HeaderEnd);
			if (Head.rfind("HTTP/1.1 ", 0) != 0 || Head.size() < 12)
			{
				Fail("not an HTTP response: " + Head.substr(0, 80));
			}
			size_t Length = 0;
			std::string Lower = Head;
			for (char& C : Lower)
			{
				C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
			}
			const size_t LengthAt = Lower.find("\r\ncontent-length:");
			if (LengthAt != std::string::npos)
			{
				Length = std::strtoull(Head.c_str() + LengthAt + 17, nullptr, 10);
			}
			if (Buffer.size() < HeaderEnd + 4 + Length)
			{
				return false;
			}
			Out.Status = std::atoi(Head.c_str() + 9);
			Out.Body = Buffer.substr(HeaderEnd + 4, Length);
			Buffer.erase(0, HeaderEnd + 4 + Length);
			return true;
		}

		static void Pump()
		{
			FGameThreadQueue::Get().WaitAndRunPending(0.0005);
			if (FSlateApplication::IsInitialized())
			{
				FSlateApplication::Get().Tick();
			}
		}

		int Port;
		int Socket = -1;
		std::string Buffer;
	};

	struct FFuzzState
	{
		fs::path ProjectDir;
		HeadlessEditor::FProgramOptions Options;
		std::unique_ptr<HeadlessEditor::FHeadlessEngine> Engine;
		std::unique_ptr<FClient> Client;
		std::vector<std::string> Routes;
	};

	FFuzzState* GState = nullptr;

	bool IsCompactJsonObject(const std::string& Body)
	{
		return Body.size() >= 2 && Body.front() == '{' && Body.back() == '}' && Body.find('\n') == std::string::npos;
	}
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
	GState = new FFuzzState();

	// A copy of the demo project, as a user makes one: its link to the plug-in's sources breaks, and
	// the plug-in comes from where the build installed it.
	const fs::path Source = fs::path(HE_SOURCE_DIR) / "Projects" / "Demo";
	GState->ProjectDir = fs::temp_directory_path() / ("fuzz-connector-" + std::to_string(::getpid())) / "Demo";
	fs::remove_all(GState->ProjectDir.parent_path());
	fs::create_directories(GState->ProjectDir.parent_path());
	fs::copy(Source, GState->ProjectDir, fs::copy_options::recursive | fs::copy_options::copy_symlinks);

	std::atexit([]()
	{
		std::error_code Ignored;
		fs::remove_all(GState->ProjectDir.parent_path(), Ignored);
	});

	GState->Options.Project = GState->ProjectDir.string();
	GState->Options.PortRemaps.push_back({30010, 0});
	std::string UprojectFile;
	std::string Error;
	if (!HeadlessEditor::ResolveProjectFile(GState->Options.Project, UprojectFile, Error))
	{
		Fail(Error);
	}
	GState->Engine = std::make_unique<HeadlessEditor::FHeadlessEngine>(GState->Options, UprojectFile);
	if (GState->Engine->Start(Error) != HeadlessEditor::ExitClean)
	{
		Fail("start-up failed: " + Error);
	}
	const std::string BaseUrl = GState->Engine->ReadyFileContent();
	const size_t PortAt = BaseUrl.rfind(':');
	if (BaseUrl == "none" || PortAt == std::string::npos)
	{
		Fail("the router of port 30010 does not listen");
	}
	GState->Client = std::make_unique<FClient>(std::atoi(BaseUrl.c_str() + PortAt + 1));

	for (const FTrelvikRoute& Route : GetTrelvikRouteTable())
	{
		if (Route.Verb == EHttpServerRequestVerbs::VERB_POST)
		{
			GState->Routes.push_back(TCHAR_TO_UTF8(Route.Path));
		}
	}
	GState->Routes.push_back(McpRoute);

	// The engine's log lines would drown the fuzzer's own output.
	FHeadlessLog::SetStdErrEnabled(false);

	const FReply Library = GState->Client->Post(BodilessRoute, "{}");
	if (Library.Status != 200 || !IsCompactJsonObject(Library.Body) || Library.Body.find("\"classCount\"") == std::string::npos)
	{
		Fail(std::string(BodilessRoute) + " answered " + std::to_string(Library.Status) + " with: " + Library.Body.substr(0, 200));
	}
	std::fprintf(stderr, "FuzzConnector: %zu POST routes on %s, project %s\n", GState->Routes.size(), BaseUrl.c_str(),
		GState->ProjectDir.c_str());
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	const std::string_view Input(reinterpret_cast<const char*>(Data), Size);
	const size_t LineEnd = Input.find('\n');
	const std::string_view Selector = Input.substr(0, LineEnd);
	const std::string_view Body = LineEnd == std::string_view::npos ? std::string_view() : Input.substr(LineEnd + 1);

	const std::vector<std::string>& Routes = GState->Routes;
	std::string Route;
	for (const std::string& Candidate : Routes)
	{
		if (Selector == Candidate)
		{
			Route = Candidate;
			break;
		}
	}
	if (Route.empty())
	{
		size_t Sum = 0;
		for (const char C : Selector)
		{
			Sum += static_cast<unsigned char>(C);
		}
		Route = Routes[Sum % Routes.size()];
	}

	if (Route == BodilessRoute)
	{
		return 0;
	}
	const FReply Reply = GState->Client->Post(Route, Body);
	if (Route == McpRoute)
	{
		const bool bNotification = Reply.Status == 202 && Reply.Body.empty();
		const bool bAnswer = Reply.Status == 200 && !Reply.Body.empty() && Reply.Body.front() == '{' && Reply.Body.back() == '}';
		if (!bNotification && !bAnswer)
		{
			Fail("MCP answered " + std::to_string(Reply.Status) + " with: " + Reply.Body.substr(0, 200));
		}
		return 0;
	}
	if (Reply.Status != 200 || !IsCompactJsonObject(Reply.Body))
	{
		Fail(Route + " answered " + std::to_string(Reply.Status) + " with: " + Reply.Body.substr(0, 200));
	}
	return 0;
}
