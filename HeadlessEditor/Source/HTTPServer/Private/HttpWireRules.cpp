#include "HttpWireRules.h"

#include <cctype>

namespace UE::HttpServer::Wire
{
	namespace
	{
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
