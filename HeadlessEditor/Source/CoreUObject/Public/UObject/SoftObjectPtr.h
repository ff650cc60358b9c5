// Soft references: a path plus a cache of the object once it is found or loaded.
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/WeakObjectPtr.h"

class UObject;
class UClass;

/** Untyped soft reference (the value of soft object properties). */
struct COREUOBJECT_API FSoftObjectPtr
{
	FSoftObjectPtr() = default;
	FSoftObjectPtr(TYPE_OF_NULLPTR) {}
	explicit FSoftObjectPtr(const FSoftObjectPath& InPath) : ObjectPath(InPath) {}
	// Assigns through operator=(const UObject*), so both entry points store the object in the same
	// way.
	explicit FSoftObjectPtr(const UObject* InObject) { operator=(InObject); }

	FSoftObjectPtr& operator=(const UObject* InObject);
	FSoftObjectPtr& operator=(const FSoftObjectPath& InPath)
	{
		// Resetting the cache here means Get never returns the object found under the previous
		// path.
		ObjectPath = InPath;
		Cache.Reset();
		return *this;
	}
	FSoftObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		Reset();
		return *this;
	}

	/** The object when it is in memory. */
	UObject* Get() const;
	UObject* LoadSynchronous() const;
	const FSoftObjectPath& ToSoftObjectPath() const { return ObjectPath; }
	// The identity of a soft pointer is its path alone, so this returns the same value as
	// ToSoftObjectPath.
	const FSoftObjectPath& GetUniqueID() const { return ObjectPath; }
	FString ToString() const { return ObjectPath.ToString(); }
	FString GetLongPackageName() const { return ObjectPath.GetLongPackageName(); }
	FString GetAssetName() const { return ObjectPath.GetAssetName(); }
	bool IsNull() const { return ObjectPath.IsNull(); }
	// True only while Get finds the object in memory; a set path whose object is not loaded gives
	// false.
	bool IsValid() const { return Get() != nullptr; }
	// Pending means a path is set but nothing is resolved yet: a path to an asset that is not
	// loaded gives true, and the null path gives false.
	bool IsPending() const { return !IsNull() && Get() == nullptr; }
	bool IsStale() const { return false; }
	void Reset()
	{
		ObjectPath.Reset();
		Cache.Reset();
	}

	// Only paths are compared, so two pointers to the same path are equal whether or not either
	// has resolved its object. GetTypeHash below also hashes only the path, which keeps hashing
	// consistent with equality.
	bool operator==(const FSoftObjectPtr& Other) const { return ObjectPath == Other.ObjectPath; }
	bool operator!=(const FSoftObjectPtr& Other) const { return !(ObjectPath == Other.ObjectPath); }
	friend uint32 GetTypeHash(const FSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.ObjectPath); }

private:
	FSoftObjectPath ObjectPath;
	// Mutable so that const members can update it; a weak pointer does not keep its object from
	// being collected.
	mutable FWeakObjectPtr Cache;
};

template <class T = UObject>
struct TSoftObjectPtr
{
	TSoftObjectPtr() = default;
	TSoftObjectPtr(TYPE_OF_NULLPTR) {}
	TSoftObjectPtr(const FSoftObjectPath& InPath) : SoftPtr(InPath) {}
	// Accepts only objects whose type converts to const T*, so a pointer of an unrelated class
	// does not compile.
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
	TSoftObjectPtr(U* InObject) : SoftPtr((const UObject*)InObject) {}
	// The conversion copies only the path, so the new pointer starts with an empty cache and
	// resolves the object again on its first Get.
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
	TSoftObjectPtr(const TSoftObjectPtr<U>& Other) : SoftPtr(Other.ToSoftObjectPath()) {}

	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
	TSoftObjectPtr& operator=(U* InObject)
	{
		SoftPtr = (const UObject*)InObject;
		return *this;
	}
	TSoftObjectPtr& operator=(const FSoftObjectPath& InPath)
	{
		SoftPtr = InPath;
		return *this;
	}

