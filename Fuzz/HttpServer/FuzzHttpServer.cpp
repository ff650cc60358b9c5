// Fuzzes what a client can send: each input goes to a live server (the socket layer with small
// limits) over one loopback connection, which is then half-closed and read to its end. The server
// must answer or close, never crash, hang or leak. The same bytes also go through the pure rules
// (target splitting, query decoding, the error body).
#include "HttpWireRules.h"
#include "HttpWireServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace UE::HttpServer::Wire;

namespace
{
	uint16_t StartServer()
	{
		static FWireServer* Server = new FWireServer(2);
		FWireSettings Settings;
		Settings.MaxBodyBytes = 4096;
		Settings.MaxHeaderBytes = 2048;
		Settings.IdleTimeout = std::chrono::milliseconds(2000);
		Settings.ResponseTimeout = std::chrono::milliseconds(2000);
		FListenResult Result;
		static std::shared_ptr<FWireListener> Listener = Server->Listen(Settings,
			[](FWireRequest&& Request, std::shared_ptr<FWireResponder> Responder)
			{
				FWireResponse Response;
				std::string Text = Request.Method + " " + Request.Path;
				for (const auto& [Key, Value] : Request.QueryParams)
				{
					Text += " " + Key + "=" + Value;
				}
				Text.append(reinterpret_cast<const char*>(Request.Body->Data()), Request.Body->Size());
				Response.SetBody(std::move(Text));
				// Whatever the client sent as a header comes back as one: unsafe ones must be dropped.
				for (const auto& [Name, Value] : Request.Headers)
				{
					Response.Headers.emplace_back(Value, Name);
				}
				Responder->Respond(std::move(Response));
			},
			Result);
		return Result.Port;
	}

	void SendAndDrain(uint16_t Port, const uint8_t* Data, size_t Size)
	{
		const int Socket = socket(AF_INET, SOCK_STREAM, 0);
		if (Socket < 0)
		{
			return;
		}
		timeval Timeout{5, 0};
		setsockopt(Socket, SOL_SOCKET, SO_RCVTIMEO, &Timeout, sizeof(Timeout));
		setsockopt(Socket, SOL_SOCKET, SO_SNDTIMEO, &Timeout, sizeof(Timeout));
		sockaddr_in Address{};
		Address.sin_family = AF_INET;
		Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
		Address.sin_port = htons(Port);
		if (connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address)) == 0)
		{
			size_t Sent = 0;
			while (Sent < Size)
			{
				const ssize_t Written = send(Socket, Data + Sent, Size - Sent, MSG_NOSIGNAL);
				if (Written <= 0)
				{
					break;
				}
				Sent += static_cast<size_t>(Written);
			}
			shutdown(Socket, SHUT_WR);
			char Buffer[4096];
			while (recv(Socket, Buffer, sizeof(Buffer), 0) > 0)
			{
			}
		}
		close(Socket);
	}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
	static const uint16_t Port = StartServer();
	if (Port == 0)
	{
		return 0;
	}

	const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
	std::string Path;
	std::string Query;
	std::vector<std::pair<std::string, std::string>> Pairs;
	if (SplitTarget(Text, Path, Query))
	{
		ParseQuery(Query, Pairs);
	}
	MakeErrorBody(Text, Text);

	SendAndDrain(Port, Data, Size);
	return 0;
}
