#include "HttpRouter.h"

#include "HttpServerLog.h"
#include "HttpServerRequest.h"

#include <algorithm>

namespace
{
	bool IsParamSegment(const FString& Segment)
	{
		return Segment.Len() > 1 && Segment[0] == u':';
	}

	/** Two route paths that would match the same requests. */
	bool SameShape(const TArray<FString>& A, const TArray<FString>& B)
	{
		if (A.Num() != B.Num())
		{
			return false;
		}
		for (int32 Index = 0; Index < A.Num(); ++Index)
		{
			const bool bParamA = IsParamSegment(A[Index]);
			const bool bParamB = IsParamSegment(B[Index]);
			if (bParamA != bParamB || (!bParamA && !A[Index].Equals(B[Index], ESearchCase::IgnoreCase)))
			{
				return false;
			}
		}
		return true;
	}
}

FHttpRouteHandle FHttpRouter::BindRoute(const FHttpPath& HttpPath, const EHttpServerRequestVerbs& HttpVerbs, const FHttpRequestHandler& Handler)
{
	if (!HttpPath.IsValidPath())
	{
		UE_LOG(LogHttpRouter, Warning, TEXT("Cannot bind a route to '%s': the path must start with '/'."), *HttpPath.GetPath());
		return nullptr;
	}
	if (HttpVerbs == EHttpServerRequestVerbs::VERB_NONE || !Handler.IsBound())
	{
		UE_LOG(LogHttpRouter, Warning, TEXT("Cannot bind a route to '%s' without a method or a handler."), *HttpPath.GetPath());
		return nullptr;
	}

	FEntry Entry;
	HttpPath.GetPathTokens(Entry.Segments);
	for (const FString& Segment : Entry.Segments)
	{
		Entry.NumLiterals += IsParamSegment(Segment) ? 0 : 1;
	}
	Entry.Handle = MakeShared<FHttpRouteHandleInternal>(HttpPath.GetPath(), HttpVerbs, Handler);

	TFunction<void()> Callback;
	{
		std::lock_guard Lock(Mutex);
		for (const FEntry& Existing : Entries)
		{
			if (EnumHasAnyFlags(Existing.Handle->Verbs, HttpVerbs) && SameShape(Existing.Segments, Entry.Segments))
			{
				UE_LOG(LogHttpRouter, Warning, TEXT("Cannot bind a route to '%s': a route there already takes one of its methods."), *HttpPath.GetPath());
				return nullptr;
			}
		}
		Entry.Order = NextOrder++;
		Entries.push_back(Entry);
		Callback = OnRouteBound;
	}
	if (Callback)
	{
		Callback();
	}
	return Entry.Handle;
}

void FHttpRouter::UnbindRoute(const FHttpRouteHandle& RouteHandle)
{
	if (!RouteHandle.IsValid())
	{
		return;
	}
	std::lock_guard Lock(Mutex);
	Entries.erase(std::remove_if(Entries.begin(), Entries.end(),
		[&RouteHandle](const FEntry& Entry) { return Entry.Handle == RouteHandle; }), Entries.end());
}

FDelegateHandle FHttpRouter::RegisterRequestPreprocessor(FHttpRequestHandler RequestPreprocessor)
{
	if (!RequestPreprocessor.IsBound())
	{
		return FDelegateHandle();
	}
	const FDelegateHandle Handle = RequestPreprocessor.GetHandle();
	std::lock_guard Lock(Mutex);
	Preprocessors.push_back(MoveTemp(RequestPreprocessor));
	return Handle;
}

void FHttpRouter::UnregisterRequestPreprocessor(const FDelegateHandle& RequestPreprocessorHandle)
{
	std::lock_guard Lock(Mutex);
	Preprocessors.erase(std::remove_if(Preprocessors.begin(), Preprocessors.end(),
		[&RequestPreprocessorHandle](const FHttpRequestHandler& Preprocessor) { return Preprocessor.GetHandle() == RequestPreprocessorHandle; }),
		Preprocessors.end());
}

