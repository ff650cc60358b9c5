// Iteration over live objects in slot order (garbage objects are skipped; slots of collected objects are used again).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

namespace UE::CoreUObject::Private
{
	/** Number of slots of the object array (including garbage objects). */
	COREUOBJECT_API int32 GetObjectArrayNum();
	/** The object in a slot (null for an empty slot). */
	COREUOBJECT_API UObject* GetObjectAtIndex(int32 Index);
	/** The serial number of the object in a slot, given one when it has none yet and bAssign is set; 0 for an empty slot. */
	COREUOBJECT_API int32 GetSerialNumber(int32 Index, bool bAssign);
}

class FObjectIterator
{
public:
	explicit FObjectIterator(UClass* InClass = nullptr, bool bOnlyGCedObjects = false, EObjectFlags AdditionalExclusionFlags = RF_NoFlags, EInternalObjectFlags InInternalExclusionFlags = EInternalObjectFlags::None)
		: Class(InClass), ExclusionFlags(AdditionalExclusionFlags), Index(-1)
	{
		Advance();
	}
	explicit operator bool() const { return Object != nullptr; }
	bool operator!() const { return Object == nullptr; }
	void operator++() { Advance(); }
	UObject* operator*() const { return Object; }
	UObject* operator->() const { return Object; }

protected:
	void Advance()
	{
		Object = nullptr;
		const int32 Num = UE::CoreUObject::Private::GetObjectArrayNum();
		while (++Index < Num)
		{
			UObject* Candidate = UE::CoreUObject::Private::GetObjectAtIndex(Index);
			if (Candidate && IsValid(Candidate) && !Candidate->HasAnyFlags(ExclusionFlags) && (!Class || Candidate->IsA(Class)))
			{
				Object = Candidate;
				return;
			}
		}
	}

	UClass* Class;
	EObjectFlags ExclusionFlags;
	int32 Index;
	UObject* Object = nullptr;
};

/** Objects of class T and its subclasses, class default objects excluded by default. */
template <class T>
class TObjectIterator : public FObjectIterator
{
public:
	explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject, bool bIncludeDerivedClasses = true, EInternalObjectFlags InInternalExclusionFlags = EInternalObjectFlags::None)
		: FObjectIterator(T::StaticClass(), false, AdditionalExclusionFlags, InInternalExclusionFlags), bExact(!bIncludeDerivedClasses)
	{
		SkipInexact();
	}
	void operator++()
	{
		FObjectIterator::operator++();
		SkipInexact();
	}
	T* operator*() const { return (T*)Object; }
	T* operator->() const { return (T*)Object; }

private:
	void SkipInexact()
	{
		while (bExact && Object && Object->GetClass() != Class)
		{
			FObjectIterator::operator++();
		}
	}
	bool bExact;
};

/** Range-for over objects of class T. */
template <class T>
struct TObjectRange
{
	explicit TObjectRange(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject, bool bIncludeDerivedClasses = true) : It(AdditionalExclusionFlags, bIncludeDerivedClasses) {}
	struct FIter
	{
		TObjectIterator<T> It;
		T* operator*() const { return *It; }
		void operator++() { ++It; }
		bool operator!=(const FIter&) const { return (bool)It; }
	};
	FIter begin() const { return FIter{It}; }
	FIter end() const { return FIter{It}; }
	TObjectIterator<T> It;
};
