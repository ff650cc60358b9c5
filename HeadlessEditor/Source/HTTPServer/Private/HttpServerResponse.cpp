#include "HttpServerResponse.h"

#include "HttpStringConv.h"
#include "HttpWireRules.h"

namespace
{
	TUniquePtr<FHttpServerResponse> MakeResponse(EHttpServerResponseCodes Code, TArray<uint8>&& Body, const FString& ContentType)
	{
		TUniquePtr<FHttpServerResponse> Response = MakeUnique<FHttpServerResponse>();
		Response->Code = Code;
		Response->Body = MoveTemp(Body);
		TArray<FString> Values;
		Values.Add(ContentType);
		Response->Headers.Add(TEXT("content-type"), MoveTemp(Values));
		return Response;
	}

	TArray<uint8> BytesOf(const std::string& Text)
	{
		TArray<uint8> Bytes;
		Bytes.Append(reinterpret_cast<const uint8*>(Text.data()), static_cast<int32>(Text.size()));
		return Bytes;
	}

	/**
	 * The text as UTF-8, converted straight into a body of exactly its size (no intermediate copy):
	 * ASCII text (a JSON reply mostly is) in one pass; from the first other character on, the rest
	 * is measured and the body grown once.
	 */
	TArray<uint8> Utf8BytesOf(const FString& Text)
	{
		using namespace UE::Core::Private;
		TArray<uint8> Bytes;
		const TCHAR* const Chars = *Text;
		const int32 Len = Text.Len();
		if (Len == 0)
		{
			return Bytes;
		}
		Bytes.Reserve(Len);
		Bytes.SetNumUninitialized(Len);
		const int32 Ascii = TCharToUtf8AsciiPrefix(Chars, Len, reinterpret_cast<UTF8CHAR*>(Bytes.GetData()));
		if (Ascii < Len)
		{
			const int32 Size = Ascii + TCharToUtf8Length(Chars + Ascii, Len - Ascii);
			Bytes.Reserve(Size);
			Bytes.SetNumUninitialized(Size);
			TCharToUtf8(Chars + Ascii, Len - Ascii, reinterpret_cast<UTF8CHAR*>(Bytes.GetData()) + Ascii);
		}
		return Bytes;
	}
}

TUniquePtr<FHttpServerResponse> FHttpServerResponse::Create(const FString& Text, const FString& ContentType)
{
	return MakeResponse(EHttpServerResponseCodes::Ok, Utf8BytesOf(Text), ContentType);
}

TUniquePtr<FHttpServerResponse> FHttpServerResponse::Create(TArray<uint8>&& RawBytes, FString ContentType)
{
	return MakeResponse(EHttpServerResponseCodes::Ok, MoveTemp(RawBytes), ContentType);
}

TUniquePtr<FHttpServerResponse> FHttpServerResponse::Create(const TArrayView<uint8>& RawBytes, FString ContentType)
{
	TArray<uint8> Bytes;
	Bytes.Append(RawBytes.GetData(), RawBytes.Num());
	return MakeResponse(EHttpServerResponseCodes::Ok, MoveTemp(Bytes), ContentType);
}

TUniquePtr<FHttpServerResponse> FHttpServerResponse::Ok()
{
	TUniquePtr<FHttpServerResponse> Response = MakeUnique<FHttpServerResponse>();
	Response->Code = EHttpServerResponseCodes::NoContent;
	return Response;
}

TUniquePtr<FHttpServerResponse> FHttpServerResponse::Error(EHttpServerResponseCodes ResponseCode, const FString& ErrorCode, const FString& ErrorMessage)
{
	if (ErrorCode.IsEmpty() && ErrorMessage.IsEmpty())
	{
		TUniquePtr<FHttpServerResponse> Response = MakeUnique<FHttpServerResponse>();
		Response->Code = ResponseCode;
		return Response;
	}
	const std::string Body = UE::HttpServer::Wire::MakeErrorBody(UE::HttpServer::ToUtf8(ErrorCode), UE::HttpServer::ToUtf8(ErrorMessage));
	return MakeResponse(ResponseCode, BytesOf(Body), TEXT("application/json"));
}