	// A plain cast of the untyped result; this line performs no class check.
	T* Get() const { return (T*)SoftPtr.Get(); }
	T* operator->() const { return Get(); }
	// Dereferences Get without a check, so the object must be in memory (IsValid true) before this
	// is used.
	T& operator*() const { return *Get(); }
	T* LoadSynchronous() const { return (T*)SoftPtr.LoadSynchronous(); }
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftPtr.ToSoftObjectPath(); }
	FString ToString() const { return SoftPtr.ToString(); }
	FString GetLongPackageName() const { return SoftPtr.GetLongPackageName(); }
	FString GetAssetName() const { return SoftPtr.GetAssetName(); }
	bool IsNull() const { return SoftPtr.IsNull(); }
	bool IsValid() const { return SoftPtr.IsValid(); }
	bool IsPending() const { return SoftPtr.IsPending(); }
	void Reset() { SoftPtr.Reset(); }
	// Tests whether the object is in memory (IsValid), not whether a path is set (IsNull).
	explicit operator bool() const { return IsValid(); }

	bool operator==(const TSoftObjectPtr& Other) const { return SoftPtr == Other.SoftPtr; }
	bool operator!=(const TSoftObjectPtr& Other) const { return SoftPtr != Other.SoftPtr; }
	friend uint32 GetTypeHash(const TSoftObjectPtr& Ptr) { return GetTypeHash(Ptr.SoftPtr); }

private:
	FSoftObjectPtr SoftPtr;
};

template <class TClass = UObject>
class TSoftClassPtr
{
public:
	TSoftClassPtr() = default;
	TSoftClassPtr(TYPE_OF_NULLPTR) {}
	TSoftClassPtr(const FSoftObjectPath& InPath) : SoftPtr(InPath) {}
	// The class is stored as an ordinary object, so its path and cache work the same way as for
	// any other soft reference.
	TSoftClassPtr(const UClass* InClass) : SoftPtr((const UObject*)InClass) {}

	TSoftClassPtr& operator=(const UClass* InClass)
	{
		SoftPtr = (const UObject*)InClass;
		return *this;
	}

	UClass* Get() const;
	UClass* LoadSynchronous() const;
	const FSoftObjectPath& ToSoftObjectPath() const { return SoftPtr.ToSoftObjectPath(); }
	FString ToString() const { return SoftPtr.ToString(); }
	FString GetLongPackageName() const { return SoftPtr.GetLongPackageName(); }
	FString GetAssetName() const { return SoftPtr.GetAssetName(); }
	bool IsNull() const { return SoftPtr.IsNull(); }
	bool IsValid() const { return SoftPtr.IsValid(); }
	bool IsPending() const { return SoftPtr.IsPending(); }
	void Reset() { SoftPtr.Reset(); }
	explicit operator bool() const { return IsValid(); }

	bool operator==(const TSoftClassPtr& Other) const { return SoftPtr == Other.SoftPtr; }
	bool operator!=(const TSoftClassPtr& Other) const { return SoftPtr != Other.SoftPtr; }
	friend uint32 GetTypeHash(const TSoftClassPtr& Ptr) { return GetTypeHash(Ptr.SoftPtr); }

private:
	FSoftObjectPtr SoftPtr;
};

namespace UE::CoreUObject::Private
{
	// Required is the class the result must match. bLoad chooses between looking the class up only
	// in memory (false, used by Get) and loading it (true, used by LoadSynchronous).
	COREUOBJECT_API UClass* ResolveSoftClass(const FSoftObjectPtr& Ptr, const UClass* Required, bool bLoad);
}

template <class TClass>
UClass* TSoftClassPtr<TClass>::Get() const
{
	// TClass must provide a StaticClass; its class is passed as the requirement for the resolved
	// class.
	return UE::CoreUObject::Private::ResolveSoftClass(SoftPtr, TClass::StaticClass(), false);
}
template <class TClass>
UClass* TSoftClassPtr<TClass>::LoadSynchronous() const
{
	return UE::CoreUObject::Private::ResolveSoftClass(SoftPtr, TClass::StaticClass(), true);
}
