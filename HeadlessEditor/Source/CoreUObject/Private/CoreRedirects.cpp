// FCoreRedirects: a table of renames, filled by the modules that declare the types' new homes.
#include "UObject/CoreRedirects.h"

#include <mutex>

FCoreRedirectObjectName::FCoreRedirectObjectName(const FString& InString)
{
	FString Rest = InString.TrimStartAndEnd();
	FString Package;
	FString Path;
	if (!Rest.Split(TEXT("."), &Package, &Path))
	{
		PackageName = FName(*Rest);
		return;
	}
	PackageName = FName(*Package);
	FString Outer;
	FString Object;
	if (Path.Split(TEXT(":"), &Outer, &Object, ESearchCase::CaseSensitive, ESearchDir::FromEnd))
	{
		OuterName = FName(*Outer);
		ObjectName = FName(*Object);
	}
	else
	{
		ObjectName = FName(*Path);
	}
}

FString FCoreRedirectObjectName::ToString() const
{
	FString Out = PackageName.IsNone() ? FString() : PackageName.ToString();
	if (!OuterName.IsNone())
	{
		Out += TEXT(".") + OuterName.ToString() + TEXT(":");
	}
	else if (!ObjectName.IsNone() && !Out.IsEmpty())
	{
		Out += TEXT(".");
	}
	if (!ObjectName.IsNone())
	{
		Out += ObjectName.ToString();
	}
	return Out;
}

namespace
{
	struct FRedirectTable
	{
		std::mutex Lock;
		TArray<FCoreRedirect> Redirects;
	};

	FRedirectTable& Table()
	{
		static FRedirectTable Instance;
		return Instance;
	}
}

FCoreRedirectObjectName FCoreRedirects::GetRedirectedName(ECoreRedirectFlags Type, const FCoreRedirectObjectName& OldObjectName)
{
	FRedirectTable& Redirects = Table();
	std::lock_guard<std::mutex> Guard(Redirects.Lock);
	for (const FCoreRedirect& Redirect : Redirects.Redirects)
	{
		if (EnumHasAnyFlags(Redirect.RedirectFlags, Type) && Redirect.OldName == OldObjectName)
		{
			return Redirect.NewName;
		}
	}
	return OldObjectName;
}

bool FCoreRedirects::AddRedirectList(TArrayView<const FCoreRedirect> Redirects, const FString& SourceString)
{
	FRedirectTable& Table_ = Table();
	std::lock_guard<std::mutex> Guard(Table_.Lock);
	bool bAllValid = true;
	for (const FCoreRedirect& Redirect : Redirects)
	{
		if (!Redirect.OldName.IsValid() || !Redirect.NewName.IsValid())
		{
			bAllValid = false;
			continue;
		}
		Table_.Redirects.Add(Redirect);
	}
	return bAllValid;
}