bool FHttpRouter::IsPreprocessorRegistered(const FDelegateHandle& Handle) const
{
	std::lock_guard Lock(Mutex);
	return std::any_of(Preprocessors.begin(), Preprocessors.end(),
		[&Handle](const FHttpRequestHandler& Preprocessor) { return Preprocessor.GetHandle() == Handle; });
}

int32 FHttpRouter::GetNumRoutes() const
{
	std::lock_guard Lock(Mutex);
	return static_cast<int32>(Entries.size());
}

int32 FHttpRouter::GetNumPreprocessors() const
{
	std::lock_guard Lock(Mutex);
	return static_cast<int32>(Preprocessors.size());
}

void FHttpRouter::SetOnRouteBound(TFunction<void()> Callback)
{
	std::lock_guard Lock(Mutex);
	OnRouteBound = MoveTemp(Callback);
}

bool FHttpRouter::IsBound(const FHttpRouteHandle& Handle) const
{
	std::lock_guard Lock(Mutex);
	return std::any_of(Entries.begin(), Entries.end(), [&Handle](const FEntry& Entry) { return Entry.Handle == Handle; });
}

bool FHttpRouter::RouteRequest(const FString& RequestPath, FHttpServerRequest& Request, const FHttpResultCallback& OnComplete) const
{
	std::vector<FHttpRequestHandler> RequestPreprocessors;
	{
		std::lock_guard Lock(Mutex);
		RequestPreprocessors = Preprocessors;
	}
	for (const FHttpRequestHandler& Preprocessor : RequestPreprocessors)
	{
		// An earlier preprocessor may have unregistered this one.
		if (!IsPreprocessorRegistered(Preprocessor.GetHandle()) || !Preprocessor.IsBound())
		{
			continue;
		}
		Request.PathParams.Reset();
		Request.RelativePath.SetPath(RequestPath);
		if (Preprocessor.Execute(Request, OnComplete))
		{
			return true;
		}
	}

	TArray<FString> RequestSegments;
	FHttpPath(RequestPath).GetPathTokens(RequestSegments);

	std::vector<FEntry> Candidates;
	{
		std::lock_guard Lock(Mutex);
		for (const FEntry& Entry : Entries)
		{
			if (!EnumHasAnyFlags(Entry.Handle->Verbs, Request.Verb) || Entry.Segments.Num() > RequestSegments.Num())
			{
				continue;
			}
			bool bMatches = true;
			for (int32 Index = 0; Index < Entry.Segments.Num() && bMatches; ++Index)
			{
				bMatches = IsParamSegment(Entry.Segments[Index]) || Entry.Segments[Index].Equals(RequestSegments[Index], ESearchCase::IgnoreCase);
			}
			if (bMatches)
			{
				Candidates.push_back(Entry);
			}
		}
	}
	std::sort(Candidates.begin(), Candidates.end(), [](const FEntry& A, const FEntry& B)
	{
		if (A.Segments.Num() != B.Segments.Num())
		{
			return A.Segments.Num() > B.Segments.Num();
		}
		if (A.NumLiterals != B.NumLiterals)
		{
			return A.NumLiterals > B.NumLiterals;
		}
		return A.Order < B.Order;
	});

	for (const FEntry& Candidate : Candidates)
	{
		// An earlier handler may have unbound this route.
		if (!IsBound(Candidate.Handle) || !Candidate.Handle->Handler.IsBound())
		{
			continue;
		}
		Request.PathParams.Reset();
		FString Relative;
		for (int32 Index = 0; Index < RequestSegments.Num(); ++Index)
		{
			if (Index < Candidate.Segments.Num())
			{
				if (IsParamSegment(Candidate.Segments[Index]))
				{
					Request.PathParams.Add(Candidate.Segments[Index].RightChop(1), RequestSegments[Index]);
				}
			}
			else
			{
				Relative += TEXT("/");
				Relative += RequestSegments[Index];
			}
		}
		Request.RelativePath.SetPath(Relative.IsEmpty() ? FString(TEXT("/")) : Relative);
		if (Candidate.Handle->Handler.Execute(Request, OnComplete))
		{
			return true;
		}
	}
	return false;
}
