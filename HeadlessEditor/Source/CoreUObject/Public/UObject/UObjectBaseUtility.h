// Flag, name, path and class helpers of every object.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectBase.h"

/** Options of GetFullName. */
enum class EObjectFullNameFlags
{
	None = 0,
	IncludeClassPackage = 1,
};
ENUM_CLASS_FLAGS(EObjectFullNameFlags)

/** The sub-object delimiter of object paths ("/Game/Pkg.Asset:Sub.Inner"). */
#define SUBOBJECT_DELIMITER TEXT(":")
#define SUBOBJECT_DELIMITER_CHAR TEXT(':')

class COREUOBJECT_API UObjectBaseUtility : public UObjectBase
{
public:
	using UObjectBase::UObjectBase;

	// Flags ----------------------------------------------------------------------------------
	FORCEINLINE void SetFlags(EObjectFlags NewFlags) { SetFlagsTo(GetFlags() | NewFlags); }
	FORCEINLINE void ClearFlags(EObjectFlags FlagsToClear) { SetFlagsTo(GetFlags() & ~FlagsToClear); }
	FORCEINLINE bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) == FlagsToCheck; }
	FORCEINLINE EObjectFlags GetMaskedFlags(EObjectFlags Mask = RF_AllFlags) const { return GetFlags() & Mask; }

	FORCEINLINE bool HasAnyInternalFlags(EInternalObjectFlags FlagsToCheck) const { return EnumHasAnyFlags(InternalFlags, FlagsToCheck); }
	FORCEINLINE void SetInternalFlags(EInternalObjectFlags FlagsToSet) { InternalFlags |= FlagsToSet; }
	FORCEINLINE void ClearInternalFlags(EInternalObjectFlags FlagsToClear) { InternalFlags &= ~FlagsToClear; }
	FORCEINLINE EInternalObjectFlags GetInternalFlags() const { return InternalFlags; }

	/** Marks the object as garbage: finds and iterators no longer see it; pointers stay valid. */
	void MarkAsGarbage();
	/** Makes a garbage object visible again (its name must still be free in its outer). */
	void ClearGarbage();
	FORCEINLINE bool IsUnreachable() const { return HasAnyInternalFlags(EInternalObjectFlags::Unreachable); }
	void AddToRoot() { SetInternalFlags(EInternalObjectFlags::RootSet); }
	void RemoveFromRoot() { ClearInternalFlags(EInternalObjectFlags::RootSet); }
	bool IsRooted() const { return HasAnyInternalFlags(EInternalObjectFlags::RootSet); }
	bool IsNative() const { return HasAnyInternalFlags(EInternalObjectFlags::Native); }

	/** True for class default objects and archetypes (or the flags given). */
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;
	bool IsDefaultSubobject() const;

	// Names and paths -------------------------------------------------------------------------
	FString GetName() const { return GetFName().ToString(); }
	void GetName(FString& ResultString) const { ResultString = GetName(); }
	/** Full path: the package name, then each outer joined by '.' (':' after the top-level asset). */
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	void GetPathName(const UObject* StopOuter, FString& ResultString) const;
	/** Class name, a space, then the path name ("Blueprint /Game/BP_Door.BP_Door"). */
	FString GetFullName(const UObject* StopOuter = nullptr, EObjectFullNameFlags Flags = EObjectFullNameFlags::None) const;
	FString GetFullGroupName(bool bStartWithOuter) const;

	UPackage* GetOutermost() const;
	UPackage* GetPackage() const;
	UObject* GetOutermostObject() const;
	/** Sets the dirty flag of the object's package (not for transient packages). */
	bool MarkPackageDirty() const;

	bool IsIn(const UObject* SomeOuter) const;
	bool IsInOuter(const UObject* SomeOuter) const;
	bool IsInPackage(const UPackage* SomePackage) const { return (const UObject*)GetPackage() == (const UObject*)SomePackage; }

	// Classes ----------------------------------------------------------------------------------
	bool IsA(const UClass* SomeBase) const;
	template <typename OtherClassType>
	FORCEINLINE bool IsA() const
	{
		return IsA(OtherClassType::StaticClass());
	}

	UObject* GetTypedOuter(UClass* Target) const;
	template <typename T>
	T* GetTypedOuter() const
	{
		return (T*)GetTypedOuter(T::StaticClass());
	}
	template <typename InterfaceClassType>
	InterfaceClassType* GetImplementingOuter() const { return nullptr; }

	FString GetDetailedInfo() const;
};

/** Test validity of an object: not null, not garbage, not unreachable. */
FORCEINLINE bool IsValid(const UObjectBaseUtility* Test)
{
	return Test && !Test->HasAnyInternalFlags(EInternalObjectFlags::Garbage | EInternalObjectFlags::Unreachable);
}
