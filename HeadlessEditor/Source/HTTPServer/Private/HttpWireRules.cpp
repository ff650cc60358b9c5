#include "HttpWireRules.h"

#include <cctype>

namespace UE::HttpServer::Wire
{
	namespace
	{
		bool EqualsIgnoreCase(std::string_view A, std::string_view B)
		{
			if (A.size() != B.size())
			{
				return false;
			}
			for (size_t i = 0; i < A.size(); ++i)
			{
				if (std::tolower(static_cast<unsigned char>(A[i])) != std::tolower(static_cast<unsigned char>(B[i])))
				{
					return false;
				}
			}
			return true;
		}

		bool IsAllDigits(std::string_view S)
		{
			if (S.empty() || S.size() > 5)
			{
				return false;
			}
			for (char C : S)
			{
				if (C < '0' || C > '9')
				{
					return false;
				}
			}
			return true;
		}

		/**
		 * Splits "name[:port]" or "[v6][:port]" into the host part (brackets kept for IPv6) and checks
		 * that a port, when present, is all digits. Fails on anything else.
		 */
		bool SplitHostPort(std::string_view HostPort, std::string_view& OutHost)
		{
			if (HostPort.empty())
			{
				return false;
			}
			std::string_view Rest;
			if (HostPort.front() == '[')
			{
				const size_t Close = HostPort.find(']');
				if (Close == std::string_view::npos)
				{
					return false;
				}
				OutHost = HostPort.substr(0, Close + 1);
				Rest = HostPort.substr(Close + 1);
			}
			else
			{
				const size_t Colon = HostPort.find(':');
				OutHost = HostPort.substr(0, Colon);
				Rest = Colon == std::string_view::npos ? std::string_view() : HostPort.substr(Colon);
			}
			if (OutHost.empty())
			{
				return false;
			}
			if (Rest.empty())
			{
				return true;
			}
			return Rest.front() == ':' && IsAllDigits(Rest.substr(1));
		}

		bool IsLoopbackName(std::string_view Host)
		{
			return EqualsIgnoreCase(Host, "localhost") || Host == "127.0.0.1" || Host == "[::1]";
		}

		bool IsUnspecifiedAddress(std::string_view Address)
		{
			return Address.empty() || Address == "0.0.0.0" || Address == "::" || Address == "[::]";
		}

		int HexValue(char C)
		{
			if (C >= '0' && C <= '9')
			{
				return C - '0';
			}
			if (C >= 'a' && C <= 'f')
			{
				return C - 'a' + 10;
			}
			if (C >= 'A' && C <= 'F')
			{
				return C - 'A' + 10;
			}
			return -1;
		}
	}

	bool IsLoopbackOrigin(std::string_view Origin)
	{
		std::string_view Rest;
		if (Origin.size() > 7 && EqualsIgnoreCase(Origin.substr(0, 7), "http://"))
		{
			Rest = Origin.substr(7);
		}
		else if (Origin.size() > 8 && EqualsIgnoreCase(Origin.substr(0, 8), "https://"))
		{
			Rest = Origin.substr(8);
		}
		else
		{
			return false;
		}
		// An origin is scheme://host[:port] and nothing else: no user info, path, query or fragment.
		std::string_view Host;
		return SplitHostPort(Rest, Host) && IsLoopbackName(Host);
	}

	bool IsAllowedHost(std::string_view HostHeader, std::string_view BindAddress, const std::vector<std::string>& ExtraAllowedHosts)
	{
		std::string_view Host;
		if (!SplitHostPort(HostHeader, Host))
		{
			return false;
		}
		if (IsLoopbackName(Host))
		{
			return true;
		}
		if (!IsUnspecifiedAddress(BindAddress))
		{
			const bool bV6 = BindAddress.find(':') != std::string_view::npos && BindAddress.front() != '[';
			if (bV6)
			{
				if (Host.size() == BindAddress.size() + 2 && EqualsIgnoreCase(Host.substr(1, BindAddress.size()), BindAddress))
				{
					return true;
				}
			}
			else if (EqualsIgnoreCase(Host, BindAddress))
			{
				return true;
			}
		}
		for (const std::string& Extra : ExtraAllowedHosts)
		{
			if (!Extra.empty() && EqualsIgnoreCase(Host, Extra))
			{
				return true;
			}
		}
		return false;
	}

