// A reference that does not keep its object and reads as null once the object is garbage.
#pragma once

#include "CoreMinimal.h"

class UObject;

struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(TYPE_OF_NULLPTR) {}
	FWeakObjectPtr(const UObject* Object) { operator=(Object); }
	FWeakObjectPtr& operator=(const UObject* Object);

	/** The object, or null when it was never set or is garbage now. */
	UObject* Get() const;
	UObject* Get(bool bEvenIfGarbage) const;
	bool IsValid() const { return Get() != nullptr; }
	bool IsValid(bool bEvenIfGarbage, bool bThreadsafeTest = false) const { return Get(bEvenIfGarbage) != nullptr; }
	bool IsStale(bool bIncludingGarbage = true, bool bThreadsafeTest = false) const { return ObjectIndex >= 0 && Get(!bIncludingGarbage) == nullptr; }
	bool IsExplicitlyNull() const { return ObjectIndex < 0; }
	void Reset()
	{
		ObjectIndex = -1;
		ObjectSerialNumber = 0;
	}

	bool operator==(const FWeakObjectPtr& Other) const { return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber; }
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr) { return (uint32)Ptr.ObjectIndex ^ (uint32)Ptr.ObjectSerialNumber; }

private:
	int32 ObjectIndex = -1;
	int32 ObjectSerialNumber = 0;
};

template <class T = UObject>
struct TWeakObjectPtr
{
	TWeakObjectPtr() = default;
	TWeakObjectPtr(TYPE_OF_NULLPTR) {}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
	TWeakObjectPtr(U* Object) : WeakPtr((const UObject*)Object) {}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
	TWeakObjectPtr(const TWeakObjectPtr<U>& Other) : WeakPtr(Other.GetWeakPtr()) {}

	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, const T*>>>
	TWeakObjectPtr& operator=(U* Object)
	{
		WeakPtr = (const UObject*)Object;
		return *this;
	}

	T* Get() const { return (T*)WeakPtr.Get(); }
	T* Get(bool bEvenIfGarbage) const { return (T*)WeakPtr.Get(bEvenIfGarbage); }
	T* operator->() const { return Get(); }
	T& operator*() const { return *Get(); }
	bool IsValid() const { return WeakPtr.IsValid(); }
	bool IsValid(bool bEvenIfGarbage, bool bThreadsafeTest = false) const { return WeakPtr.IsValid(bEvenIfGarbage); }
	bool IsStale(bool bIncludingGarbage = true) const { return WeakPtr.IsStale(bIncludingGarbage); }
	bool IsExplicitlyNull() const { return WeakPtr.IsExplicitlyNull(); }
	void Reset() { WeakPtr.Reset(); }
	explicit operator bool() const { return IsValid(); }

	const FWeakObjectPtr& GetWeakPtr() const { return WeakPtr; }

	template <class U>
	bool operator==(const TWeakObjectPtr<U>& Other) const { return WeakPtr == Other.GetWeakPtr(); }
	template <class U>
	bool operator!=(const TWeakObjectPtr<U>& Other) const { return !(WeakPtr == Other.GetWeakPtr()); }
	bool operator==(const T* Other) const { return Get() == Other; }
	bool operator!=(const T* Other) const { return Get() != Other; }
	bool operator==(TYPE_OF_NULLPTR) const { return !IsValid(); }
	bool operator!=(TYPE_OF_NULLPTR) const { return IsValid(); }
	friend uint32 GetTypeHash(const TWeakObjectPtr& Ptr) { return GetTypeHash(Ptr.WeakPtr); }

private:
	FWeakObjectPtr WeakPtr;
};

template <class T>
FORCEINLINE TWeakObjectPtr<T> MakeWeakObjectPtr(T* Object)
{
	return TWeakObjectPtr<T>(Object);
}
