// FEngineVersion: the version of the engine the headless editor stands in for (5.6.1).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

namespace EVersionComponent
{
	enum Type
	{
		Major,
		Minor,
		Patch,
		Changelist,
		Branch,
	};
}

class FEngineVersionBase
{
public:
	FEngineVersionBase() = default;
	FEngineVersionBase(uint16 InMajor, uint16 InMinor, uint16 InPatch = 0, uint32 InChangelist = 0) : Major(InMajor), Minor(InMinor), Patch(InPatch), Changelist(InChangelist) {}

	uint32 GetMajor() const { return Major; }
	uint32 GetMinor() const { return Minor; }
	uint32 GetPatch() const { return Patch; }
	uint32 GetChangelist() const { return Changelist & 0x7fffffffu; }
	bool IsPromotedBuild() const { return Changelist != 0; }
	bool IsEmpty() const { return Major == 0 && Minor == 0 && Patch == 0; }
	bool HasChangelist() const { return GetChangelist() != 0; }

protected:
	uint16 Major = 0;
	uint16 Minor = 0;
	uint16 Patch = 0;
	uint32 Changelist = 0;
};

class FEngineVersion : public FEngineVersionBase
{
public:
	FEngineVersion() = default;
	FEngineVersion(uint16 InMajor, uint16 InMinor, uint16 InPatch, uint32 InChangelist, const FString& InBranch)
		: FEngineVersionBase(InMajor, InMinor, InPatch, InChangelist), Branch(InBranch)
	{
	}

	/** The running engine: 5.6.1. */
	CORE_API static const FEngineVersion& Current();
	CORE_API static const FEngineVersion& CompatibleWith();

	const FString& GetBranch() const { return Branch; }
	/** "5.6.1-0+++UE5+Release-5.6" up to the given component ("5.6.1" for Patch). */
	CORE_API FString ToString(EVersionComponent::Type LastComponent = EVersionComponent::Branch) const;
	CORE_API static bool Parse(const FString& Text, FEngineVersion& OutVersion);

	bool operator==(const FEngineVersion& Other) const { return Major == Other.Major && Minor == Other.Minor && Patch == Other.Patch && Changelist == Other.Changelist && Branch == Other.Branch; }

private:
	FString Branch;
};
