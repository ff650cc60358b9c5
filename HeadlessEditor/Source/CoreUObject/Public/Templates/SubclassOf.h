// TSubclassOf<T>: a class pointer that reads as null unless the class is T or derives from it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

template <class T>
class TSubclassOf
{
public:
	TSubclassOf() = default;
	TSubclassOf(TYPE_OF_NULLPTR) {}
	TSubclassOf(UClass* From) : Class(From) {}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf(const TSubclassOf<U>& From) : Class(From.Get()) {}

	TSubclassOf& operator=(UClass* From)
	{
		Class = From;
		return *this;
	}
	template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
	TSubclassOf& operator=(const TSubclassOf<U>& From)
	{
		Class = From.Get();
		return *this;
	}

	UClass* Get() const
	{
		return (Class && Class->IsChildOf(T::StaticClass())) ? Class : nullptr;
	}
	UClass* operator*() const { return Get(); }
	UClass* operator->() const { return Get(); }
	operator UClass*() const { return Get(); }
	T* GetDefaultObject() const
	{
		UClass* Result = Get();
		return Result ? (T*)Result->GetDefaultObject() : nullptr;
	}

	friend uint32 GetTypeHash(const TSubclassOf& Ptr) { return GetTypeHash((const void*)Ptr.Class); }

private:
	UClass* Class = nullptr;
};
