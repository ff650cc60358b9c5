// UTF-8 at the edge between the socket layer (std::string) and the engine types (FString).
#pragma once

#include "CoreMinimal.h"
#include "Headless/StringConv.h"

#include <string>
#include <string_view>

namespace UE::HttpServer
{
	inline std::string ToUtf8(const FString& Text)
	{
		return ToUtf8Std(Text);
	}

	inline FString FromUtf8(std::string_view Text)
	{
		return FromUtf8Std(Text);
	}
}
