// FMemberReference: how a graph node names a function, variable or delegate (owner class, name, GUID).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/ObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "MemberReference.generated.h"

class UPackage;
class UBlueprint;
class FOutputDevice;

USTRUCT()
struct ENGINE_API FMemberReference
{
	GENERATED_BODY()

	// The class (or package, for global delegate signatures) that owns the member; null for self members.
	UPROPERTY()
	mutable TObjectPtr<UObject> MemberParent;

	// For local variables: the function the variable lives in.
	UPROPERTY()
	FString MemberScope;

	UPROPERTY()
	mutable FName MemberName;

	// The GUID of a Blueprint member (variables, events), so renames keep working.
	UPROPERTY()
	mutable FGuid MemberGuid;

	// The member belongs to the Blueprint the node is in (or one of its parents).
	UPROPERTY()
	mutable bool bSelfContext = false;

	UPROPERTY()
	mutable bool bWasDeprecated = false;

	/** A member of another class. */
	void SetExternalMember(FName InMemberName, TSubclassOf<UObject> InMemberParentClass, const FGuid& InMemberGuid = FGuid());
	void SetExternalDelegateMember(FName InMemberName) { SetExternalMember(InMemberName, nullptr); }
	/** A member of the Blueprint itself. */
	void SetSelfMember(FName InMemberName, const FGuid& InMemberGuid = FGuid());
	/** A local variable of a function. */
	void SetLocalMember(FName InMemberName, const FString& InScopeName, const FGuid& InMemberGuid);
	/** Sets everything at once. */
	void SetDirect(const FName InMemberName, const FGuid InMemberGuid, TSubclassOf<UObject> InMemberParentClass, bool bIsConsideredSelfContext);
	/** From a resolved field: its owner class and name (self context when the owner is SelfScope or a parent of it). */
	void SetFromField(const UFunction* InField, const bool bIsConsideredSelfContext, UClass* OwnerClass = nullptr);
	void SetFromField(const FProperty* InField, const bool bIsConsideredSelfContext, UClass* OwnerClass = nullptr);
	void InvalidateScope() { MemberParent = nullptr; bSelfContext = false; }

	FName GetMemberName() const { return MemberName; }
	FGuid GetMemberGuid() const { return MemberGuid; }
	bool IsSelfContext() const { return bSelfContext; }
	bool IsLocalScope() const { return !MemberScope.IsEmpty(); }
	/** The owner class; SelfScope for self members. */
	UClass* GetMemberParentClass(UClass* SelfScope = nullptr) const;
	UPackage* GetMemberParentPackage() const;
	/** The member's owner as text even when it did not resolve ("/Script/Engine.KismetSystemLibrary"); empty for self members. */
	FString GetMemberParentPathText() const;
	/** The owner's name even when it did not resolve ("KismetSystemLibrary"). */
	FString GetMemberParentName() const;

	/** Finds the member: a function or property of the owner class (SelfScope for self members), super classes included. */
	template <typename TFieldType>
	TFieldType* ResolveMember(UClass* SelfScope = nullptr) const;
	template <typename TFieldType>
	TFieldType* ResolveMember(UBlueprint* SelfScope) const;

	bool operator==(const FMemberReference& Other) const;
	bool operator!=(const FMemberReference& Other) const { return !(*this == Other); }
	bool ExportTextItem(FString& ValueStr, const FMemberReference& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	/** Headless: the text of a MemberParent that did not resolve (an engine class this editor lacks). */
	FString UnresolvedMemberParent;

private:
	UFunction* ResolveFunction(UClass* SelfScope) const;
	FProperty* ResolveProperty(UClass* SelfScope) const;
	static UClass* ClassOfBlueprint(UBlueprint* Blueprint);
};

template <>
struct TStructOpsTypeTraits<FMemberReference> : public TStructOpsTypeTraitsBase2<FMemberReference>
{
	enum
	{
		WithIdenticalViaEquality = true,
	};
};

template <>
inline UFunction* FMemberReference::ResolveMember<UFunction>(UClass* SelfScope) const
{
	return ResolveFunction(SelfScope);
}
template <>
inline FProperty* FMemberReference::ResolveMember<FProperty>(UClass* SelfScope) const
{
	return ResolveProperty(SelfScope);
}
template <>
inline UFunction* FMemberReference::ResolveMember<UFunction>(UBlueprint* SelfScope) const
{
	return ResolveFunction(ClassOfBlueprint(SelfScope));
}
template <>
inline FProperty* FMemberReference::ResolveMember<FProperty>(UBlueprint* SelfScope) const
{
	return ResolveProperty(ClassOfBlueprint(SelfScope));
}
