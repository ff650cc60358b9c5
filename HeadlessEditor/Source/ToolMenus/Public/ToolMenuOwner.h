// Who registered a menu entry, so that the owner's entries can be removed together.
#pragma once

#include "CoreMinimal.h"

/** The object a delegate is bound to, as the engine's delegate API names it (redeclaring the
 *  same alias is harmless if the delegate headers declare it too). */
using FDelegateUserObjectConst = const void*;

struct FToolMenuOwner
{
	FToolMenuOwner() = default;
	FToolMenuOwner(const void* InPointer) : Pointer(InPointer) {}
	FToolMenuOwner(const FName InName) : Name(InName) {}
	FToolMenuOwner(const TCHAR* InName) : Name(InName) {}

	bool operator==(const FToolMenuOwner& Other) const { return Pointer == Other.Pointer && Name == Other.Name; }
	bool operator!=(const FToolMenuOwner& Other) const { return !(*this == Other); }

	bool IsSet() const { return Pointer != nullptr || !Name.IsNone(); }
	FName TryGetName() const { return Name; }

	/** For logs and the console: the name, or the address of the owning object. */
	FString ToString() const
	{
		if (!Name.IsNone())
		{
			return Name.ToString();
		}
		return Pointer ? FString::Printf(TEXT("0x%llx"), (unsigned long long)(UPTRINT)Pointer) : FString(TEXT("None"));
	}

private:
	const void* Pointer = nullptr;
	FName Name;
};

/** Entries added while this object lives are owned by Owner (unless they name their own). */
struct TOOLMENUS_API FToolMenuOwnerScoped
{
	FToolMenuOwnerScoped(const FToolMenuOwner& InOwner);
	~FToolMenuOwnerScoped();
	FToolMenuOwnerScoped(const FToolMenuOwnerScoped&) = delete;
	FToolMenuOwnerScoped& operator=(const FToolMenuOwnerScoped&) = delete;

	FToolMenuOwner GetOwner() const { return Owner; }

private:
	FToolMenuOwner Owner;
};
