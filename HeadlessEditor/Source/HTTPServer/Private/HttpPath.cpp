#include "HttpPath.h"

namespace
{
	/** Folds repeated slashes and drops a trailing one (the root stays "/"). */
	FString NormalizeHttpPath(const FString& In)
	{
		FString Out;
		Out.Reserve(In.Len());
		for (int32 Index = 0; Index < In.Len(); ++Index)
		{
			const TCHAR C = In[Index];
			if (C == u'/' && Out.Len() > 0 && Out[Out.Len() - 1] == u'/')
			{
				continue;
			}
			Out.AppendChar(C);
		}
		if (Out.Len() > 1 && Out[Out.Len() - 1] == u'/')
		{
			Out.LeftChopInline(1);
		}
		return Out;
	}
}

FHttpPath::FHttpPath(FString InPath)
	: Path(NormalizeHttpPath(InPath))
{
}

void FHttpPath::SetPath(FString InPath)
{
	Path = NormalizeHttpPath(InPath);
}

int32 FHttpPath::GetPathTokens(TArray<FString>& OutPathTokens) const
{
	OutPathTokens.Reset();
	Path.ParseIntoArray(OutPathTokens, TEXT("/"), true);
	return OutPathTokens.Num();
}

void FHttpPath::MakeRelative(const FString& OtherPath)
{
	TArray<FString> Mine;
	GetPathTokens(Mine);
	TArray<FString> Prefix;
	FHttpPath(OtherPath).GetPathTokens(Prefix);
	if (Prefix.Num() > Mine.Num())
	{
		return;
	}
	for (int32 Index = 0; Index < Prefix.Num(); ++Index)
	{
		if (!Mine[Index].Equals(Prefix[Index], ESearchCase::IgnoreCase))
		{
			return;
		}
	}
	FString Relative;
	for (int32 Index = Prefix.Num(); Index < Mine.Num(); ++Index)
	{
		Relative += TEXT("/");
		Relative += Mine[Index];
	}
	Path = Relative.IsEmpty() ? FString(TEXT("/")) : Relative;
}

bool FHttpPath::IsRoot() const
{
	return Path == TEXT("/");
}

bool FHttpPath::IsValidPath() const
{
	return Path.Len() > 0 && Path[0] == u'/';
}
