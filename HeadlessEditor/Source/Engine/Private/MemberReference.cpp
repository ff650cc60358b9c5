// FMemberReference: setters, resolution and text form.
#include "Engine/MemberReference.h"
#include "Engine/Blueprint.h"
#include "Headless/GraphText.h"
#include "UObject/Package.h"

using namespace UE::GraphText;

void FMemberReference::SetExternalMember(FName InMemberName, TSubclassOf<UObject> InMemberParentClass, const FGuid& InMemberGuid)
{
	MemberName = InMemberName;
	MemberGuid = InMemberGuid;
	MemberParent = InMemberParentClass.Get();
	MemberScope.Empty();
	bSelfContext = false;
	UnresolvedMemberParent.Reset();
}

void FMemberReference::SetSelfMember(FName InMemberName, const FGuid& InMemberGuid)
{
	MemberName = InMemberName;
	MemberGuid = InMemberGuid;
	MemberParent = nullptr;
	MemberScope.Empty();
	bSelfContext = true;
	UnresolvedMemberParent.Reset();
}

void FMemberReference::SetLocalMember(FName InMemberName, const FString& InScopeName, const FGuid& InMemberGuid)
{
	MemberName = InMemberName;
	MemberScope = InScopeName;
	MemberGuid = InMemberGuid;
	MemberParent = nullptr;
	bSelfContext = false;
	UnresolvedMemberParent.Reset();
}

void FMemberReference::SetDirect(const FName InMemberName, const FGuid InMemberGuid, TSubclassOf<UObject> InMemberParentClass, bool bIsConsideredSelfContext)
{
	MemberName = InMemberName;
	MemberGuid = InMemberGuid;
	bSelfContext = bIsConsideredSelfContext;
	MemberParent = InMemberParentClass.Get();
	MemberScope.Empty();
	UnresolvedMemberParent.Reset();
}

void FMemberReference::SetFromField(const UFunction* InField, const bool bIsConsideredSelfContext, UClass* OwnerClass)
{
	if (!InField)
	{
		return;
	}
	UClass* Owner = OwnerClass ? OwnerClass : InField->GetOwnerClass();
	SetDirect(InField->GetFName(), FGuid(), bIsConsideredSelfContext ? nullptr : Owner, bIsConsideredSelfContext);
}

void FMemberReference::SetFromField(const FProperty* InField, const bool bIsConsideredSelfContext, UClass* OwnerClass)
{
	if (!InField)
	{
		return;
	}
	UClass* Owner = OwnerClass ? OwnerClass : InField->GetOwnerClass();
	SetDirect(InField->GetFName(), FGuid(), bIsConsideredSelfContext ? nullptr : Owner, bIsConsideredSelfContext);
}

UClass* FMemberReference::GetMemberParentClass(UClass* SelfScope) const
{
	if (bSelfContext)
	{
		return SelfScope;
	}
	return Cast<UClass>(MemberParent.Get());
}

UPackage* FMemberReference::GetMemberParentPackage() const
{
	if (UPackage* Package = Cast<UPackage>(MemberParent.Get()))
	{
		return Package;
	}
	return MemberParent ? MemberParent->GetOutermost() : nullptr;
}

FString FMemberReference::GetMemberParentPathText() const
{
	if (MemberParent)
	{
		return MemberParent->GetPathName();
	}
	return ReferencePath(UnresolvedMemberParent);
}

FString FMemberReference::GetMemberParentName() const
{
	const FString Path = GetMemberParentPathText();
	return Path.IsEmpty() ? FString() : ObjectNameOfPath(Path);
}

UClass* FMemberReference::ClassOfBlueprint(UBlueprint* Blueprint)
{
	if (!Blueprint)
	{
		return nullptr;
	}
	return Blueprint->GetSkeletonGeneratedClass();
}