	bool PercentDecode(std::string_view In, bool bPlusIsSpace, std::string& Out)
	{
		Out.clear();
		Out.reserve(In.size());
		for (size_t i = 0; i < In.size(); ++i)
		{
			const char C = In[i];
			if (C == '%')
			{
				if (i + 2 >= In.size())
				{
					return false;
				}
				const int Hi = HexValue(In[i + 1]);
				const int Lo = HexValue(In[i + 2]);
				if (Hi < 0 || Lo < 0)
				{
					return false;
				}
				const char Decoded = static_cast<char>((Hi << 4) | Lo);
				if (Decoded == '\0')
				{
					return false;
				}
				Out.push_back(Decoded);
				i += 2;
			}
			else if (C == '+' && bPlusIsSpace)
			{
				Out.push_back(' ');
			}
			else
			{
				Out.push_back(C);
			}
		}
		return true;
	}

	bool SplitTarget(std::string_view Target, std::string& OutPath, std::string& OutRawQuery)
	{
		if (Target.empty() || Target.front() != '/')
		{
			return false;
		}
		// A fragment never travels in a request; treat '#' as malformed rather than guess.
		if (Target.find('#') != std::string_view::npos)
		{
			return false;
		}
		const size_t Question = Target.find('?');
		const std::string_view RawPath = Target.substr(0, Question);
		OutRawQuery = Question == std::string_view::npos ? std::string() : std::string(Target.substr(Question + 1));
		return PercentDecode(RawPath, false, OutPath);
	}

	bool ParseQuery(std::string_view RawQuery, std::vector<std::pair<std::string, std::string>>& Out)
	{
		Out.clear();
		size_t Start = 0;
		while (Start <= RawQuery.size())
		{
			size_t End = RawQuery.find('&', Start);
			if (End == std::string_view::npos)
			{
				End = RawQuery.size();
			}
			const std::string_view Piece = RawQuery.substr(Start, End - Start);
			if (!Piece.empty())
			{
				const size_t Equals = Piece.find('=');
				std::string Key;
				std::string Value;
				if (!PercentDecode(Piece.substr(0, Equals), true, Key))
				{
					return false;
				}
				if (Equals != std::string_view::npos && !PercentDecode(Piece.substr(Equals + 1), true, Value))
				{
					return false;
				}
				Out.emplace_back(std::move(Key), std::move(Value));
			}
			Start = End + 1;
		}
		return true;
	}

	std::string MakeErrorBody(std::string_view ErrorCode, std::string_view ErrorMessage)
	{
		auto Append = [](std::string& Out, std::string_view Text)
		{
			static const char* const Hex = "0123456789abcdef";
			for (char C : Text)
			{
				switch (C)
				{
				case '"': Out += "\\\""; break;
				case '\\': Out += "\\\\"; break;
				case '\n': Out += "\\n"; break;
				case '\r': Out += "\\r"; break;
				case '\t': Out += "\\t"; break;
				default:
					if (static_cast<unsigned char>(C) < 0x20)
					{
						Out += "\\u00";
						Out.push_back(Hex[(C >> 4) & 0xF]);
						Out.push_back(Hex[C & 0xF]);
					}
					else
					{
						Out.push_back(C);
					}
				}
			}
		};
		std::string Body = "{\"errorCode\":\"";
		Append(Body, ErrorCode);
		Body += "\",\"errorMessage\":\"";
		Append(Body, ErrorMessage);
		Body += "\"}";
		return Body;
	}

	bool IsServedMethod(std::string_view Method)
	{
		return Method == "GET" || Method == "POST" || Method == "PUT" || Method == "PATCH" || Method == "DELETE" || Method == "OPTIONS";
	}
}
