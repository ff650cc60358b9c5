// TObjectPtr: a plain object pointer with the engine's wrapper interface.
#pragma once

#include "CoreMinimal.h"

class UObject;

template <typename T>
class TObjectPtr
{
public:
	using ElementType = T;

	TObjectPtr() = default;
	TObjectPtr(TYPE_OF_NULLPTR) {}
	TObjectPtr(const TObjectPtr&) = default;
	TObjectPtr& operator=(const TObjectPtr&) = default;
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr(U* InObject) : Object(InObject) {}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr(const TObjectPtr<U>& Other) : Object(Other.Get()) {}
	template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TObjectPtr& operator=(U* InObject)
	{
		Object = InObject;
		return *this;
	}
	TObjectPtr& operator=(TYPE_OF_NULLPTR)
	{
		Object = nullptr;
		return *this;
	}

	FORCEINLINE T* Get() const { return Object; }
	FORCEINLINE operator T*() const { return Object; }
	FORCEINLINE T* operator->() const { return Object; }
	FORCEINLINE T& operator*() const { return *Object; }
	explicit operator bool() const { return Object != nullptr; }
	bool operator!() const { return Object == nullptr; }

	bool operator==(const TObjectPtr& Other) const { return Object == Other.Object; }
	bool operator!=(const TObjectPtr& Other) const { return Object != Other.Object; }
	template <typename U>
	bool operator==(U* Other) const { return Object == Other; }
	template <typename U>
	bool operator!=(U* Other) const { return Object != Other; }
	bool operator==(TYPE_OF_NULLPTR) const { return Object == nullptr; }
	bool operator!=(TYPE_OF_NULLPTR) const { return Object != nullptr; }

	friend uint32 GetTypeHash(const TObjectPtr& Ptr) { return GetTypeHash((const void*)Ptr.Object); }

private:
	T* Object = nullptr;
};

template <typename T>
FORCEINLINE T* ToRawPtr(const TObjectPtr<T>& Ptr) { return Ptr.Get(); }
template <typename T>
FORCEINLINE T* ToRawPtr(T* Ptr) { return Ptr; }
template <typename T>
FORCEINLINE TObjectPtr<T> MakeObjectPtrUnsafe(UObject* Object) { return TObjectPtr<T>((T*)Object); }

template <typename T>
struct TRemoveObjectPointer
{
	typedef T Type;
};
template <typename T>
struct TRemoveObjectPointer<TObjectPtr<T>>
{
	typedef T Type;
};
