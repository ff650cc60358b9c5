// The lowest layer of every object: class, name, outer and flags.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class FObjectInitializer;

/**
 * Base of UObject. Its fields are filled by the object system before any constructor of a derived
 * class runs (NewObject sets them up through the object initializer of the construction in
 * progress), so a constructor may already call GetName(), GetOuter() or CreateDefaultSubobject.
 */
class COREUOBJECT_API UObjectBase
{
	friend class UObjectBaseUtility;
	friend struct FObjectSystemInternals;

protected:
	UObjectBase();

public:
	virtual ~UObjectBase();

	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	FORCEINLINE UClass* GetClass() const { return ClassPrivate; }
	FORCEINLINE UObject* GetOuter() const { return OuterPrivate; }
	FORCEINLINE FName GetFName() const { return NamePrivate; }
	FORCEINLINE EObjectFlags GetFlags() const { return ObjectFlags; }
	FORCEINLINE uint32 GetUniqueID() const { return (uint32)InternalIndex; }
	UPackage* GetExternalPackage() const { return nullptr; }

	/** True for an object the object system knows and has not marked as garbage. */
	bool IsValidLowLevel() const;
	bool IsValidLowLevelFast(bool bRecursive = true) const { return IsValidLowLevel(); }

protected:
	FORCEINLINE void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }

private:
	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = -1;
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
	EInternalObjectFlags InternalFlags = EInternalObjectFlags::None;
};
