#include "Misc/App.h"
#include "Misc/EngineVersion.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"

#include <atomic>

namespace
{
	std::atomic<bool> GUnattended{ false };
	std::atomic<double> GDeltaTime{ 1.0 / 30.0 };
	const double GStartSeconds = FPlatformTime::Seconds();
}

const FEngineVersion& FEngineVersion::Current()
{
	static const FEngineVersion* Version = new FEngineVersion(5, 6, 1, 0, FString(TEXT("++UE5+Release-5.6")));
	return *Version;
}

const FEngineVersion& FEngineVersion::CompatibleWith()
{
	return Current();
}

FString FEngineVersion::ToString(EVersionComponent::Type LastComponent) const
{
	FString Result = FString::Printf(TEXT("%u"), (uint32)Major);
	if (LastComponent >= EVersionComponent::Minor)
	{
		Result.Appendf(TEXT(".%u"), (uint32)Minor);
	}
	if (LastComponent >= EVersionComponent::Patch)
	{
		Result.Appendf(TEXT(".%u"), (uint32)Patch);
	}
	if (LastComponent >= EVersionComponent::Changelist)
	{
		Result.Appendf(TEXT("-%u"), GetChangelist());
	}
	if (LastComponent >= EVersionComponent::Branch && !Branch.IsEmpty())
	{
		Result += TEXT("+");
		Result += Branch;
	}
	return Result;
}

bool FEngineVersion::Parse(const FString& Text, FEngineVersion& OutVersion)
{
	FString Numbers = Text;
	FString BranchPart;
	Text.Split(TEXT("+"), &Numbers, &BranchPart);
	FString ChangelistPart;
	FString VersionPart = Numbers;
	Numbers.Split(TEXT("-"), &VersionPart, &ChangelistPart);
	TArray<FString> Parts;
	VersionPart.ParseIntoArray(Parts, TEXT("."), false);
	if (Parts.Num() < 2 || Parts.Num() > 3)
	{
		return false;
	}
	uint32 Values[3] = { 0, 0, 0 };
	for (int32 I = 0; I < Parts.Num(); ++I)
	{
		if (!LexTryParseString(Values[I], *Parts[I]) || Values[I] > 0xFFFF)
		{
			return false;
		}
	}
	uint32 Changelist = 0;
	if (!ChangelistPart.IsEmpty() && !LexTryParseString(Changelist, *ChangelistPart))
	{
		return false;
	}
	OutVersion = FEngineVersion((uint16)Values[0], (uint16)Values[1], (uint16)Values[2], Changelist, BranchPart);
	return true;
}

void FApp::SetProjectName(const TCHAR* InProjectName)
{
	FCString::Strncpy(GInternalProjectName, InProjectName ? InProjectName : TEXT(""), UE_ARRAY_COUNT(GInternalProjectName));
}

FString FApp::GetBranchName()
{
	return FEngineVersion::Current().GetBranch();
}

const TCHAR* FApp::GetBuildVersion()
{
	return TEXT("++UE5+Release-5.6-CL-0");
}

bool FApp::IsUnattended()
{
	return GUnattended.load();
}

void FApp::SetUnattended(bool bInUnattended)
{
	GUnattended.store(bInUnattended);
}

double FApp::GetCurrentTime()
{
	return FPlatformTime::Seconds() - GStartSeconds;
}

double FApp::GetDeltaTime()
{
	return GDeltaTime.load();
}

void FApp::SetDeltaTime(double Seconds)
{
	GDeltaTime.store(Seconds);
}

FGuid FApp::GetInstanceId()
{
	static const FGuid Id = FGuid::NewGuid();
	return Id;
}

FGuid FApp::GetSessionId()
{
	static const FGuid Id = FGuid::NewGuid();
	return Id;
}

FString FApp::GetSessionName()
{
	return FString::Printf(TEXT("%s's session"), FPlatformProcess::UserName(true));
}
