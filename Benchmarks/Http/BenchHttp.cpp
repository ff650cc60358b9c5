// Throughput and latency of the HTTP server against nginx as the yardstick.
//
// The program hosts a router itself (route GET /bench answering a ~400-byte JSON object from its
// handler on the game thread, which this program's main thread pumps), starts nginx with a
// private configuration serving the same bytes as a static file on loopback (one worker, no
// access log), and runs wrk against both in alternating rounds. It prints each round, the median
// of the rounds of each side, and a "ratio" line of the medians (ours / nginx).
//
//   BenchHttp [--seconds 5] [--rounds 3] [--connections 64] [--wrk-threads 2]   (other arguments are ignored)
#include "CoreMinimal.h"
#include "Headless/GameThreadQueue.h"
#include "Headless/HttpServerConfig.h"
#include "HttpServerModule.h"
#include "HttpServerRequest.h"
#include "HttpServerResponse.h"
#include "IHttpRouter.h"
#include "Modules/ModuleManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace
{
	// Both servers answer with exactly these bytes; AnswersTheBody checks that an answer ends with
	// them.
	const char* const JsonBody =
		"{\"name\":\"BP_BenchActor\",\"path\":\"/Game/Bench/BP_BenchActor.BP_BenchActor\",\"parentClass\":\"/Script/Engine.Actor\","
		"\"variables\":[{\"name\":\"Health\",\"type\":\"float\",\"default\":\"100.0\"},{\"name\":\"Speed\",\"type\":\"float\",\"default\":\"600.0\"},"
		"{\"name\":\"bIsActive\",\"type\":\"bool\",\"default\":\"true\"}],\"components\":[\"DefaultSceneRoot\",\"StaticMesh\",\"Arrow\"],"
		"\"graphs\":[\"EventGraph\",\"UserConstructionScript\"],\"activeGraph\":\"EventGraph\",\"success\":true}";

	// Defaults used when the command line does not set a value; every value given there is raised
	// to at least 1.
	struct FOptions
	{
		int Seconds = 5;
		int Rounds = 3;
		int Connections = 64;
		int WrkThreads = 2;
	};

	// Figures from one wrk run; bOk is set only when a Requests/sec line was found, and Errors
	// adds non-2xx answers to every kind of socket error.
	struct FRound
	{
		double RequestsPerSecond = 0.0;
		double P50Ms = 0.0;
		double P99Ms = 0.0;
		long long Errors = 0;
		bool bOk = false;
	};

	// The port field stays zero from value initialisation, so bind lets the kernel choose a free
	// loopback port, which getsockname reads back before the socket is closed.
	int FreePort()
	{
		const int Socket = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in Address{};
		Address.sin_family = AF_INET;
		Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address));
		socklen_t Length = sizeof(Address);
		getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length);
		close(Socket);
		return ntohs(Address.sin_port);
	}

	/** One GET over a fresh connection; returns the raw answer (empty when nothing came). */
	std::string RawGet(int Port, const char* Path)
	{
		const int Socket = socket(AF_INET, SOCK_STREAM, 0);
		sockaddr_in Address{};
		Address.sin_family = AF_INET;
		Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		Address.sin_port = htons(static_cast<uint16_t>(Port));
		// Stays empty when connect or send fails, or when no bytes arrive.
		std::string Answer;
		if (connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0)
		{
			// Connection: close makes the server close after its reply, which lets the recv loop
			// end on a zero-byte read.
			const std::string Request = std::string("GET ") + Path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
			if (send(Socket, Request.data(), Request.size(), 0) == static_cast<ssize_t>(Request.size()))
			{
				char Buffer[4096];
				ssize_t Read;
				while ((Read = recv(Socket, Buffer, sizeof(Buffer), 0)) > 0)
				{
					Answer.append(Buffer, static_cast<size_t>(Read));
				}
			}
		}
		close(Socket);
		return Answer;
	}

	bool AnswersTheBody(const std::string& Answer)
	{
		// The prefix test requires the status line to begin with HTTP/1.1 200, and the answer must
		// end with the body exactly; the headers in between are not inspected.
		return Answer.rfind("HTTP/1.1 200", 0) == 0 && Answer.size() >= std::strlen(JsonBody)
			&& Answer.compare(Answer.size() - std::strlen(JsonBody), std::string::npos, JsonBody) == 0;
	}

	// Converts a wrk figure to milliseconds; "ms" and any other unit come back unchanged, for
	// example 850 us gives 0.85.
	double ToMs(double Value, const std::string& Unit)
	{
		if (Unit == "us")
		{
			return Value / 1000.0;
		}
		if (Unit == "s")
		{
			return Value * 1000.0;
		}
		return Value;
	}

	FRound ParseWrk(const std::string& Output)
	{
		FRound Round;
		std::smatch Match;
		if (std::regex_search(Output, Match, std::regex(R"(Requests/sec:\s+([0-9.]+))")))
		{
			Round.RequestsPerSecond = std::stod(Match[1]);
			Round.bOk = true;
		}
		// Matches lines of wrk's latency distribution such as "    50%    1.23ms"; the leading
		// newline and spaces keep it to the start of a line.
		if (std::regex_search(Output, Match, std::regex(R"(\n\s+50%\s+([0-9.]+)(us|ms|s)\b)")))
		{
			Round.P50Ms = ToMs(std::stod(Match[1]), Match[2]);
		}
		if (std::regex_search(Output, Match, std::regex(R"(\n\s+99%\s+([0-9.]+)(us|ms|s)\b)")))
		{
			Round.P99Ms = ToMs(std::stod(Match[1]), Match[2]);
		}
		if (std::regex_search(Output, Match, std::regex(R"(Non-2xx or 3xx responses:\s+([0-9]+))")))
		{
			Round.Errors += std::stoll(Match[1]);
		}
		// All four socket error counts are summed into Errors.
		if (std::regex_search(Output, Match, std::regex(R"(Socket errors: connect ([0-9]+), read ([0-9]+), write ([0-9]+), timeout ([0-9]+))")))
		{
			Round.Errors += std::stoll(Match[1]) + std::stoll(Match[2]) + std::stoll(Match[3]) + std::stoll(Match[4]);
		}
		return Round;
	}

	// Runs the command through the shell and collects its standard output; the result is empty
	// when popen fails.
	std::string RunCommand(const std::string& Command)
	{
		std::string Output;
		if (FILE* Pipe = popen(Command.c_str(), "r"))
		{
			char Buffer[4096];
			size_t Read;
			while ((Read = fread(Buffer, 1, sizeof(Buffer), Pipe)) > 0)
			{
				Output.append(Buffer, Read);
			}
			pclose(Pipe);
		}
		return Output;
	}

	/** Runs wrk; while it runs, this (game) thread keeps pumping the game-thread queue. */
	FRound RunWrk(const FOptions& Options, int Port)
	{
		const std::string Command = "wrk -t" + std::to_string(Options.WrkThreads) + " -c" + std::to_string(Options.Connections)
			+ " -d" + std::to_string(Options.Seconds) + "s --latency http://127.0.0.1:" + std::to_string(Port) + "/bench 2>&1";
		// wrk runs on another thread because our route's handler runs on this thread; if it were
		// not pumped between checks, our server could not answer any of wrk's requests.
		auto Future = std::async(std::launch::async, RunCommand, Command);
		while (Future.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
		{
			FGameThreadQueue::Get().WaitAndRunPending(0.005);
		}
		const std::string Output = Future.get();
		FRound Round = ParseWrk(Output);
		// Without a Requests/sec line the raw output is printed so the cause is visible.
		if (!Round.bOk)
		{
			std::fprintf(stderr, "wrk gave no figures:\n%s\n", Output.c_str());
		}
		return Round;
	}

	/** nginx serving the same bytes from a private prefix; stopped on destruction. */
	class FNginx
	{
	public:
		bool Start()
		{
			// mkdtemp replaces the XXXXXX in this array with a unique name and creates the folder.
			char Template[] = "/tmp/bench-http-nginx-XXXXXX";
			if (!mkdtemp(Template))
			{
				return false;
			}
			Prefix = Template;
			// Readable by nginx's worker, which may run as another user.
			std::filesystem::permissions(Prefix, std::filesystem::perms::owner_all | std::filesystem::perms::group_read
				| std::filesystem::perms::group_exec | std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
			Port = FreePort();
			std::filesystem::create_directories(Prefix / "www");
			std::filesystem::create_directories(Prefix / "logs");
			// The file is named bench inside the root, so location = /bench serves it with the
			// application/json type set there.
			std::ofstream(Prefix / "www" / "bench", std::ios::binary) << JsonBody;
			std::ofstream Conf(Prefix / "nginx.conf");
			// daemon off keeps nginx in the foreground, so the forked process stays the one
			// signalled and waited on in the destructor; the pid file, logs and temp paths are all
			// placed inside the private prefix.
			Conf << "worker_processes 1;\n"
				 << "daemon off;\n"
				 << "pid " << (Prefix / "nginx.pid").string() << ";\n"
				 << "error_log " << (Prefix / "logs" / "error.log").string() << " warn;\n"
				 << "events { worker_connections 1024; }\n"
				 << "http {\n"
				 << "  access_log off;\n"
				 << "  keepalive_requests 100000000;\n"
				 << "  client_body_temp_path " << (Prefix / "tmp-body").string() << ";\n"
				 << "  proxy_temp_path " << (Prefix / "tmp-proxy").string() << ";\n"
				 << "  fastcgi_temp_path " << (Prefix / "tmp-fastcgi").string() << ";\n"
				 << "  uwsgi_temp_path " << (Prefix / "tmp-uwsgi").string() << ";\n"
				 << "  scgi_temp_path " << (Prefix / "tmp-scgi").string() << ";\n"
				 << "  server {\n"
				 << "    listen 127.0.0.1:" << Port << ";\n"
				 << "    root " << (Prefix / "www").string() << ";\n"
				 << "    location = /bench { default_type application/json; }\n"
				 << "  }\n"
				 << "}\n";
			Conf.close();

			// In the child, exec replaces the process with nginx; _exit(127) ends the child when
			// exec fails without running this program's exit handlers.
			Pid = fork();
			if (Pid == 0)
			{
				const std::string PrefixText = Prefix.string() + "/";
				const std::string ConfText = (Prefix / "nginx.conf").string();
				const std::string ErrorLog = (Prefix / "logs" / "error.log").string();
				execlp("nginx", "nginx", "-p", PrefixText.c_str(), "-c", ConfText.c_str(), "-e", ErrorLog.c_str(), static_cast<char*>(nullptr));
				_exit(127);
			}
			if (Pid < 0)
			{
				return false;
			}
			// Polls up to 100 times 50 ms apart, about five seconds, until nginx answers the exact
			// body; on failure Pid stays set, so the destructor still stops the process.
			for (int Attempt = 0; Attempt < 100; ++Attempt)
			{
				if (AnswersTheBody(RawGet(Port, "/bench")))
				{
					return true;
				}
				std::this_thread::sleep_for(std::chrono::milliseconds(50));
			}
			return false;
		}

		// Sends SIGTERM and waits for nginx to exit, then removes the prefix folder, ignoring any
		// error.
		~FNginx()
		{
			if (Pid > 0)
			{
				kill(Pid, SIGTERM);
				waitpid(Pid, nullptr, 0);
			}
			if (!Prefix.empty())
			{
				std::error_code Ignored;
				std::filesystem::remove_all(Prefix, Ignored);
			}
		}

		// Set by Start before the configuration is written; main points wrk at it.
		int Port = 0;

	private:
		std::filesystem::path Prefix;
		pid_t Pid = -1;
	};

	void PrintRound(const char* Name, int Index, const FRound& Round)
	{
		std::printf("  round %d %-6s %10.0f req/s   p50 %6.3f ms   p99 %6.3f ms   errors %lld\n", Index, Name,
			Round.RequestsPerSecond, Round.P50Ms, Round.P99Ms, Round.Errors);
		// Flushing shows each round as soon as it ends, while the next wrk run is still going.
		std::fflush(stdout);
	}

	/** The median of the rounds' throughputs and, separately, of their p99 latencies. */
	FRound Median(const std::vector<FRound>& Rounds)
	{
		// Uses a pointer to a field so one lambda serves both figures; an even number of rounds
		// averages the middle two, for example 10, 20, 30 and 40 give 25. Rounds is at least 1
		// after argument parsing, so the list is never empty.
		const auto MedianOf = [&Rounds](double FRound::*Field)
		{
			std::vector<double> Values;
			for (const FRound& Round : Rounds)
			{
				Values.push_back(Round.*Field);
			}
			std::sort(Values.begin(), Values.end());
			const size_t Mid = Values.size() / 2;
			return Values.size() % 2 ? Values[Mid] : (Values[Mid - 1] + Values[Mid]) / 2.0;
		};
		// Only throughput, p99 and bOk are filled; p50 and Errors stay zero.
		FRound Out;
		Out.RequestsPerSecond = MedianOf(&FRound::RequestsPerSecond);
		Out.P99Ms = MedianOf(&FRound::P99Ms);
		Out.bOk = std::all_of(Rounds.begin(), Rounds.end(), [](const FRound& Round) { return Round.bOk; });
		return Out;
	}
}

int main(int argc, char** argv)
{
	FOptions Options;
	// tools/bench hands its arguments to every benchmark program; the ones not meant for this one
	// (Google Benchmark flags, say) are ignored.
	for (int Index = 1; Index < argc; ++Index)
	{
		const std::string Name = argv[Index];
		// Maps each known flag to the option it sets; any other argument gives null.
		int* Target = Name == "--seconds" ? &Options.Seconds
			: Name == "--rounds" ? &Options.Rounds
			: Name == "--connections" ? &Options.Connections
			: Name == "--wrk-threads" ? &Options.WrkThreads
			: nullptr;
		// A flag counts only when a value follows it; a value that is not a number reads as 0 and
		// becomes 1.
		if (Target && Index + 1 < argc)
		{
			*Target = std::max(1, std::atoi(argv[++Index]));
		}
		else if (Name == "--help")
		{
			std::printf("usage: BenchHttp [--seconds N] [--rounds N] [--connections N] [--wrk-threads N]\n");
			return 0;
		}
	}
	// "command -v" prints nothing when the tool is not on the PATH.
	if (RunCommand("command -v wrk").empty() || RunCommand("command -v nginx").empty())
	{
		std::fprintf(stderr, "BenchHttp needs wrk and nginx (tools/setup installs them)\n");
		return 1;
	}

	// Marks this thread as the game thread before the module is loaded and the route bound, so
	// handler work queued for the game thread runs here whenever this thread pumps the queue.
	FGameThreadQueue::Get().SetGameThread();
	FHttpServerModule& Module = FModuleManager::Get().LoadModuleChecked<FHttpServerModule>(TEXT("HTTPServer"));

	// Our side: the router of a port key remapped to a free port, one route, the handler on this thread.
	constexpr uint32 RouterPort = 30010;
	// The key port 30010 is remapped to 0 in the server configuration, and the port actually bound
	// is read from the listener info after start.
	FHeadlessHttpServerConfig Config = HeadlessHttpServer::GetConfig();
	Config.PortRemaps.Add(RouterPort, 0);
	HeadlessHttpServer::SetConfig(Config);
	// The lambda captures this string by reference; it outlives the route, which is unbound before
	// main returns.
	const FString Body = UTF8_TO_TCHAR(JsonBody);
	const TSharedPtr<IHttpRouter> Router = Module.GetHttpRouter(RouterPort);
	const FHttpRouteHandle Handle = Router->BindRoute(FHttpPath(TEXT("/bench")), EHttpServerRequestVerbs::VERB_GET,
		FHttpRequestHandler::CreateLambda([&Body](const FHttpServerRequest&, const FHttpResultCallback& OnComplete)
		{
			// Every GET /bench answers the same body; returning true tells the router the request
			// was handled.
			OnComplete(FHttpServerResponse::Create(Body, TEXT("application/json")));
			return true;
		}));
	// Listeners start only after the route is bound.
	Module.StartAllListeners();
	const TOptional<FHeadlessHttpListenerInfo> Info = HeadlessHttpServer::FindListener(RouterPort);
	if (!Info.IsSet() || Info->State != EHeadlessHttpListenerState::Listening)
	{
		std::fprintf(stderr, "our server did not start\n");
		return 1;
	}
	const int OurPort = static_cast<int>(Info->BoundPort);
	{
		// The check request runs on another thread while this one pumps the queue, for the same
		// reason as in RunWrk.
		auto Check = std::async(std::launch::async, RawGet, OurPort, "/bench");
		while (Check.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
		{
			FGameThreadQueue::Get().WaitAndRunPending(0.005);
		}
		if (!AnswersTheBody(Check.get()))
		{
			std::fprintf(stderr, "our server does not answer the benchmark body\n");
			return 1;
		}
	}

	// From here on, every return stops nginx and removes its folder through the destructor.
	FNginx Nginx;
	if (!Nginx.Start())
	{
		std::fprintf(stderr, "nginx did not start\n");
		return 1;
	}

	std::printf("BenchHttp: GET /bench (%zu-byte JSON), wrk -t%d -c%d -d%ds, %d alternating rounds\n",
		std::strlen(JsonBody), Options.WrkThreads, Options.Connections, Options.Seconds, Options.Rounds);
	std::vector<FRound> Ours;
	std::vector<FRound> Theirs;
	// Ours runs first in every round, and the two sides alternate so drift over time touches both.
	for (int Round = 1; Round <= Options.Rounds; ++Round)
	{
		Ours.push_back(RunWrk(Options, OurPort));
		PrintRound("ours", Round, Ours.back());
		Theirs.push_back(RunWrk(Options, Nginx.Port));
		PrintRound("nginx", Round, Theirs.back());
	}

	const FRound MedianOurs = Median(Ours);
	const FRound MedianTheirs = Median(Theirs);
	std::printf("median of %d rounds:\n", Options.Rounds);
	std::printf("HTTPServer  %10.0f req/s   p99 %6.3f ms\n", MedianOurs.RequestsPerSecond, MedianOurs.P99Ms);
	std::printf("nginx       %10.0f req/s   p99 %6.3f ms\n", MedianTheirs.RequestsPerSecond, MedianTheirs.P99Ms);
	// The ratio is 0 when nginx reported no throughput; for example 40,000 against 80,000 req/s
	// gives 0.50, which meets the printed goal.
	const double Ratio = MedianTheirs.RequestsPerSecond > 0.0 ? MedianOurs.RequestsPerSecond / MedianTheirs.RequestsPerSecond : 0.0;
	// The goals are only printed; the exit code depends only on whether every round of both sides
	// produced figures.
	std::printf("throughput ratio (HTTPServer / nginx): %.2f  (goal >= 0.50; p99 goal < 5 ms: %s)\n", Ratio,
		MedianOurs.P99Ms < 5.0 ? "met" : "missed");

	// The route is unbound before the listeners stop.
	Router->UnbindRoute(Handle);
	Module.StopAllListeners();
	return MedianOurs.bOk && MedianTheirs.bOk ? 0 : 1;
}