UFunction* FMemberReference::ResolveFunction(UClass* SelfScope) const
{
	UClass* Class = GetMemberParentClass(SelfScope);
	return Class ? Class->FindFunctionByName(MemberName) : nullptr;
}

FProperty* FMemberReference::ResolveProperty(UClass* SelfScope) const
{
	UClass* Class = GetMemberParentClass(SelfScope);
	return Class ? Class->FindPropertyByName(MemberName) : nullptr;
}

bool FMemberReference::operator==(const FMemberReference& Other) const
{
	return MemberParent == Other.MemberParent && MemberScope == Other.MemberScope && MemberName == Other.MemberName && MemberGuid == Other.MemberGuid && bSelfContext == Other.bSelfContext && bWasDeprecated == Other.bWasDeprecated && UnresolvedMemberParent == Other.UnresolvedMemberParent;
}

bool FMemberReference::ExportTextItem(FString& ValueStr, const FMemberReference& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	TArray<FString> Members;
	if (MemberParent != DefaultValue.MemberParent || UnresolvedMemberParent != DefaultValue.UnresolvedMemberParent)
	{
		Members.Add(TEXT("MemberParent=") + WriteObjectReference(MemberParent, UnresolvedMemberParent));
	}
	if (MemberScope != DefaultValue.MemberScope)
	{
		Members.Add(TEXT("MemberScope=") + Quote(MemberScope));
	}
	if (MemberName != DefaultValue.MemberName)
	{
		Members.Add(TEXT("MemberName=") + Quote(MemberName.IsNone() ? FString() : MemberName.ToString()));
	}
	if (MemberGuid != DefaultValue.MemberGuid)
	{
		Members.Add(TEXT("MemberGuid=") + MemberGuid.ToString());
	}
	if (bSelfContext != DefaultValue.bSelfContext)
	{
		Members.Add(FString(TEXT("bSelfContext=")) + (bSelfContext ? TEXT("True") : TEXT("False")));
	}
	if (bWasDeprecated != DefaultValue.bWasDeprecated)
	{
		Members.Add(FString(TEXT("bWasDeprecated=")) + (bWasDeprecated ? TEXT("True") : TEXT("False")));
	}
	ValueStr += TEXT("(") + FString::Join(Members, TEXT(",")) + TEXT(")");
	return true;
}

bool FMemberReference::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	TArray<TPair<FString, FString>> Pairs;
	const TCHAR* End = ReadKeyValueList(Buffer, Pairs);
	if (!End)
	{
		return false;
	}
	*this = FMemberReference();
	for (const TPair<FString, FString>& Pair : Pairs)
	{
		const FString& Key = Pair.Key;
		if (Key.Equals(TEXT("MemberParent"), ESearchCase::IgnoreCase))
		{
			if (!IsNoneReference(Pair.Value))
			{
				MemberParent = ResolveObjectReference(Pair.Value);
				if (!MemberParent)
				{
					UnresolvedMemberParent = Pair.Value;
				}
			}
		}
		else if (Key.Equals(TEXT("MemberScope"), ESearchCase::IgnoreCase))
		{
			MemberScope = Unquote(Pair.Value);
		}
		else if (Key.Equals(TEXT("MemberName"), ESearchCase::IgnoreCase))
		{
			MemberName = ParseName(Pair.Value);
		}
		else if (Key.Equals(TEXT("MemberGuid"), ESearchCase::IgnoreCase))
		{
			ParseGuid(Pair.Value, MemberGuid);
		}
		else if (Key.Equals(TEXT("bSelfContext"), ESearchCase::IgnoreCase))
		{
			bool bValue = false;
			ParseBool(Pair.Value, bValue);
			bSelfContext = bValue;
		}
		else if (Key.Equals(TEXT("bWasDeprecated"), ESearchCase::IgnoreCase))
		{
			bool bValue = false;
			ParseBool(Pair.Value, bValue);
			bWasDeprecated = bValue;
		}
	}
	Buffer = End;
	return true;
}
